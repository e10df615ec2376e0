// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, push buttons, check boxes and memos.
#pragma once

#include "Controls.h"

namespace vcl {

class TLabel : public TControl {
public:
    static constexpr const char* VclClassName = "TLabel";
    explicit TLabel(TComponent* owner);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    // An opaque label fills its bounds with its own colour once one is set; until then, and
    // while transparent, the parent's background shows through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    void SetColor(TColor c) override;
    void Loaded() override;
    // Sized to its text, it stays as wide as the text when anchors would narrow it.
    int LeastWidth() const override;
    bool IsWindowText() const override { return true; }

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void AdjustSize();
    bool autoSize_ = true;
    bool transparent_ = false;
    bool ownColor_ = false;
};

// A text of a set size that only placement changes: wrapped at word boundaries within its width,
// leading blanks kept, what does not fit cut off at the bottom. AutoSize sizes it to one line.
class TStaticText : public TWinControl {
public:
    static constexpr const char* VclClassName = "TStaticText";
    explicit TStaticText(TComponent* owner);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    void Loaded() override;
    // The lines as they are laid out at the current width, each with its blanks.
    std::vector<String> WrappedLines() const;
    // How many of those lines are shown whole within the current height.
    int WholeLinesShown() const;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    bool IsWindowText() const override { return true; }

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    bool autoSize_ = true;
};

class TButton : public TWinControl {
public:
    static constexpr const char* VclClassName = "TButton";
    explicit TButton(TComponent* owner);

protected:
    void CaptionChanged() override;
};

// A two-state check box, the box on the left of its caption.
class TCheckBox : public TWinControl {
public:
    static constexpr const char* VclClassName = "TCheckBox";
    explicit TCheckBox(TComponent* owner);

    bool Checked() const;
    // A new value runs OnClick, as a click or the space bar does; the same value changes nothing.
    void SetChecked(bool c);
    void Loaded() override;

protected:
    void CaptionChanged() override;

private:
    bool loaded_ = false;
};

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
