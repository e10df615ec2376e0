// SPDX-License-Identifier: GPL-3.0-or-later
// The picture cache of image controls and what decodes into it: the JPEG structure check, the one
// decoder thread, pixels in pages of their own, the copies scaled once, and when each is made and
// let go.
#include "PictureCache.h"

#include "BackgroundWork.h"
#include "Failure.h"
#include "platform/Platform.h"
#include "qt/Bridge.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace vcl {

namespace {

// Walks a JPEG's segments to its end marker: a header that lies, a missing frame or scan, or a
// file cut short is found here without decoding a pixel. (A truncated file would otherwise still
// "decode", as grey.)
bool jpegStructureOk(const QByteArray& b, QString& why)
{
    const auto* d = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        why = QStringLiteral("no JPEG start marker");
        return false;
    }
    bool frame = false, scan = false;
    qsizetype i = 2;
    while (i < n) {
        if (d[i] != 0xFF) {
            why = QStringLiteral("damaged segment at byte %1").arg(i);
            return false;
        }
        while (i < n && d[i] == 0xFF)
            ++i;
        if (i >= n)
            break;
        const unsigned char m = d[i++];
        if (m == 0xD9)
            return frame && scan ? true : (why = QStringLiteral("no frame or no scan"), false);
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7))
            continue;
        if (i + 2 > n)
            break;
        const int len = (d[i] << 8) | d[i + 1];
        if (len < 2 || i + len > n)
            break;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            if (len < 8 || ((d[i + 3] << 8) | d[i + 4]) == 0 || ((d[i + 5] << 8) | d[i + 6]) == 0) {
                why = QStringLiteral("empty frame");
                return false;
            }
            frame = true;
        }
        i += len;
        if (m == 0xDA) {
            scan = true;
            // Entropy-coded data runs to the next marker that is neither stuffing nor a restart.
            while (i + 1 < n && !(d[i] == 0xFF && d[i + 1] != 0x00 && !(d[i + 1] >= 0xD0 && d[i + 1] <= 0xD7)))
                ++i;
            if (i + 1 >= n)
                break;
        }
    }
    why = QStringLiteral("the file ends before its end marker");
    return false;
}

// Whether the pool's thread came up. A thread that cannot start (no memory for its stack) keeps
// the job it was given, and a paint waiting for that job would wait for good: without the thread,
// pictures are decoded where they are used.
bool decoderRunning = false;
// Set once the pool has been stopped: a picture whose job was dropped is decoded where it is used.
bool decodingStopped = false;
// Scaling ahead pays where a paint waits for it: the first screen's.
bool scaleAhead = true;
// The most a picture's pixels may take, as at load.
constexpr int kPictureLimitMiB = 256;

QThreadPool* pool = nullptr;

// One worker thread of Qt's pool decodes a JPEG when its control is about to be shown and, for a
// stretched control, scales it to the device pixels it is shown at: the window's first paint then
// only copies it. Nothing is decoded at load: a picture that is never shown is never decoded.
// Made on the event loop's thread only.
QThreadPool& decoders()
{
    if (!pool) {
        pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        static QSemaphore up;
        pool->start([] { up.release(); });
        decoderRunning = up.tryAcquire(1, 5000);
    }
    return *pool;
}

// The decoder as the application sees it.
class PictureDecoding final : public TBackgroundWork {
public:
    // From now on a stretched picture is scaled where it is painted, not ahead on the worker, so
    // that no window holds a second copy of a picture even for a moment.
    void FirstScreenShown() override { scaleAhead = false; }
    // Drops what is still queued and waits for the picture at hand: nothing decodes after this,
    // and a picture whose decoding was dropped is decoded on first use instead.
    void Stop() override
    {
        decodingStopped = true;
        if (!pool)
            return;
        pool->clear();
        pool->waitForDone();
    }
};

void registerDecoding()
{
    static PictureDecoding* decoding = nullptr;
    if (decoding)
        return;
    decoding = new PictureDecoding;  // lives to the end: the end may be told from an exit handler
    backgroundWork::Register(decoding);
}

// A picture's pixels in pages of their own, given back to the system the moment the picture goes.
// From the heap, a freed block of a picture's size is kept for reuse once the allocator has raised
// its threshold for mapping blocks to that size, and the lesson would carry it to its end.
QImage pagedImage(QSize size)
{
    if (size.isEmpty())
        return QImage();
    const qsizetype perLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(perLine) * size_t(size.height());
    void* pixels = platform::allocatePages(bytes);
    if (!pixels) {
        QImage heap(size, QImage::Format_RGB32);
        // Within the picture limit, no memory for it is no memory at all (a null picture paints nothing).
        if (heap.isNull())
            OutOfMemory();
        return heap;
    }
    struct Pages {
        void* start;
        size_t length;
    };
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), perLine, QImage::Format_RGB32,
                  [](void* info) {
                      const auto* p = static_cast<Pages*>(info);
                      platform::freePages(p->start, p->length);
                      delete p;
                  },
                  new Pages{pixels, bytes});
}

