// SPDX-License-Identifier: GPL-3.0-or-later
// The form: its outer and client sizes, the show/resize contract, settling the frame once the
// window manager has given it, closing, keys and focus.
#include "Form.h"

#include "Activation.h"
#include "FormOwner.h"
#include "FormWindow.h"
#include "WindowFrame.h"
#include "platform/Platform.h"
#include "qt/Bridge.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace vcl {

using namespace std::chrono_literals;

namespace {

// How long a window manager may take to maximize a window after it is first shown.
constexpr std::chrono::milliseconds kMaximizeArrives = 1000ms;
// When a restored window's frame is looked at after it is first shown: at once, once the window
// manager has had time to frame it, and a last time before it is left be.
constexpr std::chrono::milliseconds kFrameLooks[] = {0ms, 100ms, 300ms};

qt::FormWindow* window(const TForm* f) { return static_cast<qt::FormWindow*>(f->Widget()); }

bool maximizedMinimizedOrFull(const QWidget* w)
{
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

// The control of the form's kind C that holds the window's focus widget, even while another window
// is active; a control's inner widget (a memo's viewport) counts as the control.
template <class C>
C* focusHolder(const TForm* form)
{
    for (QWidget* f = form->Widget()->focusWidget(); f && f != form->Widget(); f = f->parentWidget())
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<C*>(form->Components(i)); c && c->Widget() == f)
                return c;
    return nullptr;
}

}  // namespace

FormOwner& formOwner()
{
    static FormOwner owner;
    return owner;
}

// ---- TForm: the window and its sizes ------------------------------------------------------

TForm::TForm(TComponent* owner, const char* className)
    : TWinControl(owner, new qt::FormWindow(this)), className_(className)
{
    qt::FormWindow* w = window(this);
    w->resized = [this] { WindowResized(); };
    w->stateChanged = [this] { WindowStateChanged(); };
    w->closeRequested = [this] { CloseRequested(); };
    w->keyPressed = [this](WORD key, TShiftState shift) { return KeyPressed(key, shift); };
    ApplyFrameToWindow();
}

TForm::~TForm()
{
    DestroyComponents();
}

double TForm::DevicePixelRatio() const { return Widget()->devicePixelRatioF(); }

int TForm::ToWindow(int v) const { return qt::toLogical(v, LogicalPerPixel()); }
int TForm::FromWindow(int v) const { return qt::fromLogical(v, LogicalPerPixel()); }

geometry::Size TForm::FrameMargins() const
{
    const qt::FormWindow* w = window(this);
    if (w->displayed) {
        const QRect fg = w->frameGeometry();
        const QRect g = w->geometry();
        return {fg.width() - g.width(), fg.height() - g.height()};
    }
    return seenMargins(borderStyle_, false).value_or(geometry::Size{});
}

int TForm::Width() const
{
    const qt::FormWindow* w = window(this);
    if (w->displayed && w->isVisible())
        return FromWindow(w->frameGeometry().width());
    return showingAt_ ? showingAt_->width : bounds_.width;
}

int TForm::Height() const
{
    const qt::FormWindow* w = window(this);
    if (w->displayed && w->isVisible())
        return FromWindow(w->frameGeometry().height());
    return showingAt_ ? showingAt_->height : bounds_.height;
}

int TForm::ClientWidth() const { return alignedClient_.width >= 0 ? alignedClient_.width : designedClient_.width; }
int TForm::ClientHeight() const { return alignedClient_.height >= 0 ? alignedClient_.height : designedClient_.height; }

void TForm::SetDesignedClientSize(int w, int h) { designedClient_ = {w, h}; }

void TForm::SetBorderStyle(TFormBorderStyle s)
{
    borderStyle_ = s;
    ApplyFrameToWindow();
}

void TForm::ApplyFrameToWindow() { Widget()->setWindowFlags(windowFlagsFor(borderStyle_)); }

void TForm::AskFrame() const
{
    // Asked as the form is made, answered while the rest of the lesson is built: its first show
    // need not wait. A maximized window first appears at its restored size: both are asked.
    platform::askFrameExtents(Widget()->windowFlags(), false);
    if (windowState_ == wsMaximized)
        platform::askFrameExtents(Widget()->windowFlags(), true);
}

