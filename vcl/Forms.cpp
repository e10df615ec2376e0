// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include "Accessibility.h"
#include "platform/Platform.h"
#include "Failure.h"
#include "qt/Bridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <new>

namespace vcl {

TApplication* Application = nullptr;

namespace {

String& definitionRoot()
{
    static String root = ":/lesson";
    return root;
}

// The one window that should be active: set by every show and every bring-to-front. A window
// that is not on screen yet takes the activation when it first appears, and only if it still
// holds this place, so the order in which a window manager maps frames decides nothing.
QPointer<QWidget>& wantedActive()
{
    static QPointer<QWidget> w;
    return w;
}

double& scaleFactor()
{
    static double f = 0;
    return f;
}

// The virtual-key code of a Qt key (0: one the forms are not told of).
WORD virtualKey(int key)
{
    switch (key) {
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<WORD>(key);
    return 0;
}

// Frame margins last seen per border style: the estimate for a window not yet on screen.
std::map<TFormBorderStyle, geometry::Size>& seenMargins()
{
    static std::map<TFormBorderStyle, geometry::Size> m;
    return m;
}

// The same for maximized windows, which a window manager may frame otherwise.
std::map<TFormBorderStyle, geometry::Size>& seenMaximizedMargins()
{
    static std::map<TFormBorderStyle, geometry::Size> m;
    return m;
}

// Where the client area starts inside the frame, per border style, as the window manager told.
std::map<TFormBorderStyle, QPoint>& frameOffsets()
{
    static std::map<TFormBorderStyle, QPoint> m;
    return m;
}

// A window never framed yet: the window manager is asked which frame it will give this border style,
// once per style, so that the first size and place given to the window are already the right ones.
void learnFrameBeforeMap(qt::FormWindow* w, TFormBorderStyle style, bool maximized)
{
    if (w->displayed)
        return;
    if (!seenMargins().count(style))
        if (const auto m = platform::frameExtentsBeforeMap(w->windowFlags(), false)) {
            seenMargins()[style] = {m->left() + m->right(), m->top() + m->bottom()};
            frameOffsets()[style] = {m->left(), m->top()};
        }
    if (maximized && !seenMaximizedMargins().count(style))
        if (const auto m = platform::frameExtentsBeforeMap(w->windowFlags(), true))
            seenMaximizedMargins()[style] = {m->left() + m->right(), m->top() + m->bottom()};
}

// What may reach a handler: the work left after the first screen is done before it is delivered.
bool reachesHandlers(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- TApplication -------------------------------------------------------------------------

// The steps that wait for the first screen. They start once every window on the screen has been
// exposed (and so painted) and the window manager has had a moment to settle them, one step per
// pass of the event loop so that the screen's own events come between; they start in any case
// after a second.
namespace {

class FirstScreenWork : public QObject {
public:
    explicit FirstScreenWork(TApplication* app) : app_(app)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { next(); });
    }

    std::deque<std::function<void()>> steps;

    void watch()
    {
        if (steps.empty() || watching_)
            return;
        watching_ = true;
        qApp->installEventFilter(this);
        timer_.start(kCeilingMs);
        QTimer::singleShot(0, this, [this] { checkExposed(); });
    }

    void finish()
    {
        while (!steps.empty() && !app_->Terminated())
            next();
        stop();
    }

    void stop()
    {
        steps.clear();
        timer_.stop();
        if (watching_) {
            qApp->removeEventFilter(this);
            watching_ = false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (reachesHandlers(e->type()) && !running_)
            finish();
        else if (e->type() == QEvent::Expose && !started_)
            QTimer::singleShot(0, this, [this] { checkExposed(); });  // once the exposure is painted
        return QObject::eventFilter(watched, e);
    }

private:
    static constexpr int kSettleMs = 150;   // a window manager's maximize and frame after the map
    static constexpr int kCeilingMs = 1000;

    void checkExposed()
    {
        if (started_)
            return;
        bool shown = false;
        for (TForm* f : app_->Forms()) {
            const QWidget* w = f->Widget();
            if (!w->isVisible())
                continue;
            if (!(w->windowHandle() && w->windowHandle()->isExposed()))
                return;
            shown = true;
        }
        if (!shown)
            return;
        started_ = true;
        qt::firstScreenShown();
        timer_.start(kSettleMs);
    }

    void next()
    {
        started_ = true;
        if (steps.empty() || running_) {
            if (steps.empty())
                stop();
            return;
        }
        std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        running_ = true;
        try {
            step();
        } catch (const std::exception& e) {
            // The lesson cannot go on without the window it failed to build.
            running_ = false;
            stop();
            app_->ShowException(e);
            app_->TerminateFailed();
            return;
        }
        running_ = false;
        if (steps.empty())
            stop();
        else
            timer_.start(0);
    }

    TApplication* app_;
    QTimer timer_;
    bool watching_ = false;
    bool started_ = false;
    bool running_ = false;
};

}  // namespace

namespace {

// In full screen nothing should stand over the picture: the pointer goes after a few still seconds
// and comes back as soon as it moves.
class PointerHider : public QObject {
public:
    PointerHider()
    {
        timer_.setSingleShot(true);
        timer_.setInterval(kStillMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (!hidden_) {
                hidden_ = true;
                QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            }
        });
        qApp->installEventFilter(this);
        timer_.start();
    }
    ~PointerHider() override
    {
        qApp->removeEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress) {
            show();
            timer_.start();
        }
        return false;
    }

private:
    static constexpr int kStillMs = 3000;
    void show()
    {
        if (hidden_) {
            hidden_ = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }
    QTimer timer_;
    bool hidden_ = false;
};

}  // namespace

struct TApplication::Impl {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<PointerHider> pointerHider;
    std::unique_ptr<FirstScreenWork> later;
};

void TApplication::SetScaleFactor(double factor) { scaleFactor() = factor; }

geometry::Size TApplication::ProbeWorkArea(int argc, char** argv)
{
    if (QCoreApplication::instance())
        return {};
    // In screen pixels: no factor of the desktop's or of our own applies to the question.
    const QByteArray enable = qgetenv("QT_ENABLE_HIGHDPI_SCALING"), factor = qgetenv("QT_SCALE_FACTOR"),
                     factors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    geometry::Size area;
    {
        // A copy: the platform takes its own options out of the list it is given.
        std::vector<char*> args(argv, argv + argc);
        args.push_back(nullptr);
        int n = argc;
        QGuiApplication probe(n, args.data());
        if (const QScreen* s = QGuiApplication::primaryScreen())
            area = {s->availableGeometry().width(), s->availableGeometry().height()};
    }
    const auto restore = [](const char* name, const QByteArray& v) {
        if (v.isNull())
            qunsetenv(name);
        else
            qputenv(name, v);
    };
    restore("QT_ENABLE_HIGHDPI_SCALING", enable);
    restore("QT_SCALE_FACTOR", factor);
    restore("QT_SCREEN_SCALE_FACTORS", factors);
    return area;
}

std::vector<geometry::Size> TApplication::DefinedMinimumSizes()
{
    std::vector<geometry::Size> sizes;
    QDirIterator it(qt::qs(DefinitionRoot()), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject c = QJsonDocument::fromJson(f.readAll()).object().value(u"Constraints").toObject();
        const geometry::Size m{c.value(u"MinWidth").toInt(), c.value(u"MinHeight").toInt()};
        if (m.width > 0 || m.height > 0)
            sizes.push_back(m);
    }
    return sizes;
}

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr), d_(std::make_unique<Impl>())
{
    if (const double f = scaleFactor(); f > 0) {
        // Exactly this factor: the desktop's own (its dpi, its per-screen factors) is left out.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(f, 'g', 6));
    }
    InstallFailureHandlers(argc > 0 ? argv[0] : nullptr);
    {
        const DisplayOpening opening(argc, argv);
        d_->app = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibility();
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion")))
        qt::installFocusOutline(s);
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, qt::toQColor(clBtnFace));
    pal.setColor(QPalette::Button, qt::toQColor(clBtnFace));
    pal.setColor(QPalette::Base, qt::toQColor(clWindow));
    pal.setColor(QPalette::WindowText, qt::toQColor(clWindowText));
    pal.setColor(QPalette::Text, qt::toQColor(clWindowText));
    pal.setColor(QPalette::ButtonText, qt::toQColor(clBtnText));
    QApplication::setPalette(pal);
    TFont uiFont;
    uiFont.Height = -12;
    QApplication::setFont(qt::toQFont(uiFont));
    // Read as what it is: a reader left to guess would load every image plugin to ask each.
    QImageReader iconReader(QStringLiteral(":/lesson/assets/icon/mainicon.png"), "png");
    const QImage icon = iconReader.read();
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    Application = this;
}

TApplication::~TApplication()
{
    // The windows go with the application object, before Qt itself.
    d_->pointerHider.reset();
    qt::stopPictureDecoding();
    platform::forgetFrameQuestions();
    DestroyComponents();
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::FormCreated(TForm* form)
{
    forms_.push_back(form);
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::Run()
{
    if (!mainForm_ || terminated_)
        return;
    mainForm_->Show();
    if (terminated_)
        return;
    QApplication::exec();
}

void TApplication::RunAfterFirstScreen(std::vector<std::function<void()>> steps)
{
    if (!d_->later)
        d_->later = std::make_unique<FirstScreenWork>(this);
    for (auto& s : steps)
        d_->later->steps.push_back(std::move(s));
    d_->later->watch();
}

void TApplication::FinishAfterFirstScreen()
{
    if (d_->later)
        d_->later->finish();
}

bool TApplication::FirstScreenWorkPending() const { return d_->later && !d_->later->steps.empty(); }

void TApplication::Terminate()
{
    terminated_ = true;
    if (d_->later)
        d_->later->stop();
    QCoreApplication::exit(0);
}

void TApplication::TerminateFailed()
{
    failed_ = true;
    Terminate();
    QCoreApplication::exit(1);
}

String TApplication::Title() const
{
    return qt::us(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

void TApplication::ShowException(const std::exception& e)
{
    try {
        QMessageBox box(QMessageBox::Critical, qt::qs(Title()), QString::fromUtf8(e.what()), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& shown) {
        // A box that cannot be shown: the message still reaches someone, and the lesson goes on.
        std::fprintf(stderr, "%s: %s (the box could not be shown: %s)\n", Title().c_str(), e.what(), shown.what());
    }
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::bad_alloc&) {
        // No memory for a box either: the one line, and out.
        OutOfMemory();
    } catch (const std::exception& e) {
        // Not the framework's own kind, but letting it cross the event loop would end the lesson.
        ShowException(e);
    }
}

void TApplication::SetFullScreen(bool on)
{
    if (fullScreen_ == on)
        return;
    fullScreen_ = on;
    if (on)
        d_->pointerHider = std::make_unique<PointerHider>();
    else
        d_->pointerHider.reset();
    if (on) {
        if (auto* front = dynamic_cast<qt::FormWindow*>(wantedActive().data()); front && front->isVisible() &&
                                                                                front->form()->TakesFullScreen())
            front->form()->EnterFullScreen();
        return;
    }
    for (TForm* f : forms_)
        if (f->FullScreen())
            f->LeaveFullScreen();
}

void TApplication::FullScreenOnlyFor(TForm* front)
{
    // A window manager gives no focus to a window that opens or comes forward while another one
    // fills the screen (fluxbox): the one in front steps back to its window state first.
    for (TForm* f : forms_)
        if (f != front && f->FullScreen())
            f->LeaveFullScreen();
}

void TApplication::SetDefinitionRoot(const String& root) { definitionRoot() = root; }
String TApplication::DefinitionRoot() { return definitionRoot(); }

namespace qt {

void dispatch(const std::function<void()>& fn)
{
    if (Application)
        Application->Dispatch(fn);
    else
        fn();
}

// ---- FormWindow ---------------------------------------------------------------------------

FormWindow::FormWindow(TForm* form) : form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

namespace {

// The window's backing store comes at its next paint, and a platform that finds no memory for it
// paints into nothing: room for it (twice over, for what the paint draws through) is made sure of
// first, or the program ends as out of memory.
void ensureRoomToPaint(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    const double bytes = double(w->width()) * dpr * double(w->height()) * dpr * 4 * 2;
    if (bytes > 0 && bytes < double(std::numeric_limits<std::ptrdiff_t>::max() / 2) && !RoomFor(size_t(bytes)))
        OutOfMemory();
}

}  // namespace

void FormWindow::resizeEvent(QResizeEvent* e)
{
    ensureRoomToPaint(this);
    QWidget::resizeEvent(e);
    if (blank)
        blank->setGeometry(rect());
    form_->WindowResized();
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    form_->WindowResized();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Every key pressed in the window passes here before it reaches the focused widget.
    // A blanked window: the next key or click only takes the colour away.
    if (blank && watched == windowHandle() &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)) {
        if (e->type() == QEvent::MouseButtonPress || !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            delete blank.data();
        return true;
    }
    if (blank && watched == windowHandle() &&
        (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::ShortcutOverride))
        return true;
    if (watched == windowHandle() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (const WORD vk = virtualKey(k->key()); vk && form_->KeyPressed(vk, shiftState(k->modifiers(), {})))
            return true;
    }
    if (watched == windowHandle() && e->type() == QEvent::Expose && pendingActivation && windowHandle()->isExposed()) {
        pendingActivation = false;
        if (wantedActive() == this) {
            raise();
            platform::activate(this);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FormWindow::showEvent(QShowEvent* e)
{
    ensureRoomToPaint(this);
    QWidget::showEvent(e);
    if (QWindow* h = windowHandle(); h && !filtering_) {
        h->installEventFilter(this);
        filtering_ = true;
    }
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides: hide, stay, or end the application.
    e->ignore();
    form_->CloseRequested();
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        form_->WindowStateChanged();
}

}  // namespace qt

// ---- TForm --------------------------------------------------------------------------------

TForm::TForm(TComponent* owner, const char* className)
    : TWinControl(owner, new qt::FormWindow(this)), className_(className)
{
    ApplyFrameToWindow();
}

TForm::~TForm()
{
    DestroyComponents();
}

namespace {

qt::FormWindow* window(const TForm* f) { return static_cast<qt::FormWindow*>(f->Widget()); }

}  // namespace

double TForm::LogicalPerPixel() const { return scaled_ ? 1.0 : 1.0 / Widget()->devicePixelRatioF(); }

int TForm::ToWindow(int v) const { return qt::toLogical(v, LogicalPerPixel()); }
int TForm::FromWindow(int v) const { return qt::fromLogical(v, LogicalPerPixel()); }

namespace qt {

double logicalPerPixel(const TControl* c)
{
    const TForm* f = c->ParentForm();
    return f ? f->LogicalPerPixel() : 1.0;
}

}  // namespace qt

geometry::Size TForm::FrameMargins() const
{
    const qt::FormWindow* w = window(this);
    if (w->displayed) {
        const QRect fg = w->frameGeometry();
        const QRect g = w->geometry();
        return {fg.width() - g.width(), fg.height() - g.height()};
    }
    auto& seen = seenMargins();
    auto it = seen.find(borderStyle_);
    return it == seen.end() ? geometry::Size{} : it->second;
}

int TForm::Width() const
{
    const qt::FormWindow* w = window(this);
    return w->displayed && w->isVisible() ? FromWindow(w->frameGeometry().width()) : bounds_.width;
}

int TForm::Height() const
{
    const qt::FormWindow* w = window(this);
    return w->displayed && w->isVisible() ? FromWindow(w->frameGeometry().height()) : bounds_.height;
}

int TForm::ClientWidth() const { return alignedClient_.width >= 0 ? alignedClient_.width : designedClient_.width; }
int TForm::ClientHeight() const { return alignedClient_.height >= 0 ? alignedClient_.height : designedClient_.height; }

void TForm::SetDesignedClientSize(int w, int h) { designedClient_ = {w, h}; }

void TForm::SetBorderStyle(TFormBorderStyle s)
{
    borderStyle_ = s;
    ApplyFrameToWindow();
}

void TForm::ApplyFrameToWindow()
{
    QWidget* w = Widget();
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case TFormBorderStyle::bsSizeToolWin:
    case TFormBorderStyle::bsToolWindow:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TFormBorderStyle::bsDialog:
    case TFormBorderStyle::bsSingle:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case TFormBorderStyle::bsNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case TFormBorderStyle::bsSizeable:
        flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                Qt::WindowCloseButtonHint;
        break;
    }
    w->setWindowFlags(flags);
}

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

void TForm::Show()
{
    qt::FormWindow* w = window(this);
    const bool full = Application && Application->FullScreen() && TakesFullScreen();
    if (full)
        Application->FullScreenOnlyFor(this);
    if (w->isVisible()) {
        if (full && !fullScreen_)
            EnterFullScreen();
        BringToFront();
        return;
    }
    fullScreen_ = full;
    // Final size first, so that OnShow already reads it.
    learnFrameBeforeMap(w, borderStyle_, !full && windowState_ == wsMaximized);
    const geometry::Size margins = full ? geometry::Size{} : FrameMargins();
    // What the window is aligned for: the frame it will have at the size it is shown at.
    geometry::Size shownMargins = margins;
    if (!full && windowState_ == wsMaximized && !w->displayed)
        if (const auto it = seenMaximizedMargins().find(borderStyle_); it != seenMaximizedMargins().end())
            shownMargins = it->second;
    geometry::Size outer;
    if (full || windowState_ == wsMaximized) {
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect a = !s ? QRect(0, 0, ToWindow(bounds_.width), ToWindow(bounds_.height))
                        : full ? s->geometry() : s->availableGeometry();
        outer = {FromWindow(a.width()), FromWindow(a.height())};
    } else {
        outer = {bounds_.width, bounds_.height};
    }
    const geometry::Rect restored = RestoredRect();
    if (!shownOnce_) {
        // Every window is first given its restored size, maximized ones too: a window asked for at
        // the size of the work area is taken by metacity as maximized already and never configured
        // again, so Qt would go on painting it at its old size.
        const geometry::Size first{restored.width, restored.height};
        const auto offset = frameOffsets().find(borderStyle_);
        if (offset != frameOffsets().end() && w->windowHandle()) {
            // The frame is known before it exists: place the client area inside it, so that the
            // window manager puts the frame where the window belongs at once.
            w->windowHandle()->setPosition(restored.left + offset->second.x(), restored.top + offset->second.y());
        } else {
            w->move(restored.left, restored.top);
        }
        w->resize(std::max(1, first.width - margins.width), std::max(1, first.height - margins.height));
        firstClient_ = {w->width(), w->height()};
    }
    const int savedW = bounds_.width, savedH = bounds_.height;
    bounds_.width = outer.width;
    bounds_.height = outer.height;

    if (OnShow)
        qt::dispatch([this] { OnShow(this); });

    alignedClient_ = {FromWindow(std::max(0, ToWindow(outer.width) - shownMargins.width)),
                      FromWindow(std::max(0, ToWindow(outer.height) - shownMargins.height))};
    Realign();
    if (OnResize)
        qt::dispatch([this] { OnResize(this); });

    // A handler that sized the form keeps its size: it becomes the restored size and, for a
    // window that is not maximized, the size it is displayed at.
    if (bounds_.width == outer.width && bounds_.height == outer.height) {
        bounds_.width = savedW;
        bounds_.height = savedH;
    } else if (windowState_ != wsMaximized && !full) {
        w->resize(std::max(1, ToWindow(bounds_.width) - margins.width),
                  std::max(1, ToWindow(bounds_.height) - margins.height));
    }
    Display();
}

void TForm::ApplyMinimumSize(geometry::Size margins)
{
    // The constraints are outer sizes; the window takes a client size.
    const TSizeConstraints c = Constraints();
    if (c.MinWidth <= 0 && c.MinHeight <= 0)
        return;
    int width = ToWindow(c.MinWidth), height = ToWindow(c.MinHeight);
    // Never more than the screen's work area: a window that could not be maximized would stand
    // with its caption and next button off a small screen.
    const QWidget* w = Widget();
    if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect work = s->availableGeometry();
        width = std::min(width, work.width());
        height = std::min(height, work.height());
    }
    Widget()->setMinimumSize(std::max(0, width - margins.width), std::max(0, height - margins.height));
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
    if (!shownOnce_ && windowState_ == wsMaximized && !fullScreen_) {
        // On its way to the maximized size the window may first be configured at the size it was
        // created with; its children are already aligned for the maximized size, and a pass
        // through the other would move what is anchored by rounding. Skip that one size until the
        // maximized one arrives (or a second has passed, should the window manager not maximize).
        awaitingMaximize_ = true;
        QTimer::singleShot(1000, w, [this] {
            if (awaitingMaximize_) {
                awaitingMaximize_ = false;
                WindowResized();
            }
        });
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        if (windowState_ == wsNormal)
            ScheduleSettle();
        // The first control in tab order takes the focus, as a form's active control; one that
        // only Tab reaches (a click never focuses it) waits for Tab.
        for (TControl* c : FocusChain())
            if (c->Widget()->focusPolicy() != Qt::TabFocus && c->Widget()->isEnabled() &&
                c->Widget()->isVisibleTo(w)) {
                c->Widget()->setFocus(Qt::TabFocusReason);
                break;
            }
    }
}

namespace {

void windowCovered(TComponent* c)
{
    for (int i = 0; i < c->ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(c->Components(i)))
            control->WindowCovered();
        windowCovered(c->Components(i));
    }
}

}  // namespace

void TForm::BringToFront()
{
    qt::FormWindow* w = window(this);
    wantedActive() = w;
    w->raise();
    // A window that fills the screen covers every other: theirs keep what they drew, and their
    // decoded pictures go until a paint needs them again.
    if ((windowState_ == wsMaximized || fullScreen_) && Application) {
        for (TForm* f : Application->Forms())
            if (f != this)
                windowCovered(f);
        // And what the heap holds free in whole pages goes back to the system too.
        platform::returnFreeMemory();
    }
    // Activating a window that is not mapped yet would be deferred by Qt to its own first map;
    // the window does it itself when it first appears (FormWindow::exposed).
    if (w->windowHandle() && w->windowHandle()->isExposed()) {
        w->pendingActivation = false;
        platform::activate(w);
        return;
    }
    w->pendingActivation = true;
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

bool TForm::TakesFullScreen() const { return borderStyle_ == TFormBorderStyle::bsSizeable; }

void TForm::EnterFullScreen()
{
    qt::FormWindow* w = window(this);
    if (fullScreen_)
        return;
    fullScreen_ = true;
    stateBeforeFullScreen_ = static_cast<int>(w->windowState() & ~Qt::WindowFullScreen & ~Qt::WindowActive);
    w->showFullScreen();
}

void TForm::LeaveFullScreen()
{
    qt::FormWindow* w = window(this);
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    const auto before = Qt::WindowStates::fromInt(stateBeforeFullScreen_);
    if (before & Qt::WindowMaximized)
        w->showMaximized();
    else if (before & Qt::WindowMinimized)
        w->showMinimized();
    else
        w->showNormal();
}

TWinControl* TForm::ActiveControl() const
{
    // The window's focus widget, even while another window is active; a control's inner widget
    // (a memo's viewport) counts as the control.
    for (QWidget* f = Widget()->focusWidget(); f && f != Widget(); f = f->parentWidget())
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TWinControl*>(Components(i)); c && c->Widget() == f)
                return c;
    return nullptr;
}

void TForm::Blank(TColor colour)
{
    qt::FormWindow* w = window(this);
    if (!w->blank) {
        w->blank = new QWidget(w);
        w->blank->setAttribute(Qt::WA_NoSystemBackground, false);
        w->blank->setAutoFillBackground(true);
        // Seen as nothing by a screen reader or the mouse: the window below is still the window.
        w->blank->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPalette p = w->blank->palette();
    p.setColor(QPalette::Window, qt::toQColor(colour));
    w->blank->setPalette(p);
    w->blank->setGeometry(w->rect());
    w->blank->raise();
    w->blank->show();
}

bool TForm::Blanked() const { return !window(this)->blank.isNull(); }

TControl* TForm::FocusedControl() const
{
    for (QWidget* f = Widget()->focusWidget(); f && f != Widget(); f = f->parentWidget())
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TControl*>(Components(i)); c && c->Widget() == f)
                return c;
    return nullptr;
}

bool TForm::KeyPressed(WORD key, TShiftState shift)
{
    if (!keyPreview_ || !OnKeyDown)
        return false;
    WORD k = key;
    qt::dispatch([this, &k, shift] { OnKeyDown(this, k, shift); });
    return k == 0;
}

void TForm::ScheduleSettle()
{
    // The window manager answers in its own time: look again a little later, then leave it be.
    for (int ms : {0, 100, 300})
        QTimer::singleShot(ms, Widget(), [this, ms] {
            SettleFrame();
            if (ms == 300 && settling_)
                frameSettled_ = true;
        });
}

void TForm::SettleFrame()
{
    qt::FormWindow* w = window(this);
    if (frameSettled_ || !w->isVisible() ||
        (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const geometry::Size m = FrameMargins();
    if (m.width == 0 && m.height == 0)
        return;  // not framed (yet)
    settling_ = true;
    const geometry::Rect r = RestoredRect();
    const QSize client(std::max(1, r.width - m.width), std::max(1, r.height - m.height));
    if (w->size() != client)
        w->resize(client);
    if (w->frameGeometry().topLeft() != QPoint(r.left, r.top))
        w->move(r.left, r.top);
}

void TForm::WindowStateChanged()
{
    // A window first shown maximized learns its frame only then: its first restore gets the
    // designed outer size and place.
    if (!frameSettled_ &&
        !(Widget()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        ScheduleSettle();
}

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
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caMinimize)
        Widget()->showMinimized();
    else
        Hide();
}

void TForm::CloseRequested() { Close(); }

void TForm::WindowResized()
{
    qt::FormWindow* w = window(this);
    if (!w->displayed || !w->isVisible())
        return;
    const geometry::Size margins = FrameMargins();
    // Full screen has no frame: it tells nothing of the frame a window gets otherwise.
    if (!fullScreen_ && !w->isMaximized())
        seenMargins()[borderStyle_] = margins;
    else if (!fullScreen_)
        seenMaximizedMargins()[borderStyle_] = margins;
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
