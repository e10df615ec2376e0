// SPDX-License-Identifier: GPL-3.0-or-later
// The application's background work: each registered piece hears of the first screen and of the
// end, and one registered late hears at once of what it missed. One story, in order: the registry
// is the program's own and never starts over.
#include "vcl/BackgroundWork.h"

#include <QtTest>


namespace {

// Records what it was told, one letter each: F the first screen, S the end.
class Recorder final : public vcl::TBackgroundWork {
public:
    QString heard;
    void FirstScreenShown() override { heard += u'F'; }
    void Stop() override { heard += u'S'; }
};

}  // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachHearsOnceInOrderAndLateOnesCatchUp()
    {
        Recorder early, afterFirstScreen, afterEnd;
        vcl::backgroundWork::Register(&early);
        QCOMPARE(early.heard, QString());  // nothing has happened yet

        vcl::backgroundWork::FirstScreenShown();
        QCOMPARE(early.heard, QStringLiteral("F"));

        vcl::backgroundWork::Register(&afterFirstScreen);
        QCOMPARE(afterFirstScreen.heard, QStringLiteral("F"));  // told at once, not at the end only

        vcl::backgroundWork::Stop();
        QCOMPARE(early.heard, QStringLiteral("FS"));
        QCOMPARE(afterFirstScreen.heard, QStringLiteral("FS"));

        // Work that comes after the end never runs: it is stopped as it registers.
        vcl::backgroundWork::Register(&afterEnd);
        QCOMPARE(afterEnd.heard, QStringLiteral("FS"));
    }
};

QTEST_GUILESS_MAIN(BackgroundWorkTest)
#include "BackgroundWorkTest.moc"
