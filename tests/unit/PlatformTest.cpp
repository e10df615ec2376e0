// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's platform layer on the system it was built for: reading a regular file and
// refusing everything else without waiting, pages for pictures, documents handed to the desktop,
// and activation. The same cases run on every system; what only a system can make comes from
// its fixtures (support/SystemFixtures.h).
#include "SystemFixtures.h"

#include "vcl/ShellApi.h"
#include "vcl/platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <thread>

using namespace vcl;

namespace {

QByteArray bytesOf(qsizetype n)
{
    // Every byte value, the line ends and the old end-of-file mark among them: a reader in text
    // mode would turn CR LF into LF and stop at Ctrl+Z.
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    if (n >= 3) {
        b[0] = '\r';
        b[1] = '\n';
        b[2] = '\x1A';
    }
    return b;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

String u8(const QString& s) { return s.toStdString(); }

// The outcome of one read: the bytes or the message of the Exception.
struct Outcome {
    bool threw = false;
    QByteArray bytes;
    QString message;
};

Outcome read(const QString& path, long long maxBytes, const std::function<void()>& whileOpen = {})
{
    Outcome o;
    try {
        o.bytes = platform::readRegularFile(u8(path), maxBytes, whileOpen);
    } catch (const Exception& e) {
        o.threw = true;
        o.message = QString::fromStdString(e.Message());
    }
    return o;
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // ---- Files ----------------------------------------------------------------------------

    void readsARegularFileExactly_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<long long>("limit");
        QTest::newRow("empty") << qsizetype(0) << 64LL;
        QTest::newRow("3 bytes: CR LF Ctrl+Z") << qsizetype(3) << 64LL;
        QTest::newRow("one byte more than a page") << qsizetype(4097) << (1LL << 20);
        QTest::newRow("at the limit: 257*260*3+54") << qsizetype(257 * 260 * 3 + 54) << 257LL * 260 * 3 + 54;
    }

    void readsARegularFileExactly()
    {
        QFETCH(qsizetype, size);
        QFETCH(long long, limit);
        const QString path = dir_.filePath(QStringLiteral("regular.bmp"));
        const QByteArray bytes = bytesOf(size);
        QVERIFY(writeFile(path, bytes));
        const Outcome o = read(path, limit);
        QVERIFY2(!o.threw, qPrintable(o.message));
        QCOMPARE(o.bytes.size(), size);
        QVERIFY(o.bytes == bytes);
    }

    void namesWithAnyLetter()
    {
        // A Cyrillic name with a blank: the name reaches the system as it is (UTF-8 in, wide out).
        const QString path = dir_.filePath(QStringLiteral("талант %1.bmp").arg(1));
        QVERIFY(writeFile(path, "BM"));
        const Outcome o = read(path, 64);
        QVERIFY2(!o.threw, qPrintable(o.message));
        QCOMPARE(o.bytes, QByteArray("BM"));
    }

    void refusesWhatCannotBeRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("the file does not exist");
        QTest::newRow("larger than the limit (65 > 64)") << QStringLiteral("large")
                                                         << QStringLiteral("the file is too large");
    }