void TForm::SetCaption(const String& c)
{
    caption_ = c;
    // Qt shows the application's name for an empty title; a single blank shows nothing.
    Widget()->setWindowTitle(c.empty() ? QStringLiteral(" ") : qt::qs(c));
}

void TForm::ColorChanged()
{
    QWidget* w = Widget();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qt::toQColor(color_));
    w->setPalette(p);
}

geometry::Rect TForm::RestoredRect() const
{
    geometry::Rect r{ToWindow(bounds_.left), ToWindow(bounds_.top), ToWindow(bounds_.width), ToWindow(bounds_.height)};
    if (position_ == TPosition::poDesktopCenter || position_ == TPosition::poScreenCenter ||
        (position_ == TPosition::poMainFormCenter)) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = position_ == TPosition::poScreenCenter ? s->geometry() : s->availableGeometry();
            r.left = a.left() + (a.width() - r.width) / 2;
            r.top = a.top() + (a.height() - r.height) / 2;
        }
    }
    return r;
}

void TForm::ApplyMinimumSize(geometry::Size margins)
{
    // The constraints are outer sizes; the window takes a client size.
    const TSizeConstraints c = Constraints();
    if (c.MinWidth <= 0 && c.MinHeight <= 0)
        return;
    setMinimumOuterSize(Widget(), {ToWindow(c.MinWidth), ToWindow(c.MinHeight)}, margins);
}

void TForm::SetVisible(bool v)
{
    if (v)
        Show();
    else
        Hide();
}

bool TForm::Active() const { return Widget()->isActiveWindow(); }

bool TForm::Showing() const { return Widget()->isVisible(); }

void* TForm::Handle() const { return reinterpret_cast<void*>(Widget()->winId()); }

void TForm::SetPopupParent(TForm* parent)
{
    popupParent_ = parent;
    QWidget* w = Widget();
    w->winId();  // the platform window, made now if it is not there yet
    QWidget* p = parent ? parent->Widget() : nullptr;
    if (p)
        p->winId();
    w->windowHandle()->setTransientParent(p ? p->windowHandle() : nullptr);
}

// ---- TForm: showing -----------------------------------------------------------------------

void TForm::Show()
{
    const FormOwner& owner = formOwner();
    const bool full = owner.fullScreen && owner.fullScreen() && TakesFullScreen();
    if (full)
        owner.fullScreenOnlyFor(this);
    if (window(this)->isVisible()) {
        if (full && !fullScreen_)
            EnterFullScreen();
        BringToFront();
        return;
    }
    // The final size first, so that OnShow already reads it in Width and Height.
    const ShownSizes shown = TakeFinalSize(full);
    // OnShow, while the children still have their previous layout.
    if (OnShow)
        qt::dispatch([this] { OnShow(this); });
    // The children aligned for the new client size, then OnResize.
    AlignForShownSize(shown);
    if (OnResize)
        qt::dispatch([this] { OnResize(this); });
    // Displayed and activated.
    KeepHandlersSize(shown);
    Display();
}

TForm::ShownSizes TForm::TakeFinalSize(bool full)
{
    qt::FormWindow* w = window(this);
    fullScreen_ = full;
    const bool maximized = !full && windowState_ == wsMaximized;
    if (!w->displayed)
        learnFrameBeforeMap(w->windowFlags(), borderStyle_, maximized);
    ShownSizes s;
    s.margins = full ? geometry::Size{} : FrameMargins();
    s.alignedFor = s.margins;
    if (maximized && !w->displayed)
        s.alignedFor = seenMargins(borderStyle_, true).value_or(s.margins);
    s.outer = FinalOuterSize(full);
    s.restored = {bounds_.width, bounds_.height};
    if (!shownOnce_)
        GiveFirstRestoredSize(s.margins);
    if (full || windowState_ == wsMaximized)
        showingAt_ = s.outer;
    return s;
}

