// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and the next-button glyph on a high-density screen (run at QT_SCALE_FACTOR 2 and 1.5):
// a stretched picture is drawn from its own pixels scaled once to the device pixels it covers, not
// scaled to its logical size and then enlarged; the glyph is enlarged by whole pixels, so its pure
// colours stay pure.
#include "WindowTest.h"

#include "shell/Startup.h"
#include "slides/PictureHotspotSlide.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QWindow>

using namespace vcl;

namespace {

QImage resourcePicture(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Smoothly filtered from `from` to `size` in one step, by Qt's own image scaling: a filter of its
// own, so a drawing may differ from it by a few levels per channel, never by a second scaling's blur.
constexpr int kTolerance = 4;
QImage scaledOnce(const QImage& from, QSize size)
{
    return from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Channels that differ by more than the tolerance, counted over two equal-sized images.
int differing(const QImage& a, const QImage& b, int tolerance)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++n;
        }
    return n;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pictureFromSourcePixels();
    void glyphByWholePixels();
    void oneCopyOnceDrawn();

private:
    qreal dpr = 1;
};

void HiDpiTest::initTestCase()
{
    QVERIFY(Form2);
    Form2->Show();
    QWidget* w = widgetOf(Form2);
    QVERIFY(waitFor([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    dpr = w->devicePixelRatioF();
    QVERIFY2(dpr > 1, "run with QT_SCALE_FACTOR above 1");
}

void HiDpiTest::pictureFromSourcePixels()
{
    QWidget* image = widgetOf(Form2->Image1);
    QVERIFY(Form2->Image1->Stretch());
    const QImage shot = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize device(qRound(image->width() * dpr), qRound(image->height() * dpr));
    QCOMPARE(shot.size(), device);
    const QImage source = resourcePicture(u":/lesson/assets/pictures/symbols.jpg"_qs, "jpeg");
    QCOMPARE(source.size(), QSize(586, 445));
    // The picture's 586 x 445 pixels scaled once, straight to the device pixels.
    const QImage once = scaledOnce(source, device);
    QCOMPARE(differing(shot, once, kTolerance), 0);
    // What this must not be: scaled to the logical size, then enlarged to the device's.
    const QImage twice = scaledOnce(scaledOnce(source, image->size()), device);
    QVERIFY(differing(shot, twice, kTolerance) > device.width() * device.height() / 10);
}

void HiDpiTest::glyphByWholePixels()
{
    // Row 7 of the normal cell is 16 pure red pixels across; red appears nowhere else in it.
    QWidget* button = widgetOf(Form2->SpeedButton1);
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect red;
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 0, 0)) {
                red |= QRect(x, y, 1, 1);
                ++n;
            }
    // The row becomes a solid block of whole device rows, 16 * dpr across (32 at 2, 24 at 1.5);
    // a smooth enlargement blends it with the blue and navy rows and leaves no pure red block.
    QCOMPARE(red.width(), qRound(16 * dpr));
    QVERIFY(red.height() >= 1 && red.height() <= qCeil(dpr));
    QCOMPARE(n, red.width() * red.height());
}

// A drawn picture is held once: decoded, or scaled to the device pixels it covers (the decoded copy
// then goes). At a new size it is scaled from the picture again, drawing what a copy would.
void HiDpiTest::oneCopyOnceDrawn()
{
    const size_t decoded = size_t(586) * 445 * 4;
    QWidget* window = widgetOf(Form2);
    QWidget* image = widgetOf(Form2->Image1);
    auto scaledBytes = [&] {
        return size_t(qRound(image->width() * dpr)) * size_t(qRound(image->height() * dpr)) * 4;
    };
    QVERIFY(waitFor([&] { return Form2->Image1->HeldBytes() == scaledBytes(); }));
    const int before = image->width();
    window->showNormal();  // the restored size
    QVERIFY(waitFor([&] { return image->width() != before; }));
    const QImage first = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage second = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize device(qRound(image->width() * dpr), qRound(image->height() * dpr));
    QCOMPARE(first.size(), device);
    const QImage source = resourcePicture(u":/lesson/assets/pictures/symbols.jpg"_qs, "jpeg");
    QCOMPARE(differing(first, scaledOnce(source, device), kTolerance), 0);
    QCOMPARE(second, first);
    // Painted twice at this size: the scaled copy is kept, the decoded one gone.
    QCOMPARE(Form2->Image1->HeldBytes(), scaledBytes());
    QVERIFY(scaledBytes() != decoded);
}

VCL_WINDOW_TEST_MAIN(HiDpiTest, CreateLessonWindows())
#include "HiDpiTest.moc"
