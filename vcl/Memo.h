// SPDX-License-Identifier: GPL-3.0-or-later
// The memo: a multi-line plain-text box, and its lines.
#pragma once

#include "Controls.h"

namespace vcl {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
constexpr TScrollStyle ssNone = TScrollStyle::ssNone, ssHorizontal = TScrollStyle::ssHorizontal,
                       ssVertical = TScrollStyle::ssVertical, ssBoth = TScrollStyle::ssBoth;
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
constexpr TAlignment taLeftJustify = TAlignment::taLeftJustify, taRightJustify = TAlignment::taRightJustify,
                     taCenter = TAlignment::taCenter;

class TMemo;

// The lines of a memo: a view on the text it shows now, typing included.
class TStrings {
public:
    explicit TStrings(TMemo* memo) : memo_(memo) {}
    int Count() const;
    String Strings(int i) const;
    String operator[](int i) const { return Strings(i); }
    // The lines joined by line feeds.
    String Text() const;
    void SetText(const String& text);
    void Assign(const std::vector<String>& lines);
    void Add(const String& line);
    void Clear();

private:
    std::vector<String> Split() const;
    TMemo* memo_;
};

// A multi-line plain-text box; its font colour colours the whole text.
class TMemo : public TWinControl {
public:
    static constexpr const char* VclClassName = "TMemo";
    explicit TMemo(TComponent* owner);

    TStrings* Lines() { return &lines_; }
    const TStrings* Lines() const { return &lines_; }
    String Text() const;
    void SetText(const String& text);

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool w);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

    // The pixel a scroll to `value` stops at: the top of a line, the next one down when moving
    // down and the one above when moving up, so the top line always stands whole.
    int WholeLineScroll(int value, bool down) const;

protected:
    void FontChanged() override;
    void ColorChanged() override;
    void BoundsChanged(bool sizeChanged) override;
    bool PaintsBackground() const override { return true; }

private:
    void ApplyAlignment();
    // Without a scroll bar nothing below the box can be reached: lines that would run past its
    // bottom are set closer, no closer than the letters' own height.
    void FitLines();
    void FitScrollRange();
    TStrings lines_{this};
    double linePitch_ = 0;  // 0: the font's own line spacing
    bool fitting_ = false;
    int lastScroll_ = 0;
    bool wordWrap_ = true;
    bool readOnly_ = false;
    TScrollStyle scrollBars_ = ssNone;
    TAlignment alignment_ = taLeftJustify;
};

}  // namespace vcl
