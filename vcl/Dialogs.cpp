#include "Dialogs.h"

#include "Forms.h"
#include "qt/Bridge.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace vcl {

String MessageDlgTitle(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
    }
    return Application ? Application->Title() : String();
}

namespace {

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// A key held down from before the box opened repeats into it: only a fresh press answers it.
class KeyRepeatsIgnored : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
               static_cast<QKeyEvent*>(e)->isAutoRepeat();
    }
};

int runBox(QMessageBox::Icon icon, const String& title, const String& text,
           std::initializer_list<TMsgDlgBtn> buttons)
{
    QMessageBox box(icon, qt::qs(title), qt::qs(text));
    // Leading blanks and line feeds are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    struct Choice { QAbstractButton* button; int result; };
    std::vector<Choice> choices;
    for (TMsgDlgBtn b : buttons) {
        switch (b) {
        case mbOK: choices.push_back({box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk}); break;
        case mbCancel: choices.push_back({box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole), mrCancel}); break;
        case mbYes: choices.push_back({box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole), mrYes}); break;
        case mbNo: choices.push_back({box.addButton(QStringLiteral("No"), QMessageBox::NoRole), mrNo}); break;
        }
    }
    if (choices.empty())
        choices.push_back({box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk});
    box.setEscapeButton(choices.front().button);
    KeyRepeatsIgnored repeats;
    box.installEventFilter(&repeats);
    for (const Choice& c : choices)
        c.button->installEventFilter(&repeats);
    box.exec();
    for (const Choice& c : choices)
        if (box.clickedButton() == c.button)
            return c.result;
    return mrCancel;
}

}  // namespace

int MessageDlg(const String& text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int)
{
    return runBox(iconOf(type), MessageDlgTitle(type), text, buttons);
}

void ShowMessage(const String& text)
{
    runBox(QMessageBox::NoIcon, Application ? Application->Title() : String(), text, {mbOK});
}

}  // namespace vcl