QImage decodeJpeg(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAllocationLimit(kPictureLimitMiB);
    // Read into paged pixels when the reader decodes to them as they are (a colour JPEG), and only
    // as many as the reader would allocate itself.
    const QSize size = reader.size();
    if (size.isEmpty() || double(size.width()) * size.height() * 4 > double(kPictureLimitMiB) * 1024 * 1024)
        return QImage();
    QImage picture = pagedImage(size);
    if (!reader.read(&picture))
        return QImage();
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The format of encoded picture bytes, from their first bytes: every reader is then made for its
// one format, and Qt never probes (and loads) the image plugins of other formats.
QByteArray formatOf(const QByteArray& b)
{
    if (b.startsWith("\xFF\xD8"))
        return "jpeg";
    if (b.startsWith("BM"))
        return "bmp";
    if (b.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return {};
}

// A picture scaled once from its own pixels to the device pixels it is stretched over, filtered as a
// paint that draws it straight from its pixels is: a copy made ahead and a repaint look the same.
QImage scaledOnce(const QImage& picture, QSize device)
{
    QImage out = pagedImage(device);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(), device), picture);
    return out;
}

}  // namespace

PictureCache::PictureCache() { registerDecoding(); }

PictureCache::~PictureCache()
{
    // A job not begun is dropped, one under way finished: nothing of this picture runs on after.
    // (Once decoding has stopped, a job cleared from the queue will never finish.)
    if (job_.isValid() && (!decodingStopped || job_.isFinished())) {
        job_.cancel();
        job_.waitForFinished();
    }
}

// ---- loading and questions ------------------------------------------------------------------

void PictureCache::Load(QByteArray data, bool inPlace, const String& what)
{
    const QByteArray format = formatOf(data);
    if (format.isEmpty())
        throw Exception(what + ": the picture does not decode (not a JPEG, bitmap or PNG picture)");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kPictureLimitMiB);
    const QSize size = reader.size();
    job_ = {};
    scaled_ = QImage();
    if (format == "jpeg") {
        QString why;
        if (!size.isValid() || !jpegStructureOk(data, why))
            throw Exception(what + ": the picture does not decode (" + qt::us(why.isEmpty() ? reader.errorString() : why) + ")");
        loadJpeg(data, inPlace, size);
        return;
    }
    QImage img = reader.read();
    if (img.isNull())
        throw Exception(what + ": the picture does not decode (" + qt::us(reader.errorString()) + ")");
    encoded_.clear();
    encodedInPlace_ = false;
    picture_ = img.convertToFormat(QImage::Format_RGB32);
    bitmap_ = format == "bmp";
}

void PictureCache::loadJpeg(const QByteArray& data, bool inPlace, QSize size)
{
    picture_ = QImage();
    encoded_ = data;
    encodedInPlace_ = inPlace;
    encodedSize_ = size;
    bitmap_ = false;
}

bool PictureCache::HasPicture() const { return pending() || !picture_.isNull() || !keyed_.isNull(); }

QSize PictureCache::Size() const
{
    return pending() ? encodedSize_ : !picture_.isNull() ? picture_.size() : keyed_.size();
}

QColor PictureCache::PixelAt(int x, int y)
{
    if (picture_.isNull() && !keyed_.isNull()) {
        // Read off the keyed copy: a cleared pixel was the transparent colour.
        if (!keyed_.valid(x, y))
            return QColor();
        const QRgb p = keyed_.pixel(x, y);
        return QColor(qAlpha(p) == 0 ? key_ : p);
    }
    const QImage& img = image();
    if (!img.valid(x, y))
        return QColor();
    return img.pixelColor(x, y);
}

size_t PictureCache::HeldBytes() const
{
    return size_t(picture_.sizeInBytes() + keyed_.sizeInBytes() + scaled_.sizeInBytes() +
                  (encodedInPlace_ ? 0 : encoded_.size()));
}

// ---- drawing on a bitmap --------------------------------------------------------------------

