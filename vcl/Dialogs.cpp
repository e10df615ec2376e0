// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "Application.h"
#include "qt/Bridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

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

// A key held down from before the box opened repeats into it: only a fresh press answers it. A
// presenter's clicker sends PageDown, PageUp or Right: each answers the box as its OK does.
class BoxKeys : public QObject {
public:
    BoxKeys(QObject* parent, QAbstractButton* ok) : QObject(parent), ok_(ok) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat())
            return true;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (k->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Right:
            if (e->type() == QEvent::KeyPress && ok_)
                ok_->click();
            return true;
        default: return false;
        }
    }

private:
    QAbstractButton* ok_;
};

QScreen* screenForBoxes()
{
    if (QWidget* w = QApplication::activeWindow(); w && w->screen())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

// The text as wide as it needs: on one line if that fits in half the screen; otherwise the
// narrowest width that still takes no more lines than half the screen would, so the lines come
// out even and the last one is not left with a single word.
void fitText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = screenForBoxes();
    if (!label || !screen)
        return;
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    constexpr int kTall = 1 << 20;
    // k lines are k heights and k - 1 leadings high.
    const auto lines = [&](int width) {
        const int h = fm.boundingRect(QRect(0, 0, width, kTall), Qt::AlignLeft | Qt::TextWordWrap, text).height();
        return qRound(double(h + fm.leading()) / std::max(1, fm.lineSpacing()));
    };
    const int natural = fm.boundingRect(QRect(0, 0, kTall, kTall), Qt::AlignLeft, text).width();
    int hi = std::min(natural, screen->availableGeometry().width() / 2);
    const int n = lines(hi);
    int lo = 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lines(mid) <= n)
            hi = mid;
        else
            lo = mid + 1;
    }
    // A pixel to spare: the label lays out in real numbers, the search in whole pixels.
    int width = hi + 1;
    // The box wraps its text only once it is wider than its own soft limit (half the screen, at
    // most 500): a text that needs more than one line is held at least that wide, or it would
    // stand on one line, cut at the label's edge.
    if (n > 1)
        width = std::max(width, std::min(screen->availableGeometry().width() / 2, 500) + 1);
    label->setMinimumWidth(width);
}

// A message box whose frame stands centred on the screen once it has its final size, which it
// takes only as it is shown.
class CentredBox : public QMessageBox {
public:
    CentredBox(Icon icon, const QString& title, const QString& text) : QMessageBox(icon, title, text) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        const QScreen* screen = screenForBoxes();
        if (!screen)
            return;
        // The window manager's frame is not there yet: take the one around a window on screen.
        QMargins frame;
        QWidget* ref = QApplication::activeWindow();
        if (!ref || ref == this || !ref->isVisible()) {
            ref = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != this && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
                    ref = w;
                    break;
                }
        }
        if (ref) {
            const QRect f = ref->frameGeometry(), g = ref->geometry();
            frame = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        }
        const QSize outer = size().grownBy(frame);
        const QRect area = screen->availableGeometry();
        // The client area's place: a position with the frame included means nothing to the window
        // manager while the frame is not there.
        setGeometry(QRect(QPoint(area.left() + (area.width() - outer.width()) / 2 + frame.left(),
                                 area.top() + (area.height() - outer.height()) / 2 + frame.top()),
                          size()));
    }
};

int runBox(QMessageBox::Icon icon, const String& title, const String& text,
           std::initializer_list<TMsgDlgBtn> buttons)
{
    CentredBox box(icon, qt::qs(title), qt::qs(text));
    // Leading blanks and line feeds are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    fitText(box);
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
    QAbstractButton* ok = choices.front().button;
    for (const Choice& c : choices)
        if (c.result == mrOk)
            ok = c.button;
    BoxKeys repeats(nullptr, ok);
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