geometry::Size TForm::FinalOuterSize(bool full) const
{
    if (!full && windowState_ != wsMaximized)
        return {bounds_.width, bounds_.height};
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect a = !s ? QRect(0, 0, ToWindow(bounds_.width), ToWindow(bounds_.height))
                    : full ? s->geometry() : s->availableGeometry();
    return {FromWindow(a.width()), FromWindow(a.height())};
}

void TForm::GiveFirstRestoredSize(geometry::Size margins)
{
    // Every window is first given its restored size, maximized ones too: a window asked for at
    // the size of the work area is taken by metacity as maximized already and never configured
    // again, so Qt would go on painting it at its old size.
    qt::FormWindow* w = window(this);
    const geometry::Rect restored = RestoredRect();
    if (const auto offset = frameOffset(borderStyle_); offset && w->windowHandle()) {
        // The frame is known before it exists: place the client area inside it, so that the
        // window manager puts the frame where the window belongs at once.
        w->windowHandle()->setPosition(restored.left + offset->x(), restored.top + offset->y());
    } else {
        w->move(restored.left, restored.top);
    }
    w->resize(std::max(1, restored.width - margins.width), std::max(1, restored.height - margins.height));
    firstClient_ = {w->width(), w->height()};
}

void TForm::AlignForShownSize(const ShownSizes& shown)
{
    alignedClient_ = {FromWindow(std::max(0, ToWindow(shown.outer.width) - shown.alignedFor.width)),
                      FromWindow(std::max(0, ToWindow(shown.outer.height) - shown.alignedFor.height))};
    Realign();
}

void TForm::KeepHandlersSize(const ShownSizes& shown)
{
    // A handler that sized the form set its restored size; a window that is not maximized is
    // displayed at it.
    showingAt_.reset();
    if (geometry::Size{bounds_.width, bounds_.height} != shown.restored && windowState_ != wsMaximized &&
        !fullScreen_)
        window(this)->resize(std::max(1, ToWindow(bounds_.width) - shown.margins.width),
                             std::max(1, ToWindow(bounds_.height) - shown.margins.height));
}

void TForm::Display()
{
    qt::FormWindow* w = window(this);
    ApplyMinimumSize(FrameMargins());
    w->displayed = true;
    wantedActive() = w;
    if (fullScreen_) {
        stateBeforeFullScreen_ = windowState_ == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
        w->showFullScreen();
    } else if (windowState_ == wsMaximized)
        w->showMaximized();
    else
        w->show();
    BringToFront();
    if (!shownOnce_)
        FirstDisplayed();
}

void TForm::FirstDisplayed()
{
    if (windowState_ == wsMaximized && !fullScreen_)
        AwaitMaximize();
    shownOnce_ = true;
    if (windowState_ == wsNormal)
        ScheduleSettle();
    FocusFirstControl();
}

void TForm::FocusFirstControl()
{
    // The first control in tab order takes the focus, as a form's active control; one that only
    // Tab reaches (a click never focuses it) waits for Tab.
    const QWidget* w = Widget();
    for (TControl* c : FocusChain())
        if (c->Widget()->focusPolicy() != Qt::TabFocus && c->Widget()->isEnabled() && c->Widget()->isVisibleTo(w)) {
            c->Widget()->setFocus(Qt::TabFocusReason);
            break;
        }
}

void TForm::AwaitMaximize()
{
    // Its children are already aligned for the maximized size, and a pass through the size it was
    // created with would move what is anchored by rounding.
    awaitingMaximize_ = true;
    QTimer::singleShot(kMaximizeArrives, Widget(), [this] {
        if (awaitingMaximize_) {
            awaitingMaximize_ = false;
            WindowResized();
        }
    });
}

void TForm::BringToFront()
{
    qt::FormWindow* w = window(this);
    wantToFront(w);
    // A window that fills the screen covers every other: theirs keep what they drew, and their
    // decoded pictures go until a paint needs them again.
    if ((windowState_ == wsMaximized || fullScreen_) && formOwner().forms) {
        for (TForm* f : formOwner().forms())
            if (f != this)
                windowCovered(f);
        // And what the heap holds free in whole pages goes back to the system too.
        platform::returnFreeMemory();
    }
    activateWhenOnScreen(w, w->pendingActivation);
}

bool TForm::TakesFullScreen() const { return borderStyle_ == TFormBorderStyle::bsSizeable; }