// A keyed bitmap's picture as it was drawn: the keyed copy with its transparent colour back.
void PictureCache::restorePicture()
{
    if (!picture_.isNull() || keyed_.isNull())
        return;
    picture_ = QImage(keyed_.size(), QImage::Format_RGB32);
    if (picture_.isNull())
        OutOfMemory();
    for (int y = 0; y < keyed_.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(keyed_.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < keyed_.width(); ++x)
            out[x] = qAlpha(in[x]) == 0 ? key_ : (in[x] | 0xFF000000u);
    }
}

PictureCache::Canvas PictureCache::OpenCanvas(QSize blank)
{
    restorePicture();
    if (pending())
        return Canvas::NotABitmap;
    if (picture_.isNull()) {
        picture_ = QImage(blank, QImage::Format_RGB32);
        if (picture_.isNull())
            OutOfMemory();
        picture_.fill(Qt::white);
        bitmap_ = true;
        return Canvas::Blank;
    }
    return bitmap_ ? Canvas::Ready : Canvas::NotABitmap;
}

void PictureCache::DrawOn(int x, int y, const QImage& source)
{
    restorePicture();
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(x, y, source);
}

void PictureCache::PictureChanged(bool transparent)
{
    restorePicture();
    scaled_ = QImage();
    keyed_ = QImage();
    if (transparent && bitmap_ && !picture_.isNull()) {
        key_ = picture_.pixel(0, picture_.height() - 1) | 0xFF000000u;
        keyed_ = qt::withTransparentColor(picture_, key_);
        picture_ = QImage();
    }
}

// ---- showing --------------------------------------------------------------------------------

void PictureCache::PrepareToShow(QSize dev, bool covered)
{
    if (job_.isValid() || decodingStopped)
        return;
    if (dev.isValid() && scaled_.size() == dev)
        return;  // already at the size it is shown at
    const bool scale = scaleAhead && dev.width() > 0 && dev.height() > 0 && keyed_.isNull() &&
                       scaled_.size() != dev && Size() != dev && !covered;
    // A bitmap changes as it is drawn on: it is scaled where it is painted.
    if (pending() || (scale && !bitmap_))
        prepare(scale ? dev : QSize());
}

void PictureCache::prepare(QSize scaleTo)
{
    decoders();
    if (!decoderRunning)
        return;
    job_ = QtConcurrent::run(&decoders(), [bytes = encoded_, decoded = picture_, scaleTo]() {
        Prepared r;
        r.picture = decoded.isNull() ? decodeJpeg(bytes) : decoded;
        if (scaleTo.isValid() && r.picture.size() != scaleTo)
            r.scaled = scaledOnce(r.picture, scaleTo);
        return r;
    });
}

// Takes what the worker made, if anything, without decoding here.
void PictureCache::takeJob()
{
    if (!job_.isValid())
        return;
    // Cleared from the queue at the end, the job never ran: decode here instead.
    if ((!decodingStopped || job_.isFinished()) && !job_.isCanceled()) {
        job_.waitForFinished();
        if (job_.resultCount() > 0) {
            Prepared r = job_.result();
            if (picture_.isNull())
                picture_ = std::move(r.picture);
            if (!r.scaled.isNull())
                scaled_ = std::move(r.scaled);
        }
    }
    job_ = {};
}

// Takes the worker's result, or decodes here when there is none.
const QImage& PictureCache::image()
{
    takeJob();
    if (pending())
        picture_ = decodeJpeg(encoded_);
    return picture_;
}

PictureCache::Shown PictureCache::PictureForDeviceSize(QSize device)
{
    takeJob();
    if (!scaled_.isNull() && scaled_.size() != device)
        scaled_ = QImage();  // made for a size the control no longer has
    if (scaled_.isNull()) {
        image();
        const QImage& src = drawable();
        if (src.isNull())
            return {};
        if (src.size() == device || !keyed_.isNull() || paintedAt_ != device) {
            paintedAt_ = device;
            return {&src, src.size() != device};
        }
        scaled_ = scaledOnce(src, device);
    }
    // One copy at a time: a JPEG, which can be decoded again, keeps only its scaled copy.
    if (redecodable())
        picture_ = QImage();
    return {&scaled_, false};
}

const QImage& PictureCache::PictureAtOwnSize()
{
    // Decoded here, or earlier by the worker or by a reader of its pixels.
    image();
    return drawable();
}

void PictureCache::ReleaseScaled() { scaled_ = QImage(); }

void PictureCache::ReleaseDecoded()
{
    if (encoded_.isEmpty() || bitmap_ || job_.isValid())
        return;
    picture_ = QImage();
    scaled_ = QImage();
}

}  // namespace vcl
