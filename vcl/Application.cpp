// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: Qt's application made on the framework's terms (scale, style, palette,
// font, icon), the forms it creates and the event loop it runs, the guard every handler runs
// through, the application's full screen, and the questions asked before it is made.
#include "Application.h"

#include "Accessibility.h"
#include "Activation.h"
#include "BackgroundWork.h"
#include "Dispatch.h"
#include "Failure.h"
#include "FirstScreen.h"
#include "FormOwner.h"
#include "FormWindow.h"
#include "PointerHider.h"
#include "platform/Platform.h"
#include "qt/Bridge.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>

#include <cstdio>
#include <new>

namespace vcl {

TApplication* Application = nullptr;

namespace {

String& definitionRoot()
{
    static String root = ":/lesson";
    return root;
}

double& scaleFactor()
{
    static double f = 0;
    return f;
}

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
    AnswerForms();
}

TApplication::~TApplication()
{
    // The windows go with the application object, before Qt itself.
    d_->pointerHider.reset();
    backgroundWork::Stop();
    platform::forgetFrameQuestions();
    DestroyComponents();
    forms_.clear();
    if (Application == this) {
        Application = nullptr;
        formOwner() = {};
        qt::setDispatchGuard({});
    }
}

void TApplication::AnswerForms()
{
    formOwner() = {
        [this] { return fullScreen_; },
        [this](TForm* front) { FullScreenOnlyFor(front); },
        [this]() -> const std::vector<TForm*>& { return forms_; },
        [this](const TForm* closed) {
            if (closed != mainForm_)
                return false;
            Terminate();
            return true;
        },
    };
    qt::setDispatchGuard([this](const std::function<void()>& handler) { Dispatch(handler); });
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
        d_->later = std::make_unique<FirstScreenWork>(
            forms_, [this] { return terminated_; },
            [this](const std::exception& e) {
                ShowException(e);
                TerminateFailed();
            });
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

}  // namespace vcl
