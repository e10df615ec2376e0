// SPDX-License-Identifier: GPL-3.0-or-later
// Panels, images and timers.
#pragma once

#include "Controls.h"
#include "Graphics.h"

class QByteArray;

namespace vcl {

namespace qt {
class ImageWidget;
}

enum class TBorderStyle { bsNone, bsSingle };
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    static constexpr const char* VclClassName = "TPanel";
    explicit TPanel(TComponent* owner);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    geometry::Frame Frame() const override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Pane; }

protected:
    void CaptionChanged() override;
    void ColorChanged() override;
    bool PaintsBackground() const override { return true; }

private:
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

// A picture control: a JPEG from the definition or a bitmap drawn on its canvas.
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

    struct Impl;
    Impl* Data() const { return p_.get(); }

private:
    friend class TCanvas;
    friend class qt::ImageWidget;
    void PictureChanged();
    void UpdateOpacity();
    // About to be shown at its laid-out size: its picture is decoded and scaled in the background.
    void PrepareToShow();
    void ReleaseScaled();
    void LoadPictureBytes(QByteArray data, bool inPlace, const String& what);
    std::unique_ptr<Impl> p_;
    TCanvas canvas_{this};
    bool stretch_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool center_ = false;
};

class TTimer : public TComponent {
public:
    static constexpr const char* VclClassName = "TTimer";
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Setting the value it has changes nothing; a change restarts the timer.
    void SetEnabled(bool e);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    TNotifyEvent OnTimer;
    void SetOnTimer(TNotifyEvent e);
    bool Running() const;
    void Loaded() override;

private:
    void Update();
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
    bool loaded_ = false;
};

}  // namespace vcl
