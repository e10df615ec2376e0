// SPDX-License-Identifier: GPL-3.0-or-later
// What ends the program and what does not, each in a process of its own (this binary started again
// with the case's name): no memory where a handler runs, where the loop runs, for a new thread
// ends it with exit code 1 and the one line "<program>: out of memory", nothing else on standard
// error and no abort; an exception of the framework's kind in a handler is shown and the program
// goes on.
#include "WindowTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <new>
#include <unistd.h>
#include <sys/resource.h>

using namespace vcl;

namespace {

// The cases, run in the child. Each returns what main returns if the program goes on.
int runCase(const QString& name)
{
    if (name == u"bad_alloc in a handler") {
        Application->Dispatch([] { throw std::bad_alloc(); });
        return 0;
    }
    if (name == u"an allocation fails") {
        // 2^62 bytes: more than any address space holds; the allocator returns nothing.
        Application->Dispatch([] {
            void* volatile p = ::operator new(size_t(1) << 62);
            ::operator delete(p);
        });
        return 0;
    }
    if (name == u"bad_alloc crossing the event loop") {
        QTimer::singleShot(0, [] { throw std::bad_alloc(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(0); });
        return QCoreApplication::exec();
    }
    if (name == u"no memory for a thread") {
        // The address space held to what is mapped now plus 4 MiB: no room for a thread's 8 MiB stack.
        long mapped = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &mapped) != 1)
                mapped = 0;
            std::fclose(f);
        }
        const rlim_t limit = rlim_t(mapped) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(4) << 20);
        const rlimit l{limit, limit};
        setrlimit(RLIMIT_AS, &l);
        QThread* t = QThread::create([] {});
        t->start();
        t->wait(2000);
        return 0;
    }
    if (name == u"Exception in a handler") {
        MessageBoxProbe boxes;
        Application->Dispatch([] { throw Exception("Form3: a fault of the lesson"); });
        // Shown and answered; the program goes on.
        if (boxes.boxes.isEmpty() && !waitFor([&] { return !boxes.boxes.isEmpty(); }, 5000))
            return 3;
        return boxes.boxes.first().text == u"Form3: a fault of the lesson" ? 0 : 4;
    }
    return 2;
}

}  // namespace

class FailureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsOrGoesOn_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrLine");  // empty: nothing but what Qt says of the box
        const QString oom = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(": out of memory\n");
        QTest::newRow("bad_alloc in a handler") << 1 << oom;
        QTest::newRow("an allocation fails") << 1 << oom;
        QTest::newRow("bad_alloc crossing the event loop") << 1 << oom;
        QTest::newRow("no memory for a thread") << 1 << oom;
        QTest::newRow("Exception in a handler") << 0 << QString();
    }

    void endsOrGoesOn()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, stderrLine);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        // The sanitizer's allocator answers a failed allocation itself, and its shadow needs more
        // address space than any limit leaves.
        if (exitCode != 0)
            QSKIP("memory exhaustion is the sanitizer's own under AddressSanitizer");
#endif
#endif
        QProcess child;
        // Nothing of the caller's desktop: a runtime folder of its own, the offscreen platform.
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStringList env;
        for (const QString& v : QProcess::systemEnvironment())
            if (!v.startsWith(u"DISPLAY=") && !v.startsWith(u"WAYLAND_DISPLAY=") && !v.startsWith(u"XDG_") &&
                !v.startsWith(u"DBUS_SESSION_BUS_ADDRESS=") && !v.startsWith(u"QT_QPA_PLATFORM="))
                env << v;
        env << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
        child.setEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(30000));
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);  // no abort, no crash
        QCOMPARE(child.exitCode(), exitCode);
        if (!stderrLine.isEmpty())
            QCOMPARE(err, stderrLine);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--case") {
        vcl::TApplication application(argc, argv);
        return runCase(QString::fromUtf8(argv[2]));
    }
    vcl::TApplication application(argc, argv);
    FailureTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "FailureTest.moc"
