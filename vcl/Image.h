// SPDX-License-Identifier: GPL-3.0-or-later
// Images: a control that shows a picture (a JPEG from the definition or a bitmap drawn on its
// canvas), stretched, centred or at its own size, and reports the pointer over it.
#pragma once

#include "Controls.h"
#include "Graphics.h"

class QByteArray;

namespace vcl {

class PictureCache;

namespace qt {
class ImageWidget;
}

class TImage : public TControl {
public:
    static constexpr const char* VclClassName = "TImage";
    explicit TImage(TComponent* owner);
    ~TImage() override;

    bool Stretch() const { return stretch_; }
    void SetStretch(bool s);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    bool Center() const { return center_; }
    void SetCenter(bool c);

    bool HasPicture() const;
    int PictureWidth() const;
    int PictureHeight() const;
    // The picture's colour at a point of the picture (clNone without a picture).
    TColor PicturePixel(int x, int y) const;
    // Loads a picture from encoded bytes; throws Exception if they do not decode.
    void LoadPicture(const std::string& bytes, const String& what);
    // The same for bytes that outlive the control (compiled into the program): kept, not copied,
    // so that a JPEG can be decoded again after its decoded copy has been let go.
    void LoadPictureInPlace(const char* bytes, size_t size, const String& what);
    // The decoded copy of a JPEG goes (and its scaled one): its window is hidden or covered and keeps
    // what was drawn. The next paint or read decodes it again. Bitmaps, drawn on, always stay.
    void ReleaseDecoded();
    void WindowCovered() override { ReleaseDecoded(); }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Graphic; }
    // The drawing surface; the first use gives the image a white bitmap of its own size.
    TCanvas* Canvas();
    // The bytes of pixels and encoded picture the control holds now, every copy counted.
    size_t HeldBytes() const;

private:
    friend class TCanvas;
    friend class qt::ImageWidget;
    PictureCache& Picture() const { return *picture_; }
    void PictureChanged();
    void UpdateOpacity();
    // About to be shown at its laid-out size: its picture is decoded and scaled in the background.
    void PrepareToShow();
    void Hidden();
    void LoadPictureBytes(QByteArray data, bool inPlace, const String& what);
    std::unique_ptr<PictureCache> picture_;
    TCanvas canvas_{this};
    bool stretch_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool center_ = false;
};

}  // namespace vcl
