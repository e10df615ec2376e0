// Labels and push buttons.
#pragma once

#include "Controls.h"

namespace vcl {

class TLabel : public TControl {
public:
    static constexpr const char* VclClassName = "TLabel";
    explicit TLabel(TComponent* owner);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    void Loaded() override;

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void AdjustSize();
    bool autoSize_ = true;
    bool transparent_ = false;
};

class TButton : public TWinControl {
public:
    static constexpr const char* VclClassName = "TButton";
    explicit TButton(TComponent* owner);

protected:
    void CaptionChanged() override;
};

}  // namespace vcl