void TForm::EnterFullScreen()
{
    if (fullScreen_)
        return;
    fullScreen_ = true;
    stateBeforeFullScreen_ = showFullScreen(Widget());
}

void TForm::LeaveFullScreen()
{
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    showAsBefore(Widget(), stateBeforeFullScreen_);
}

// ---- TForm: what the window manager does to it --------------------------------------------

void TForm::ScheduleSettle()
{
    // The window manager answers in its own time: look again a little later, then leave it be.
    for (const auto at : kFrameLooks)
        QTimer::singleShot(at, Widget(), [this, last = at == std::end(kFrameLooks)[-1]] {
            SettleFrame();
            if (last && settling_)
                frameSettled_ = true;
        });
}

void TForm::SettleFrame()
{
    qt::FormWindow* w = window(this);
    if (frameSettled_ || !w->isVisible() || maximizedMinimizedOrFull(w))
        return;
    const geometry::Size m = FrameMargins();
    if (m.width == 0 && m.height == 0)
        return;  // not framed (yet)
    settling_ = true;
    placeOuter(w, RestoredRect(), m);
}

void TForm::WindowStateChanged()
{
    // A window first shown maximized learns its frame only then: its first restore gets the
    // designed outer size and place.
    if (!frameSettled_ && !maximizedMinimizedOrFull(Widget()))
        ScheduleSettle();
}

void TForm::WindowResized()
{
    qt::FormWindow* w = window(this);
    if (!w->displayed || !w->isVisible())
        return;
    const geometry::Size margins = FrameMargins();
    // Full screen has no frame: it tells nothing of the frame a window gets otherwise.
    if (!fullScreen_)
        recordMargins(borderStyle_, w->isMaximized(), margins);
    ApplyMinimumSize(margins);
    if (awaitingMaximize_) {
        if (geometry::Size{w->width(), w->height()} == firstClient_)
            return;
        awaitingMaximize_ = false;
    }
    const geometry::Size client{FromWindow(w->width()), FromWindow(w->height())};
    if (client == alignedClient_)
        return;
    alignedClient_ = client;
    Realign();
    if (OnResize)
        qt::dispatch([this] { OnResize(this); });
}

void TForm::BoundsChanged(bool)
{
    // Code that sizes a form sizes its window; before the first show it only sets the design.
    qt::FormWindow* w = window(this);
    if (w->displayed && w->isVisible()) {
        const geometry::Size m = FrameMargins();
        w->move(ToWindow(bounds_.left), ToWindow(bounds_.top));
        w->resize(std::max(1, ToWindow(bounds_.width) - m.width), std::max(1, ToWindow(bounds_.height) - m.height));
    }
}

// ---- TForm: closing, keys, focus ----------------------------------------------------------

void TForm::Hide()
{
    window(this)->hide();
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose)
        qt::dispatch([this, &action] { OnClose(this, action); });
    if (action == caNone)
        return;
    if (const FormOwner& owner = formOwner(); owner.endRunIfMain && owner.endRunIfMain(this))
        return;
    if (action == caMinimize)
        Widget()->showMinimized();
    else
        Hide();
}

void TForm::CloseRequested() { Close(); }

bool TForm::KeyPressed(WORD key, TShiftState shift)
{
    if (!keyPreview_ || !OnKeyDown)
        return false;
    WORD k = key;
    qt::dispatch([this, &k, shift] { OnKeyDown(this, k, shift); });
    return k == 0;
}

TWinControl* TForm::ActiveControl() const { return focusHolder<TWinControl>(this); }

TControl* TForm::FocusedControl() const { return focusHolder<TControl>(this); }

void TForm::Blank(TColor colour) { window(this)->showBlank(qt::toQColor(colour)); }

bool TForm::Blanked() const { return window(this)->blanked(); }

const TEventHandler* TForm::FindHandler(const String& name) const
{
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

const String& TForm::ResStr(const char* key) const
{
    auto it = strings_.find(key);
    if (it == strings_.end())
        DefinitionFault("", "strings." + String(key), "the definition has no such text");
    return it->second;
}

}  // namespace vcl
