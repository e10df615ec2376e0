// SPDX-License-Identifier: GPL-3.0-or-later
// Owns what assistive technology reads of the framework's own widgets (see Accessibility.h): the
// interfaces of the controls that say they are a window, a panel, a static text or a picture, a
// window's spoken description, and a control's parts (their keyboard focus and their interfaces).
// The controls stand below this unit: they are registered through the hook they offer
// (qt::setAccessibleRegistration), never by name.
#include "Accessibility.h"

#include "qt/Bridge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <vector>

// ---- Descriptions --------------------------------------------------------------------------
// A window is described by the texts it shows that no keyboard focus reaches (its labels and
// static texts), read as the class reads the screen: row by row, each row from left to right, a
// panel's texts together. A window that says what it is about (its definition or its unit gives
// a description) is described by that instead.

namespace vcl {

namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A text stops mid-sentence unless it ends in a full stop, a question or exclamation mark, a
// colon, a semicolon or an ellipsis.
bool endsSentence(const String& t)
{
    static const String ellipsis = "\u2026";
    if (t.empty())
        return true;
    const char last = t.back();
    return last == '.' || last == '?' || last == '!' || last == ':' || last == ';' ||
           (t.size() >= ellipsis.size() && t.compare(t.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0);
}

}  // namespace

String SpokenText(const std::vector<String>& texts)
{
    String out;
    bool runsOn = false;
    for (const String& raw : texts) {
        size_t b = 0, e = raw.size();
        while (b < e && isBlank(raw[b]))
            ++b;
        while (e > b && isBlank(raw[e - 1]))
            --e;
        if (b == e)
            continue;
        const String t = raw.substr(b, e - b);
        if (!out.empty())
            out += runsOn ? " " : "\n";
        out += t;
        // A line broken at a blank in the middle of a sentence goes on in the next text.
        runsOn = e < raw.size() && !endsSentence(t);
    }
    return out;
}

namespace qt {
namespace {

// The captions of the window texts inside a control, as the class reads them.
void collectShownTexts(const TWinControl* parent, std::vector<String>& out)
{
    std::vector<TControl*> children;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (TControl* c = parent->Controls(i); c && c->Visible())
            children.push_back(c);
    // Aligned neighbours share their top edge, so a left column comes before a right one.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    for (const TControl* c : children) {
        if (c->IsWindowText())
            out.push_back(c->Caption());
        else if (const auto* w = dynamic_cast<const TWinControl*>(c))
            collectShownTexts(w, out);
    }
}

// What a screen reader hears of a window as it comes to the front.
String WindowDescription(const TControl& window)
{
    if (!window.AccessibleDescription().empty())
        return window.AccessibleDescription();
    std::vector<String> texts;
    if (const auto* w = dynamic_cast<const TWinControl*>(&window))
        collectShownTexts(w, texts);
    return SpokenText(texts);
}

class ControlAccessible;

// One part of a control (a spot of a picture), a child of the control's interface.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(ControlAccessible* parent, int index) : parent_(parent), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

private:
    const TAccessiblePart* part() const;
    ControlAccessible* parent_;
    int index_;
};

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    ~ControlAccessible() override { DropParts(); }

    TControl* control() const { return controlOf(object()); }

    QString text(QAccessible::Text t) const override
    {
        const TControl* c = control();
        if (!c)
            return QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            // A window and a text are named by what they show unless a name is given.
            return qs(c->AccessibleName().empty() ? c->Caption() : c->AccessibleName());
        case QAccessible::Description:
            return qs(c->DescribedByWindowTexts() ? WindowDescription(*c) : c->AccessibleDescription());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return QAccessibleWidget::childCount() + PartCount(); }

