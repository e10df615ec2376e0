// Loading Windows bitmap files: good layouts decode to the right pixels; every hostile file of the
// fixtures, and files that are not files at all, give an Exception quickly and leave the bitmap
// as it was.
#include "WindowTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace {

QString bitmapsDir() { return QStringLiteral(FIXTURES_DIR "/bitmaps"); }
String path(const QString& name) { return (bitmapsDir() + u'/' + name).toStdString(); }

}  // namespace

class BitmapLoadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void validLayouts_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(bitmapsDir()).entryList({QStringLiteral("valid-*.bmp")}, QDir::Files);
        QVERIFY(files.size() >= 5);
        for (const QString& f : files)
            QTest::newRow(f.toUtf8().constData()) << f;
    }

    void validLayouts()
    {
        QFETCH(QString, file);
        TBitmap bmp;
        bmp.LoadFromFile(path(file));
        QCOMPARE(bmp.Width(), 3);
        QCOMPARE(bmp.Height(), 2);
        // The grid of the fixtures, rows from the top.
        const TColor grid[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                   {RGB(255, 255, 255), RGB(0, 0, 0), RGB(10, 20, 30)}};
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                QCOMPARE(bmp.Pixel(col, row), grid[row][col]);
        QCOMPARE(bmp.Pixel(3, 0), clNone);
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(bitmapsDir()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
        int hostile = 0;
        for (const QString& f : files) {
            if (f.startsWith(u"valid-") || f.startsWith(u"tolerated-"))
                continue;
            QTest::newRow(f.toUtf8().constData()) << f;
            ++hostile;
        }
        QVERIFY(hostile >= 15);
    }

    // Each one fails with a message naming the file, in well under a second, and a bitmap that
    // held a picture keeps it.
    void hostileFiles()
    {
        QFETCH(QString, file);
        TBitmap bmp;
        bmp.LoadFromFile(path(QStringLiteral("valid-24-bit-bottom-up.bmp")));
        QElapsedTimer t;
        t.start();
        try {
            bmp.LoadFromFile(path(file));
            QFAIL("the file loaded");
        } catch (const Exception& e) {
            QVERIFY2(e.Message().find(file.toStdString()) != String::npos, e.what());
        }
        QVERIFY(t.elapsed() < 500);
        QCOMPARE(bmp.Width(), 3);
        QCOMPARE(bmp.Pixel(0, 0), RGB(255, 0, 0));
    }

    // Runs beyond the row and jumps beyond the picture stay inside the declared 3 x 2.
    void rleOverrunStaysInside()
    {
        TBitmap bmp;
        try {
            bmp.LoadFromFile(path(QStringLiteral("tolerated-8-bit-rle-overrun.bmp")));
        } catch (const Exception&) {
            QVERIFY(bmp.Empty());
            return;
        }
        QCOMPARE(bmp.Width(), 3);
        QCOMPARE(bmp.Height(), 2);
    }

    // Names that are no bitmap file: missing, a folder, a pipe (which must not wait for a writer),
    // a device, and a file far beyond any talent picture's size.
    void notAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("link to /dev/zero") << QStringLiteral("device");
        QTest::newRow("100 MB file") << QStringLiteral("huge");
        QTest::newRow("link to itself") << QStringLiteral("loop");
        QTest::newRow("unreadable") << QStringLiteral("unreadable");
    }

    void notAFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("1.bmp"));
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(name));
        } else if (kind == u"pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (kind == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        } else if (kind == u"huge") {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("BM");
            QVERIFY(f.resize(100LL * 1024 * 1024));  // sparse: nothing is written
        } else if (kind == u"loop") {
            QCOMPARE(symlink(QFile::encodeName(name).constData(), QFile::encodeName(name).constData()), 0);
        } else if (kind == u"unreadable") {
            if (geteuid() == 0)
                QSKIP("running as root, which reads any file");
            QVERIFY(QFile::copy(bitmapsDir() + QStringLiteral("/valid-24-bit-bottom-up.bmp"), name));
            QCOMPARE(chmod(QFile::encodeName(name).constData(), 0), 0);
        }
        TBitmap bmp;
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(Exception, bmp.LoadFromFile(name.toStdString()));
        QVERIFY(t.elapsed() < 500);
        QVERIFY(bmp.Empty());
    }
};

VCL_WINDOW_TEST_MAIN(BitmapLoadTest, (void)0)
#include "BitmapLoadTest.moc"
