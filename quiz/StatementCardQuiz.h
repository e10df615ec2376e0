// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check quizzes: statement cards that the pupil ticks, judged against a key.
#pragma once

#include "quiz/CardGrid.h"
#include "frame/LessonWindow.h"

// What every quiz window does with its cards; the windows name their controls, this works on them.
class TStatementCardQuiz : public TLessonWindow {
public:
    using TLessonWindow::TLessonWindow;

protected:
    // A card: its panel, its box and its statement. The answer key stands in the definition
    // beside the statement, as the box's Tag: 1, the box is to be ticked; 0, left empty.
    struct Card {
        vcl::TPanel* panel;
        vcl::TCheckBox* box;
        vcl::TMemo* memo;
    };

    // After loading: every card holds its own box and statement, and every box has a key.
    void CheckCards(const std::vector<Card>& cards) const;
    // Each box is named by its statement as the definition gives it.
    static void NameBoxes(const std::vector<Card>& cards);

    // Places the cards inside the container by the grid of the layout.
    void PlaceCards(quiz::CardLayout layout, vcl::TPanel* container, const std::vector<Card>& cards);
    // A ticked statement is red, an unticked one black.
    static void Highlight(vcl::TCheckBox* box, vcl::TMemo* memo);
    // Right: the success text, then the next window in front. Wrong: the retry text, nothing more.
    void CheckAnswer(const std::vector<Card>& cards, vcl::TForm* next);
};

class TForm9 : public TStatementCardQuiz {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel11 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TPanel* p1 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TPanel* p2 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TCheckBox* CheckBox2 = nullptr;
    vcl::TMemo* Memo2 = nullptr;
    vcl::TPanel* p3 = nullptr;
    vcl::TPanel* Panel8 = nullptr;
    vcl::TCheckBox* CheckBox3 = nullptr;
    vcl::TMemo* Memo3 = nullptr;
    vcl::TPanel* p4 = nullptr;
    vcl::TPanel* Panel9 = nullptr;
    vcl::TCheckBox* CheckBox4 = nullptr;
    vcl::TMemo* Memo4 = nullptr;
    vcl::TPanel* p5 = nullptr;
    vcl::TPanel* Panel10 = nullptr;
    vcl::TCheckBox* CheckBox5 = nullptr;
    vcl::TMemo* Memo5 = nullptr;

    explicit TForm9(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void CheckBox3Click(vcl::TObject* Sender);
    void CheckBox4Click(vcl::TObject* Sender);
    void CheckBox5Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);

private:
    std::vector<Card> Cards() const;
};

class TForm10 : public TStatementCardQuiz {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* gp = nullptr;
    vcl::TPanel* p1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TPanel* p2 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TCheckBox* CheckBox2 = nullptr;
    vcl::TMemo* Memo2 = nullptr;
    vcl::TPanel* p3 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TCheckBox* CheckBox3 = nullptr;
    vcl::TMemo* Memo3 = nullptr;
    vcl::TPanel* p4 = nullptr;
    vcl::TPanel* Panel8 = nullptr;
    vcl::TCheckBox* CheckBox4 = nullptr;
    vcl::TMemo* Memo4 = nullptr;
    vcl::TPanel* p5 = nullptr;
    vcl::TPanel* Panel9 = nullptr;
    vcl::TCheckBox* CheckBox5 = nullptr;
    vcl::TMemo* Memo5 = nullptr;
    vcl::TPanel* p6 = nullptr;
    vcl::TPanel* Panel10 = nullptr;
    vcl::TCheckBox* CheckBox6 = nullptr;
    vcl::TMemo* Memo6 = nullptr;
    vcl::TPanel* p7 = nullptr;
    vcl::TPanel* Panel11 = nullptr;
    vcl::TCheckBox* CheckBox7 = nullptr;
    vcl::TMemo* Memo7 = nullptr;
    vcl::TPanel* p8 = nullptr;
    vcl::TPanel* Panel12 = nullptr;
    vcl::TCheckBox* CheckBox8 = nullptr;
    vcl::TMemo* Memo8 = nullptr;

    explicit TForm10(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void CheckBox3Click(vcl::TObject* Sender);
    void CheckBox4Click(vcl::TObject* Sender);
    void CheckBox5Click(vcl::TObject* Sender);
    void CheckBox6Click(vcl::TObject* Sender);
    void CheckBox7Click(vcl::TObject* Sender);
    void CheckBox8Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);

private:
    std::vector<Card> Cards() const;
};