    void refusesWhatCannotBeRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(kind + QStringLiteral(".bmp"));
        if (kind == u"large")
            QVERIFY(writeFile(path, bytesOf(65)));
        const Outcome o = read(path, 64);
        QVERIFY(o.threw);
        // The message names the file as it was given, then why.
        QCOMPARE(o.message, path + QStringLiteral(": ") + reason);
    }

    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // What was opened is judged; what cannot be opened says so (a loop leads nowhere: the
        // system's word for it differs).
        for (const QString& k : fixtures::notAFileKinds())
            QTest::newRow(k.toUtf8().constData())
                << k << (k == u"unreadable" ? QStringLiteral("the file cannot be read (")
                         : k == u"link loop" ? QString()
                                             : QStringLiteral("not a regular file"));
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir here;
        const fixtures::NotAFile f = fixtures::makeNotAFile(kind, here.path(), QStringLiteral("talent.bmp"), "BM");
        if (f.path.isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 cannot be made here: %2").arg(kind, f.why)));
        // On a worker: a reader that waits on the thing would otherwise hold the test for good.
        std::promise<Outcome> result;
        std::future<Outcome> done = result.get_future();
        std::thread reader([&result, path = f.path] { result.set_value(read(path, 1 << 20)); });
        const bool inTime = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!inTime && f.release)
            f.release();
        reader.join();
        const Outcome o = done.get();
        if (f.remove)
            f.remove();
        QVERIFY2(inTime, "the reader waited on what it opened");
        QVERIFY2(o.threw, qPrintable(QStringLiteral("read %1 bytes").arg(o.bytes.size())));
        QVERIFY2(o.message.startsWith(f.path + QStringLiteral(": ") + reason), qPrintable(o.message));
    }

    void readsTheSizeItFound_data()
    {
        QTest::addColumn<qsizetype>("newSize");
        QTest::addColumn<qsizetype>("expected");
        // The file holds 1000 bytes when its size is taken.
        QTest::newRow("grew to 1500: the first 1000") << qsizetype(1500) << qsizetype(1000);
        QTest::newRow("shrank to 400: what is left") << qsizetype(400) << qsizetype(400);
        QTest::newRow("emptied") << qsizetype(0) << qsizetype(0);
    }

    void readsTheSizeItFound()
    {
        QFETCH(qsizetype, newSize);
        QFETCH(qsizetype, expected);
        const QString path = dir_.filePath(QStringLiteral("changing.bmp"));
        const QByteArray before = bytesOf(1000);
        QVERIFY(writeFile(path, before));
        // Another program rewrites the file while it is open here: longer, with bytes of its own.
        QByteArray after = bytesOf(newSize);
        if (newSize > 0)
            after[0] = 'X';
        bool changed = false;
        const Outcome o = read(path, 1 << 20, [&] {
            QFile f(path);
            changed = f.open(QIODevice::ReadWrite) && f.resize(newSize) && f.seek(0) && f.write(after) == newSize;
        });
        QVERIFY(changed);
        QVERIFY2(!o.threw, qPrintable(o.message));
        QCOMPARE(o.bytes.size(), expected);
        QVERIFY(o.bytes == after.left(expected));
    }

    // ---- Memory ---------------------------------------------------------------------------

    void pagesOfTheirOwn_data()
    {
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("1 byte") << qsizetype(1);
        QTest::newRow("one page and one byte: 4097") << qsizetype(4097);
        QTest::newRow("a picture of 1280x800: 4096000") << qsizetype(1280 * 800 * 4);
        QTest::newRow("a picture of 3840x2160: 33177600") << qsizetype(3840 * 2160 * 4);
    }

    void pagesOfTheirOwn()
    {
        QFETCH(qsizetype, bytes);
        const auto n = static_cast<std::size_t>(bytes);
        auto* p = static_cast<unsigned char*>(platform::allocatePages(n));
        QVERIFY(p);
        // Pages of their own start on a page; a block from the heap would not (16-byte aligned).
        QCOMPARE(reinterpret_cast<std::uintptr_t>(p) % 4096, std::uintptr_t(0));
        // Fresh from the system: zero, and writable to the last byte.
        QCOMPARE(p[0], 0);
        QCOMPARE(p[n - 1], 0);
        std::memset(p, 0xA5, n);
        QCOMPARE(p[n / 2], 0xA5);
        QCOMPARE(p[n - 1], 0xA5);
        QVERIFY(!fixtures::pagesReturned(p, n));
        platform::freePages(p, n);
        QVERIFY2(fixtures::pagesReturned(p, n), "the pages are still held after they were freed");
    }

    void noPagesForNothing() { QCOMPARE(platform::allocatePages(0), nullptr); }

    // ---- The desktop ----------------------------------------------------------------------

    void documentsReachTheDesktop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("infmap") << QStringLiteral("infmap");
        QTest::newRow("Cyrillic, blanks, brackets") << QStringLiteral("Инф. карта (1)");
        QTest::newRow("what a shell would run") << QStringLiteral("a; touch pwned & $(touch pwned2)");
    }

    void documentsReachTheDesktop()
    {
        QFETCH(QString, name);
        const std::unique_ptr<fixtures::DocumentOpener> opener = fixtures::installDocumentOpener();
        QTemporaryDir folder;
        const QString file = name + opener->suffix();
        QVERIFY(writeFile(folder.filePath(file), "doc"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // As the title window asks: the relative name, resolved against the current folder; each
        // press is a request of its own.
        const QByteArray relative = file.toUtf8();
        const vcl::HINSTANCE first = vcl::ShellExecuteA(nullptr, nullptr, relative.constData(), nullptr, nullptr, SW_SHOWNORMAL);
        const vcl::HINSTANCE second = vcl::ShellExecuteA(nullptr, nullptr, relative.constData(), nullptr, nullptr, SW_SHOWNORMAL);
        // Under Wine on a busy machine an opener takes seconds to start; the bound is for a lost request.
        const QStringList opened = opener->opened(2, 60000);
        QDir::setCurrent(before);
        QVERIFY2(first > 32 && second > 32, qPrintable(QStringLiteral("%1, %2").arg(first).arg(second)));
        QCOMPARE(opened.size(), 2);
        const QString expected = QFileInfo(folder.filePath(file)).canonicalFilePath();
        for (const QString& o : opened)
            QCOMPARE(QFileInfo(o).canonicalFilePath(), expected);
        // The name was a name, never a command: nothing it spelled was run.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pwned2"))));
        // A program the desktop started in the folder may hold it a moment longer.
        QTRY_VERIFY_WITH_TIMEOUT(folder.remove(), 10000);
    }

    void noNameIsNoRequest()
    {
        const std::unique_ptr<fixtures::DocumentOpener> opener = fixtures::installDocumentOpener();
        QCOMPARE(vcl::ShellExecuteA(nullptr, nullptr, "", nullptr, nullptr, SW_SHOWNORMAL), vcl::HINSTANCE(2));
        QCOMPARE(vcl::ShellExecuteA(nullptr, nullptr, nullptr, nullptr, nullptr, SW_SHOWNORMAL), vcl::HINSTANCE(2));
        QCOMPARE(opener->opened(1, 300).size(), 0);
    }

    void designedFacesAreShownAsDesigned_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        // The one face the window definitions name, at the sizes and weights they give: the texts,
        // the bottom bars' headings, the title.
        QTest::newRow("MS Sans Serif 11 px") << QStringLiteral("MS Sans Serif") << 11 << false;
        QTest::newRow("MS Sans Serif 11 px bold") << QStringLiteral("MS Sans Serif") << 11 << true;
        QTest::newRow("MS Sans Serif 19 px bold") << QStringLiteral("MS Sans Serif") << 19 << true;
        QTest::newRow("MS Sans Serif 27 px") << QStringLiteral("MS Sans Serif") << 27 << false;
    }

    void designedFacesAreShownAsDesigned()
    {
        QFETCH(QString, designed);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        if (QFontDatabase::families().isEmpty())
            QSKIP("this platform plugin sees none of the system's fonts (offscreen on Windows)");
        const QString family = platform::fontFamily(u8(designed));
        QVERIFY2(QFontDatabase::hasFamily(family),
                 qPrintable(family + QStringLiteral(" is not installed; there are: ") +
                            QFontDatabase::families().join(QStringLiteral(", "))));
        // And Qt shows it in that face, not in a fallback of its own, at the designed size (a
        // face of fixed sizes would be shown at the nearest one it has).
        QFont f(family);
        f.setPixelSize(pixels);
        f.setBold(bold);
        const QFontInfo shown(f);
        QCOMPARE(shown.family(), family);
        QCOMPARE(shown.pixelSize(), pixels);
        QCOMPARE(shown.bold(), bold);
        // Every letter of the lesson's texts is the face's own, none borrowed from a fallback.
        const QFontMetrics m(f);
        QString missing;
        for (const QChar c : QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"))
            if (!m.inFont(c))
                missing += c;
        QVERIFY2(missing.isEmpty(), qPrintable(family + QStringLiteral(" lacks ") + missing));
    }

    // ---- Frames ---------------------------------------------------------------------------

    void frameIsKnownBeforeShow_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("maximized");
        // The frames the lesson's border styles ask for: the title window's, a lesson window's.
        const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        const Qt::WindowFlags sizeable = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        QTest::newRow("tool window") << tool << false;
        QTest::newRow("sizeable window") << sizeable << false;
        QTest::newRow("sizeable window, maximized") << sizeable << true;
    }

    void frameIsKnownBeforeShow()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, maximized);
        const std::optional<QMargins> told = platform::frameExtentsBeforeMap(flags, maximized);
        if (!told)
            QSKIP("no frame is told here before a window is shown (on X the window manager answers, tested end to end)");
        if (maximized && fixtures::windowManagerFramesMaximizedWindows())
            QSKIP("a window manager of its own frames maximized windows here");
        QWidget w;
        w.setWindowFlags(flags);
        w.resize(321, 139);
        if (maximized)
            w.showMaximized();
        else
            w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (maximized) {
            // The client area: the work area less what was told.
            const QRect area = w.screen()->availableGeometry();
            QTRY_COMPARE(w.size(), QSize(area.width() - told->left() - told->right(),
                                         area.height() - told->top() - told->bottom()));
        } else {
            const QRect frame = w.frameGeometry(), client = w.geometry();
            QCOMPARE(QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                              frame.bottom() - client.bottom()),
                     *told);
        }
    }

    // ---- Activation -----------------------------------------------------------------------

    void theWindowAskedForStaysActive()
    {
        if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows)
            QSKIP("the window manager decides here; the start-up's activation is tested end to end");
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("no window system here to activate windows on its own (run with -platform windows)");
        // The lesson's start: a maximized window shown first, a small one in front of it that
        // the lesson asks to be active; then the system activates the big one on its own.
        QWidget behind, front;
        behind.setWindowTitle(QStringLiteral("behind"));
        front.setWindowTitle(QStringLiteral("front"));
        front.setWindowFlags(Qt::Tool);
        behind.showMaximized();
        front.resize(321, 139);
        front.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        platform::activate(&front);
        QTRY_VERIFY(front.isActiveWindow());
        behind.activateWindow();
        QTRY_VERIFY(front.isActiveWindow());
        QTest::qWait(100);
        QVERIFY2(front.isActiveWindow(), "the activation was not handed back for good");
        // Once the user acts, the user decides.
        QTest::mouseClick(&behind, Qt::LeftButton);
        behind.activateWindow();
        QTRY_VERIFY(behind.isActiveWindow());
        QTest::qWait(100);
        QVERIFY(behind.isActiveWindow());
    }

private:
    QTemporaryDir dir_;
};

int main(int argc, char** argv)
{
    // Started by the desktop as the stand-in document opener: record and end.
    if (fixtures::runAsDocumentOpener(argc, argv))
        return 0;
    QApplication app(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlatformTest.moc"
