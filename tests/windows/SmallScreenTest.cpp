// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson on a 640 x 480 screen: every window maximizes onto the screen, caption and next
// button on it; a designed minimum size larger than the work area is held to it.
#include "WindowTest.h"

#include "quiz/StatementCardQuiz.h"
#include "reward/RewardWindow.h"
#include "shell/Startup.h"
#include "shell/TitleWindow.h"
#include "slides/MoodRevealSlide.h"
#include "slides/OldTextSlide.h"
#include "slides/ParableSlides.h"
#include "slides/PictureHotspotSlide.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

using namespace vcl;

namespace {

TForm* lessonWindow(int n)
{
    TForm* forms[] = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11};
    return forms[n - 1];
}

class TWideProbe : public TForm {
public:
    explicit TWideProbe(TComponent* owner) : TForm(owner, "TWideProbe") { LoadDefinition("wide", {}, {}); }
};

bool useSmallScreen(const QString& dir)
{
    return useOffscreenScreens(dir, R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 640, "height": 480,
                "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
    MessageBoxProbe boxes_;  // the reward window's, were its bitmaps not found

private Q_SLOTS:
    void everyWindowOnTheScreen_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 2; n <= 11; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
    }

    void everyWindowOnTheScreen()
    {
        QFETCH(int, n);
        const QRect screen(0, 0, 640, 480);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), screen);
        TForm* form = lessonWindow(n);
        form->Show();
        QWidget* w = form->Widget();
        QVERIFY(waitFor([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }));
        QVERIFY(w->isMaximized());
        QVERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame at %1,%2 %3x%4").arg(w->frameGeometry().x()).arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
        // The next button (the reward window has none) lies on the screen, whole.
        if (auto* next = dynamic_cast<TControl*>(form->FindComponent("SpeedButton1"))) {
            const QWidget* b = widgetOf(next);
            const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
            QVERIFY2(b->isVisible() && screen.contains(onScreen),
                     qPrintable(QStringLiteral("next button at %1,%2").arg(onScreen.x()).arg(onScreen.y())));
        }
        form->Hide();
    }

    // The first lesson window is designed with a minimum of 599 x 525, outer: 599 fits the 640 of
    // the screen and stays, 525 is held to its 480. The window's own minimum is of its client
    // area, inside the 2 px the offscreen platform frames each side with: 599 - 4 x 480 - 4.
    void minimumHeldToTheWorkArea()
    {
        Form2->Show();
        QWidget* w = Form2->Widget();
        QVERIFY(waitFor([w] { return w->isVisible(); }));
        QCOMPARE(w->minimumSize(), QSize(595, 476));
        Form2->Hide();
    }

    // A window designed at least 900 wide, wider than the screen: held to the 640 of the work
    // area, less the 4 px of frame (640 - 4); its 300 fits and stays (300 - 4).
    void minimumWidthHeldToTheWorkArea()
    {
        TApplication::SetDefinitionRoot(FIXTURES_DIR "/rules");
        auto* wide = new TWideProbe(Application);
        TApplication::SetDefinitionRoot(":/lesson");
        wide->Show();
        QWidget* w = wide->Widget();
        QVERIFY(waitFor([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }));
        // Once its frame is known.
        waitFor([w] { return w->minimumSize() == QSize(636, 296); }, 2000);
        QCOMPARE(w->minimumSize(), QSize(636, 296));
        wide->Hide();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/screen-XXXXXX"));  // on the current drive
    if (!useSmallScreen(dir.path()))
        return 2;
    vcl::TApplication application(argc, argv);
    QDir::setCurrent(QStringLiteral(SOURCE_DIR "/kit"));  // the talent bitmaps
    CreateLessonWindows();
    SmallScreenTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "SmallScreenTest.moc"
