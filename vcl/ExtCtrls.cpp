#include "ExtCtrls.h"

#include "qt/Bridge.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace vcl {

// ---- TPanel -------------------------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new qt::PanelWidget(this))
{
}

geometry::Frame TPanel::Frame() const
{
    geometry::Frame f;
    f.singleBorder = borderStyle_ == TBorderStyle::bsSingle;
    f.bevelOuterWidth = bevelOuter_ == TBevelCut::bvNone ? 0 : bevelWidth_;
    f.bevelInnerWidth = bevelInner_ == TBevelCut::bvNone ? 0 : bevelWidth_;
    f.borderWidth = borderWidth_;
    return f;
}

void TPanel::SetBorderStyle(TBorderStyle b)
{
    borderStyle_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut b)
{
    bevelOuter_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelInner(TBevelCut b)
{
    bevelInner_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelWidth(int w)
{
    bevelWidth_ = std::max(1, w);
    Realign();
    Widget()->update();
}

void TPanel::SetBorderWidth(int w)
{
    borderWidth_ = std::max(0, w);
    Realign();
    Widget()->update();
}

void TPanel::CaptionChanged() { Widget()->update(); }

void TPanel::ColorChanged()
{
    TControl::ColorChanged();
}

// ---- TImage -------------------------------------------------------------------------------

namespace qt {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* image) : image_(image)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (image_->OnMouseMove) {
            const QPoint p = e->position().toPoint();
            const TShiftState s = shiftState(e->modifiers(), e->buttons());
            dispatch([&] { image_->OnMouseMove(image_, s, p.x(), p.y()); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override { press(e, true); }
    // The second press of a double click is no new click: one double click, one OnClick.
    void mouseDoubleClickEvent(QMouseEvent* e) override { press(e, false); }
    void press(QMouseEvent* e, bool armsClick)
    {
        if (e->button() == Qt::LeftButton)
            pressed_ = armsClick;
        if (image_->OnMouseDown) {
            const QPoint p = e->position().toPoint();
            const TShiftState s = shiftState(e->modifiers(), e->buttons());
            dispatch([&] { image_->OnMouseDown(image_, button(e->button()), s, p.x(), p.y()); });
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        // A click is the primary button pressed and released over the control.
        if (e->button() == Qt::LeftButton && pressed_) {
            pressed_ = false;
            if (rect().contains(p))
                image_->Click();
        }
        if (image_->OnMouseUp) {
            const TShiftState s = shiftState(e->modifiers(), e->buttons());
            dispatch([&] { image_->OnMouseUp(image_, button(e->button()), s, p.x(), p.y()); });
        }
    }

private:
    static TMouseButton button(Qt::MouseButton b)
    {
        return b == Qt::RightButton ? TMouseButton::mbRight : b == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                                    : TMouseButton::mbLeft;
    }
    TImage* image_;
    bool pressed_ = false;
};

}  // namespace qt

struct TImage::Impl {
    QImage picture;      // the picture as decoded or drawn
    bool bitmap = false; // a bitmap picture may be drawn on and drawn transparently
    QPixmap drawable;    // the picture as painted: with its transparent colour cleared when needed
    QPixmap scaled;      // drawable scaled to the control, rebuilt only when the size changes
    QSize scaledFor;
};

TImage::TImage(TComponent* owner) : TControl(owner, new qt::ImageWidget(this)), p_(std::make_unique<Impl>())
{
}

TImage::~TImage() = default;

void TImage::SetStretch(bool s)
{
    stretch_ = s;
    Widget()->update();
}

void TImage::SetTransparent(bool t)
{
    transparent_ = t;
    PictureChanged();
}

void TImage::SetAutoSize(bool a)
{
    autoSize_ = a;
    PictureChanged();
}

void TImage::SetCenter(bool c)
{
    center_ = c;
    Widget()->update();
}

bool TImage::HasPicture() const { return !p_->picture.isNull(); }
int TImage::PictureWidth() const { return p_->picture.width(); }
int TImage::PictureHeight() const { return p_->picture.height(); }

TColor TImage::PicturePixel(int x, int y) const
{
    if (!p_->picture.valid(x, y))
        return clNone;
    return qt::fromQColor(p_->picture.pixelColor(x, y));
}

void TImage::LoadPicture(const std::string& bytes, const String& what)
{
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(256);
    QImage img = reader.read();
    if (img.isNull())
        throw Exception(what + ": the picture does not decode (" + qt::us(reader.errorString()) + ")");
    p_->picture = img.convertToFormat(QImage::Format_RGB32);
    p_->bitmap = reader.format() == "bmp";
    PictureChanged();
}

TCanvas* TImage::Canvas()
{
    if (p_->picture.isNull()) {
        p_->picture = QImage(std::max(1, Width()), std::max(1, Height()), QImage::Format_RGB32);
        p_->picture.fill(Qt::white);
        p_->bitmap = true;
        PictureChanged();
    } else if (!p_->bitmap) {
        throw Exception(Name() + ": only a bitmap picture can be drawn on");
    }
    return &canvas_;
}

void TImage::PictureChanged()
{
    Impl& d = *p_;
    d.scaled = QPixmap();
    d.scaledFor = QSize();
    if (d.picture.isNull()) {
        d.drawable = QPixmap();
    } else if (transparent_ && d.bitmap) {
        // The colour of the bottom-left pixel is not drawn.
        d.drawable = QPixmap::fromImage(qt::withTransparentColor(d.picture, d.picture.pixel(0, d.picture.height() - 1)));
    } else {
        d.drawable = QPixmap::fromImage(d.picture);
    }
    if (autoSize_ && Align() == alNone && !d.picture.isNull())
        SetBounds(Left(), Top(), d.picture.width(), d.picture.height());
    Widget()->update();
}

namespace qt {

void ImageWidget::paintEvent(QPaintEvent*)
{
    TImage::Impl& d = *image_->Data();
    if (d.drawable.isNull())
        return;
    QPainter p(this);
    if (image_->Stretch()) {
        if (d.scaledFor != size()) {
            d.scaled = d.drawable.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            d.scaledFor = size();
        }
        p.drawPixmap(0, 0, d.scaled);
    } else if (image_->Center()) {
        p.drawPixmap((width() - d.drawable.width()) / 2, (height() - d.drawable.height()) / 2, d.drawable);
    } else {
        p.drawPixmap(0, 0, d.drawable);
    }
}

}  // namespace qt

void TCanvas::Draw(int x, int y, const TBitmap* bitmap)
{
    if (!bitmap || bitmap->Empty())
        return;
    TImage::Impl& d = *image_->Data();
    QImage src = bitmap->Image();
    if (bitmap->Transparent()) {
        const TColor tc = ColorToRGB(bitmap->TransparentColor());
        src = qt::withTransparentColor(src, qRgb(GetRValue(tc), GetGValue(tc), GetBValue(tc)));
    }
    {
        QPainter p(&d.picture);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(x, y, src);
    }
    image_->PictureChanged();
}

// ---- TTimer -------------------------------------------------------------------------------

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), d_(std::make_unique<Impl>())
{
    d_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] {
        if (OnTimer)
            qt::dispatch([this] { OnTimer(this); });
    });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool e)
{
    if (enabled_ == e)
        return;
    enabled_ = e;
    Update();
}

void TTimer::SetInterval(unsigned ms)
{
    if (interval_ == ms)
        return;
    interval_ = ms;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent e)
{
    OnTimer = std::move(e);
    Update();
}

bool TTimer::Running() const { return d_->timer.isActive(); }

void TTimer::Update()
{
    d_->timer.stop();
    // A timer ticks only while enabled, with an interval and a handler; a change starts a new period.
    if (loaded_ && enabled_ && interval_ > 0 && OnTimer)
        d_->timer.start(static_cast<int>(interval_));
}

void TTimer::Loaded()
{
    loaded_ = true;
    Update();
}

}  // namespace vcl
