// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps read from files (every file untrusted: its headers checked before Qt decodes it) and
// their pixels.
#include "Graphics.h"

#include "platform/Platform.h"
#include "qt/Bridge.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace vcl {

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
bool TBitmap::Empty() const { return image_->isNull(); }
const QImage& TBitmap::Image() const { return *image_; }
void TBitmap::SetImage(const QImage& image) { *image_ = image.convertToFormat(QImage::Format_RGB32); }

TColor TBitmap::Pixel(int x, int y) const
{
    if (!image_->valid(x, y))
        return clNone;
    return qt::fromQColor(image_->pixelColor(x, y));
}

namespace {

std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;  // little endian hosts only, as the file format
}
std::int32_t i32(const QByteArray& b, qsizetype at) { return static_cast<std::int32_t>(u32(b, at)); }
std::uint16_t u16(const QByteArray& b, qsizetype at)
{
    std::uint16_t v = 0;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}

[[noreturn]] void bad(const String& file, const String& why)
{
    throw Exception(file + ": not a valid Windows bitmap (" + why + ")");
}

}  // namespace

namespace {

// What the file's headers say, read before any decoder allocates.
struct BitmapHeader {
    std::uint32_t offBits = 0;
    std::uint32_t infoSize = 0;
    long long width = 0, height = 0;
    int planes = 0, bpp = 0;
    std::uint32_t compression = 0, coloursUsed = 0;
    long long rows() const { return height < 0 ? -height : height; }
    bool rle() const { return compression == 1 || compression == 2; }
};

// The file and info headers, the old 12-byte core one or any of the later ones; a short file or an
// unknown header stops here.
BitmapHeader readHeader(const QByteArray& data, const String& fileName)
{
    const qsizetype n = data.size();
    if (n < 26 || data[0] != 'B' || data[1] != 'M')
        bad(fileName, "no bitmap header");
    BitmapHeader h;
    h.offBits = u32(data, 10);
    h.infoSize = u32(data, 14);
    const std::uint32_t s = h.infoSize;
    if (s != 12 && s != 40 && s != 52 && s != 56 && s != 108 && s != 124)
        bad(fileName, "unknown header size");
    if (n < 14 + static_cast<qsizetype>(s))
        bad(fileName, "truncated header");
    if (s == 12) {
        h.width = u16(data, 18);
        h.height = u16(data, 20);
        h.planes = u16(data, 22);
        h.bpp = u16(data, 24);
    } else {
        h.width = i32(data, 18);
        h.height = i32(data, 22);
        h.planes = u16(data, 26);
        h.bpp = u16(data, 28);
        h.compression = u32(data, 30);
        h.coloursUsed = u32(data, 46);
    }
    return h;
}

// A hostile size, depth, compression, offset or palette, or pixels the file does not hold.
void checkHeader(const BitmapHeader& h, qsizetype n, const String& fileName)
{
    const long long rows = h.rows();
    if (h.width <= 0 || rows == 0)
        bad(fileName, "no pixels: the width or the height is 0 or negative");
    if (h.width > TBitmap::kMaxSide || rows > TBitmap::kMaxSide || h.width * rows > TBitmap::kMaxPixels)
        bad(fileName, "the picture is too large");
    if (h.planes != 1)
        bad(fileName, "bad plane count");
    const int bpp = h.bpp;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        bad(fileName, "unsupported colour depth");
    const std::uint32_t c = h.compression;
    if (c > 3 || (c == 1 && bpp != 8) || (c == 2 && bpp != 4) || (c == 3 && bpp != 16 && bpp != 32))
        bad(fileName, "unsupported compression");
    if (h.offBits < 14 + h.infoSize || h.offBits >= static_cast<std::uint32_t>(n))
        bad(fileName, "bad pixel offset");
    if (bpp <= 8 && h.coloursUsed > (1u << bpp))
        bad(fileName, "more palette colours than the depth can index");
    if (!h.rle()) {
        const long long stride = ((h.width * bpp + 31) / 32) * 4;
        if (static_cast<long long>(h.offBits) + stride * rows > n)
            bad(fileName, "truncated pixel data");
    }
}

// Qt's reader on checked bytes, held to the checked size.
QImage decodeBitmap(const QByteArray& data, const BitmapHeader& h, const String& fileName)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(static_cast<int>((TBitmap::kMaxPixels * 4) / (1024 * 1024)) + 1);
    QImage img = reader.read();
    if (img.isNull() || img.width() != h.width || img.height() != h.rows())
        bad(fileName, qt::us(reader.errorString()));
    return img;
}

}  // namespace

void TBitmap::LoadFromFile(const String& fileName)
{
    const QByteArray data = platform::readRegularFile(fileName, kMaxFileBytes);
    // Check the headers before any decoder allocates: a hostile size or a short file stops here.
    const BitmapHeader header = readHeader(data, fileName);
    checkHeader(header, data.size(), fileName);
    *image_ = decodeBitmap(data, header, fileName).convertToFormat(QImage::Format_RGB32);
}

}  // namespace vcl
