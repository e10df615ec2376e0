// SPDX-License-Identifier: GPL-3.0-or-later
// The picture behind an image control and every copy of it: the encoded bytes, the decoded
// pixels, a transparent bitmap's keyed copy and the copy scaled to the device pixels it is
// stretched over. One copy at a time; a JPEG is decoded (and scaled) ahead on a worker while its
// window comes up, and decoded again after its copy has gone. Private to the framework.
#pragma once

#include "System.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QImage>
#include <QSize>

namespace vcl {

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Encoded bytes: a JPEG is checked and kept encoded, a bitmap or PNG decoded now. Throws
    // Exception naming `what` if they do not decode. In place: the bytes outlive the cache.
    void Load(QByteArray data, bool inPlace, const String& what);

    bool HasPicture() const;
    QSize Size() const;
    // A bitmap may be drawn on and drawn transparently; a JPEG may not.
    bool IsBitmap() const { return bitmap_; }
    // The colour at a point of the picture (invalid outside it or without one).
    QColor PixelAt(int x, int y);
    // The bytes of pixels and encoded picture held now, every copy counted.
    size_t HeldBytes() const;

    enum class Canvas { Ready, Blank, NotABitmap };
    // Makes the picture ready to be drawn on: Blank when there was none and a white one of the
    // given size was made; NotABitmap (and nothing changes) for a JPEG.
    Canvas OpenCanvas(QSize blank);
    void DrawOn(int x, int y, const QImage& source);
    // The picture or its transparency changed: the scaled copy goes, the keyed one is made anew
    // (the colour of the bottom-left pixel is not drawn).
    void PictureChanged(bool transparent);

    // About to be shown, stretched over a device size (invalid: at its own size); covered: under
    // an opaque sibling, so decoded ready to be uncovered but not scaled ahead.
    void PrepareToShow(QSize stretchedTo, bool covered);

    struct Shown {
        const QImage* image = nullptr;  // null: nothing to draw
        bool smooth = false;            // filtered: not drawn pixel for pixel
    };
    // What to draw stretched over a device size. A single paint at a size scales from the picture;
    // a second one at the same size keeps a scaled copy and lets the decoded one go.
    Shown PictureForDeviceSize(QSize device);
    // What to draw at the picture's own size (null: nothing).
    const QImage& PictureAtOwnSize();

    void ReleaseScaled();
    // A JPEG's decoded copy (and its scaled one) goes; bitmaps, drawn on, always stay.
    void ReleaseDecoded();

private:
    // A decoding (and scaling) on the worker; the first use waits for it.
    struct Prepared {
        QImage picture;
        QImage scaled;
    };

    bool pending() const { return picture_.isNull() && !encoded_.isEmpty(); }
    bool redecodable() const { return !encoded_.isEmpty() && !bitmap_; }
    const QImage& drawable() const { return keyed_.isNull() ? picture_ : keyed_; }
    void restorePicture();
    void prepare(QSize scaleTo);
    const QImage& image();
    void takeJob();
    void loadJpeg(const QByteArray& data, bool inPlace, QSize size);

    QImage picture_;      // the picture as decoded or drawn
    bool bitmap_ = false;
    QImage keyed_;        // a transparent bitmap with its transparent colour cleared, held alone
                          // (the picture comes back from it where it is drawn on)
    QRgb key_ = 0;        // the transparent colour the keyed copy cleared
    QImage scaled_;       // the picture at the device pixels of its stretched control
    QByteArray encoded_;  // a JPEG as loaded, kept to decode again
    bool encodedInPlace_ = false;  // the bytes lie in the program, not in a copy of ours
    QSize encodedSize_;
    QSize paintedAt_;     // the device size of the last paint that scaled from the picture
    QFuture<Prepared> job_;
};

}  // namespace vcl
