// SPDX-License-Identifier: GPL-3.0-or-later
// Panels: a container with a border, bevels and a centred caption.
#pragma once

#include "Controls.h"

namespace vcl {

// Each border or bevel setter stores its value, calls Realign() and schedules a repaint; Frame()
// and the painting read the same fields, so the frame reported matches the one drawn.
enum class TBorderStyle { bsNone, bsSingle };
// bvSpace insets by the bevel width without drawing; bvNone takes no room.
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
    // Values below 1 become 1, so only bvNone removes a bevel.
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
    // Shared by both bevels: at 3, outer and inner together take 6 pixels a side.
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

}  // namespace vcl
