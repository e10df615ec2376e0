// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, static texts, push buttons and check boxes; the memo stands in Memo.h.
#pragma once

#include "Controls.h"
#include "Memo.h"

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

}  // namespace vcl
