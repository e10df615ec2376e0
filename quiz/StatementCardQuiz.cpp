// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/StatementCardQuiz.h"

using namespace vcl;

using quiz::CardGrid;
using quiz::CardLayout;
using quiz::CardPlace;


// ---- the family -----------------------------------------------------------------------------

void TStatementCardQuiz::PlaceCards(CardLayout layout, TPanel* container, const std::vector<Card>& cards)
{
    for (size_t i = 0; i < cards.size(); ++i) {
        // The container's outer size, border included: the last column and row run under its border.
        const CardPlace p = CardGrid(layout, static_cast<int>(i), container->Width(), container->Height());
        TPanel* card = cards[i].panel;
        card->SetTop(p.top);
        card->SetHeight(p.height);
        card->SetLeft(p.left);
        card->SetWidth(p.width);
    }
}

void TStatementCardQuiz::Highlight(TCheckBox* box, TMemo* memo)
{
    TFont f = memo->Font();
    f.Color = box->Checked() ? clRed : clBlack;
    memo->SetFont(f);
}

namespace {

bool liesOn(const TControl* c, const TControl* card)
{
    for (; c; c = c->Parent())
        if (c == card)
            return true;
    return false;
}

}  // namespace

void TStatementCardQuiz::CheckCards(const std::vector<Card>& cards) const
{
    for (const Card& c : cards) {
        if (!liesOn(c.box, c.panel))
            DefinitionFault(c.box->Name(), "", "the box does not lie on its card " + c.panel->Name());
        if (!liesOn(c.memo, c.panel))
            DefinitionFault(c.memo->Name(), "", "the statement does not lie on its card " + c.panel->Name());
        // The key stands beside its statement: a box without one is a definition left unfinished,
        // not a box to be left empty.
        if (!c.box->HasTag())
            DefinitionFault(c.box->Name(), "Tag", "the box has no answer key (1: to be ticked, 0: left empty)");
        if (c.box->Tag() != 0 && c.box->Tag() != 1)
            DefinitionFault(c.box->Name(), "Tag", "an answer key is 1 (to be ticked) or 0 (left empty), not " +
                                                      std::to_string(c.box->Tag()));
    }
}

void TStatementCardQuiz::NameBoxes(const std::vector<Card>& cards)
{
    // A screen reader meets the box before the memo: the box says the statement it judges,
    // with its own caption ("Верно?") where it has one.
    for (const Card& c : cards) {
        String statement;
        for (int i = 0; i < c.memo->Lines()->Count(); ++i) {
            const String line = c.memo->Lines()->Strings(i);
            if (!statement.empty() && statement.back() != ' ')
                statement += ' ';
            statement += line;
        }
        while (!statement.empty() && statement.back() == ' ')
            statement.pop_back();
        if (!c.box->Caption().empty()) {
            const bool ended = !statement.empty() && String(".?!").find(statement.back()) != String::npos;
            statement += (ended ? " " : ". ") + c.box->Caption();
        }
        c.box->SetAccessibleName(statement);
        // One Tab stop per card, the box, which says the statement: a reader hears it once. A
        // click still puts the caret into the statement.
        c.memo->SetTabStop(false);
    }
}

void TStatementCardQuiz::CheckAnswer(const std::vector<Card>& cards, TForm* next)
{
    bool right = true;
    for (const Card& c : cards)
        if (c.box->Checked() != (c.box->Tag() == 1))
            right = false;
    if (!right) {
        MessageDlg(ResStr("RetryText"), mtError, {mbOK}, 0);
        return;
    }
    MessageDlg(ResStr("SuccessText"), mtWarning, {mbOK}, 0);
    next->Show();
}

// ---- the definition quiz ------------------------------------------------------------------

TForm9::TForm9(TComponent* Owner) : TStatementCardQuiz(Owner, "TForm9")
{
    LoadDefinition("quiz/DefinitionQuiz",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel11), VCL_MEMBER(SpeedButton2), VCL_MEMBER(Panel2),
                    VCL_MEMBER(Label1), VCL_MEMBER(Panel3), VCL_MEMBER(Label2), VCL_MEMBER(Panel4),
                    VCL_MEMBER(Panel5), VCL_MEMBER(p1), VCL_MEMBER(Panel6), VCL_MEMBER(CheckBox1),
                    VCL_MEMBER(Memo1), VCL_MEMBER(p2), VCL_MEMBER(Panel7), VCL_MEMBER(CheckBox2),
                    VCL_MEMBER(Memo2), VCL_MEMBER(p3), VCL_MEMBER(Panel8), VCL_MEMBER(CheckBox3),
                    VCL_MEMBER(Memo3), VCL_MEMBER(p4), VCL_MEMBER(Panel9), VCL_MEMBER(CheckBox4),
                    VCL_MEMBER(Memo4), VCL_MEMBER(p5), VCL_MEMBER(Panel10), VCL_MEMBER(CheckBox5),
                    VCL_MEMBER(Memo5)},
                   {VCL_HANDLER(TForm9, FormClose), VCL_HANDLER(TForm9, FormShow), VCL_HANDLER(TForm9, FormResize),
                    VCL_HANDLER(TForm9, CheckBox1Click), VCL_HANDLER(TForm9, CheckBox2Click),
                    VCL_HANDLER(TForm9, CheckBox3Click), VCL_HANDLER(TForm9, CheckBox4Click),
                    VCL_HANDLER(TForm9, CheckBox5Click), VCL_HANDLER(TForm9, SpeedButton2Click)});
    CheckCards(Cards());
    NameBoxes(Cards());
}