    // A window can be closed from assistive technology as by its close box (a switch user's way,
    // and the window pattern of the platform's own automation).
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Window)
            names << closeAction();
        return names;
    }
    QString localizedActionName(const QString& name) const override
    {
        return name == closeAction() ? QStringLiteral("Закрыть") : QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == closeAction() ? QStringLiteral("Закрыть окно") : QAccessibleWidget::localizedActionDescription(name);
    }
    void doAction(const QString& name) override
    {
        if (name != closeAction() || role() != QAccessible::Window) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // After the answer to the caller: the close may end the program.
        QPointer<QObject> o = object();
        QTimer::singleShot(0, qApp, [o] {
            if (TControl* c = controlOf(o.data()))
                c->CloseRequested();
        });
    }
    static QString closeAction() { return QStringLiteral("close"); }

    // A part that holds the keyboard focus is the focused child.
    QAccessibleInterface* focusChild() const override
    {
        const TControl* c = control();
        if (c && c->FocusedPart() >= 0 && c->FocusedPart() < PartCount())
            return child(QAccessibleWidget::childCount() + c->FocusedPart());
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int p = index - widgets;
        if (p < 0 || p >= PartCount())
            return nullptr;
        SyncParts();
        return QAccessible::accessibleInterface(partIds_[static_cast<size_t>(p)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        SyncParts();
        for (size_t i = 0; i < partIds_.size(); ++i)
            if (QAccessible::accessibleInterface(partIds_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    int PartCount() const
    {
        const TControl* c = control();
        return c ? static_cast<int>(c->AccessibleParts().size()) : 0;
    }

    // The part interfaces are made once per set of parts and registered, so each keeps its id.
    void SyncParts() const
    {
        const int n = PartCount();
        if (static_cast<int>(partIds_.size()) == n)
            return;
        DropParts();
        for (int i = 0; i < n; ++i)
            partIds_.push_back(QAccessible::registerAccessibleInterface(
                new PartAccessible(const_cast<ControlAccessible*>(this), i)));
    }

    void DropParts() const
    {
        for (QAccessible::Id id : partIds_)
            QAccessible::deleteAccessibleInterface(id);
        partIds_.clear();
    }

private:
    mutable std::vector<QAccessible::Id> partIds_;
};

bool PartAccessible::isValid() const { return parent_->isValid() && part() != nullptr; }
QWindow* PartAccessible::window() const { return parent_->window(); }
QAccessibleInterface* PartAccessible::parent() const { return parent_; }

const TAccessiblePart* PartAccessible::part() const
{
    const TControl* c = parent_->control();
    if (!c || index_ >= static_cast<int>(c->AccessibleParts().size()))
        return nullptr;
    return &c->AccessibleParts()[static_cast<size_t>(index_)];
}

QString PartAccessible::text(QAccessible::Text t) const
{
    const TAccessiblePart* p = part();
    if (!p)
        return {};
    if (t == QAccessible::Name)
        return qs(p->Name);
    if (t == QAccessible::Description)
        return qs(p->Description);
    return {};
}

QRect PartAccessible::rect() const
{
    const TAccessiblePart* p = part();
    const TControl* c = parent_->control();
    if (!p || !c || !p->Bounds)
        return {};
    const TRect r = p->Bounds(c->Width(), c->Height());
    return QRect(parent_->rect().topLeft() + QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

QAccessible::State PartAccessible::state() const
{
    QAccessible::State s = parent_->state();
    const TAccessiblePart* p = part();
    const TControl* c = parent_->control();
    s.focusable = p && p->OnPress;
    s.focused = c && c->FocusedPart() == index_;
    return s;
}

QAccessible::Role qtRole(TAccessibleRole r)
{
    switch (r) {
    case TAccessibleRole::Window: return QAccessible::Window;
    case TAccessibleRole::Pane: return QAccessible::Pane;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::None: break;
    }
    return QAccessible::NoRole;
}

// Only the widgets the framework draws itself, whatever class Qt knows them by: every Qt control
// keeps Qt's own interface.
ControlAccessible* makeInterface(TControl* c)
{
    QWidget* w = c->Widget();
    const TAccessibleRole role = c->AccessibleRole();
    if (!w || role == TAccessibleRole::None)
        return nullptr;
    return new ControlAccessible(w, qtRole(role));
}

void registerAccessible(TControl* c)
{
    // Qt's own factory answers for every plain QWidget before any installed one is asked, so
    // the interface is placed in Qt's cache for the widget instead; Qt deletes it with the widget.
    if (ControlAccessible* iface = makeInterface(c))
        QAccessible::registerAccessibleInterface(iface);
}

// Tells assistive technology that a control's parts have changed.
void accessiblePartsChanged(QWidget* w)
{
    if (!QAccessible::isActive())
        return;
    if (auto* iface = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(w))) {
        iface->SyncParts();
        QAccessibleEvent e(w, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&e);
    }
}

// Part i of the control behind w took the keyboard focus: a screen reader hears its name.
void accessiblePartFocused(QWidget* w, int i)
{
    if (!QAccessible::isActive())
        return;
    auto* iface = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(w));
    if (!iface || i < 0 || i >= iface->PartCount())
        return;
    QAccessibleInterface* part = iface->child(iface->QAccessibleWidget::childCount() + i);
    if (!part)
        return;
    QAccessibleEvent focus(part, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent change(part, focused);
    QAccessible::updateAccessibility(&change);
}

// The keyboard among the parts of a control that are focus stops: Tab and Shift+Tab step from part
// to part before they leave the control; Return and Space press the focused one.
class PartFocus : public QObject {
public:
    PartFocus(QWidget* w, TControl* c) : QObject(w), control_(c) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // Back from a message box or another window: the same part as before.
            if (returning(why) && control_->FocusedPart() >= 0)
                return false;
            control_->SetFocusedPart(why == Qt::BacktabFocusReason ? step(-1, -1) : step(-1, +1));
            return false;
        }
        case QEvent::FocusOut:
            if (!returning(static_cast<QFocusEvent*>(e)->reason()))
                control_->SetFocusedPart(-1);
            return false;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            const int at = control_->FocusedPart();
            if (at < 0 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            const bool back = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                const int next = step(at, back ? -1 : +1);
                if (next < 0)
                    return false;  // off the last part: on to the next control
                control_->SetFocusedPart(next);
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
                if (!k->isAutoRepeat())
                    if (const auto& press = control_->AccessibleParts()[static_cast<size_t>(at)].OnPress)
                        dispatch(press);
                return true;
            }
            return false;
        }
        default: return false;
        }
    }

private:
    // The window lost or regained the activation (a box opened over it): the focus stays put.
    static bool returning(Qt::FocusReason why)
    {
        return why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason;
    }

    // The next part from `at` in direction `dir` that is a focus stop (-1: none is left).
    int step(int at, int dir) const
    {
        const auto& parts = control_->AccessibleParts();
        const int n = static_cast<int>(parts.size());
        for (int i = at < 0 ? (dir > 0 ? 0 : n - 1) : at + dir; i >= 0 && i < n; i += dir)
            if (parts[static_cast<size_t>(i)].OnPress)
                return i;
        return -1;
    }

    TControl* control_;
};

}  // namespace
}  // namespace qt