std::vector<TStatementCardQuiz::Card> TForm9::Cards() const
{
    return {{p1, CheckBox1, Memo1}, {p2, CheckBox2, Memo2}, {p3, CheckBox3, Memo3}, {p4, CheckBox4, Memo4},
            {p5, CheckBox5, Memo5}};
}

void TForm9::FormShow(TObject*) { PlaceCards(CardLayout::Definition, Panel5, Cards()); }
void TForm9::FormResize(TObject*) { PlaceCards(CardLayout::Definition, Panel5, Cards()); }

void TForm9::CheckBox1Click(TObject*) { Highlight(CheckBox1, Memo1); }
void TForm9::CheckBox2Click(TObject*) { Highlight(CheckBox2, Memo2); }
void TForm9::CheckBox3Click(TObject*) { Highlight(CheckBox3, Memo3); }
void TForm9::CheckBox4Click(TObject*) { Highlight(CheckBox4, Memo4); }
void TForm9::CheckBox5Click(TObject*) { Highlight(CheckBox5, Memo5); }

void TForm9::SpeedButton2Click(TObject*) { CheckAnswer(Cards(), AsForm(Form10)); }

// ---- the morals quiz ----------------------------------------------------------------------

TForm10::TForm10(TComponent* Owner) : TStatementCardQuiz(Owner, "TForm10")
{
    LoadDefinition("quiz/MoralsQuiz",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel3),
                    VCL_MEMBER(Label1), VCL_MEMBER(Panel2), VCL_MEMBER(gp), VCL_MEMBER(p1),
                    VCL_MEMBER(Panel4), VCL_MEMBER(CheckBox1), VCL_MEMBER(Memo1), VCL_MEMBER(p2),
                    VCL_MEMBER(Panel6), VCL_MEMBER(CheckBox2), VCL_MEMBER(Memo2), VCL_MEMBER(p3),
                    VCL_MEMBER(Panel7), VCL_MEMBER(CheckBox3), VCL_MEMBER(Memo3), VCL_MEMBER(p4),
                    VCL_MEMBER(Panel8), VCL_MEMBER(CheckBox4), VCL_MEMBER(Memo4), VCL_MEMBER(p5),
                    VCL_MEMBER(Panel9), VCL_MEMBER(CheckBox5), VCL_MEMBER(Memo5), VCL_MEMBER(p6),
                    VCL_MEMBER(Panel10), VCL_MEMBER(CheckBox6), VCL_MEMBER(Memo6), VCL_MEMBER(p7),
                    VCL_MEMBER(Panel11), VCL_MEMBER(CheckBox7), VCL_MEMBER(Memo7), VCL_MEMBER(p8),
                    VCL_MEMBER(Panel12), VCL_MEMBER(CheckBox8), VCL_MEMBER(Memo8)},
                   {VCL_HANDLER(TForm10, FormClose), VCL_HANDLER(TForm10, FormShow),
                    VCL_HANDLER(TForm10, FormResize), VCL_HANDLER(TForm10, CheckBox1Click),
                    VCL_HANDLER(TForm10, CheckBox2Click), VCL_HANDLER(TForm10, CheckBox3Click),
                    VCL_HANDLER(TForm10, CheckBox4Click), VCL_HANDLER(TForm10, CheckBox5Click),
                    VCL_HANDLER(TForm10, CheckBox6Click), VCL_HANDLER(TForm10, CheckBox7Click),
                    VCL_HANDLER(TForm10, CheckBox8Click), VCL_HANDLER(TForm10, SpeedButton1Click)});
    CheckCards(Cards());
    NameBoxes(Cards());
}

std::vector<TStatementCardQuiz::Card> TForm10::Cards() const
{
    return {{p1, CheckBox1, Memo1}, {p2, CheckBox2, Memo2}, {p3, CheckBox3, Memo3}, {p4, CheckBox4, Memo4},
            {p5, CheckBox5, Memo5}, {p6, CheckBox6, Memo6}, {p7, CheckBox7, Memo7}, {p8, CheckBox8, Memo8}};
}

void TForm10::FormShow(TObject*) { PlaceCards(CardLayout::Morals, gp, Cards()); }
void TForm10::FormResize(TObject*) { PlaceCards(CardLayout::Morals, gp, Cards()); }

void TForm10::CheckBox1Click(TObject*) { Highlight(CheckBox1, Memo1); }
void TForm10::CheckBox2Click(TObject*) { Highlight(CheckBox2, Memo2); }
void TForm10::CheckBox3Click(TObject*) { Highlight(CheckBox3, Memo3); }
void TForm10::CheckBox4Click(TObject*) { Highlight(CheckBox4, Memo4); }
void TForm10::CheckBox5Click(TObject*) { Highlight(CheckBox5, Memo5); }
void TForm10::CheckBox6Click(TObject*) { Highlight(CheckBox6, Memo6); }
void TForm10::CheckBox7Click(TObject*) { Highlight(CheckBox7, Memo7); }
void TForm10::CheckBox8Click(TObject*) { Highlight(CheckBox8, Memo8); }

void TForm10::SpeedButton1Click(TObject*) { CheckAnswer(Cards(), AsForm(Form11)); }