// ---- Parts ---------------------------------------------------------------------------------

void TControl::SetAccessibleParts(std::vector<TAccessiblePart> parts)
{
    SetFocusedPart(-1);
    accessibleParts_ = std::move(parts);
    QWidget* w = Widget();
    if (!w)
        return;
    const bool stops = std::any_of(accessibleParts_.begin(), accessibleParts_.end(),
                                   [](const TAccessiblePart& p) { return bool(p.OnPress); });
    if (stops && !w->findChild<qt::PartFocus*>(QString(), Qt::FindDirectChildrenOnly)) {
        w->installEventFilter(new qt::PartFocus(w, this));
        SetTabStop(true);
    }
    qt::accessiblePartsChanged(w);
}

void TControl::SetFocusedPart(int i)
{
    if (i == focusedPart_)
        return;
    const int was = focusedPart_;
    focusedPart_ = i;
    if (was >= 0 && was < static_cast<int>(accessibleParts_.size()))
        if (const auto& f = accessibleParts_[static_cast<size_t>(was)].OnFocus)
            qt::dispatch([&f] { f(false); });
    if (i >= 0 && i < static_cast<int>(accessibleParts_.size())) {
        if (const auto& f = accessibleParts_[static_cast<size_t>(i)].OnFocus)
            qt::dispatch([&f] { f(true); });
        if (QWidget* w = Widget())
            qt::accessiblePartFocused(w, i);
    }
}

void InstallAccessibility() { qt::setAccessibleRegistration(&qt::registerAccessible); }

}  // namespace vcl
