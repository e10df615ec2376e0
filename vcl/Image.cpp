// SPDX-License-Identifier: GPL-3.0-or-later
// Images as controls: the widget that paints the picture and reports the pointer, and the canvas
// that draws bitmaps on it. The picture and its copies are the picture cache's.
#include "Image.h"

#include "PictureCache.h"
#include "qt/Bridge.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vcl {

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
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (image_->OnMouseMove) {
            const QPoint p = pixelsAt(e);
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
            const QPoint p = pixelsAt(e);
            const TShiftState s = shiftState(e->modifiers(), e->buttons());
            dispatch([&] { image_->OnMouseDown(image_, button(e->button()), s, p.x(), p.y()); });
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A click is the primary button pressed and released over the control.
        if (e->button() == Qt::LeftButton && pressed_) {
            pressed_ = false;
            if (rect().contains(e->position().toPoint()))
                image_->Click();
        }
        if (image_->OnMouseUp) {
            const QPoint p = pixelsAt(e);
            const TShiftState s = shiftState(e->modifiers(), e->buttons());
            dispatch([&] { image_->OnMouseUp(image_, button(e->button()), s, p.x(), p.y()); });
        }
    }

private:
    // The pointer in the form's pixels, as the handlers read it.
    QPoint pixelsAt(const QMouseEvent* e) const
    {
        const double f = image_->LogicalPerPixel();
        return {fromLogical(e->position().x(), f), fromLogical(e->position().y(), f)};
    }
    static TMouseButton button(Qt::MouseButton b)
    {
        return b == Qt::RightButton ? TMouseButton::mbRight : b == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                                    : TMouseButton::mbLeft;
    }
    TImage* image_;
    bool pressed_ = false;
};

}  // namespace qt

namespace {

// Whether a sibling stacked above, shown and opaque, covers the whole widget: it is never painted.
bool coveredBySibling(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();  // bottom to top
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i > 0 && i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (s && !s->isHidden() && !s->isWindow() &&
            (s->testAttribute(Qt::WA_OpaquePaintEvent) || s->autoFillBackground()) &&
            s->geometry().contains(w->geometry()))
            return true;
    }
    return false;
}

// The device pixels a widget covers: what a stretched picture is scaled to.
QSize deviceSize(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    return QSize(qRound(w->width() * dpr), qRound(w->height() * dpr));
}

}  // namespace

TImage::TImage(TComponent* owner)
    : TControl(owner, new qt::ImageWidget(this)), picture_(std::make_unique<PictureCache>())
{
}

TImage::~TImage() = default;

void TImage::SetStretch(bool s)
{
    stretch_ = s;
    UpdateOpacity();
    Widget()->update();
}

void TImage::UpdateOpacity()
{
    // A stretched opaque picture covers the control: what lies beneath need not be painted.
    const bool opaque = stretch_ && HasPicture() && !(transparent_ && picture_->IsBitmap());
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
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

bool TImage::HasPicture() const { return picture_->HasPicture(); }
int TImage::PictureWidth() const { return picture_->Size().width(); }
int TImage::PictureHeight() const { return picture_->Size().height(); }

TColor TImage::PicturePixel(int x, int y) const
{
    const QColor c = picture_->PixelAt(x, y);
    return c.isValid() ? qt::fromQColor(c) : clNone;
}

void TImage::LoadPicture(const std::string& bytes, const String& what)
{
    LoadPictureBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), false, what);
}

void TImage::LoadPictureInPlace(const char* bytes, size_t size, const String& what)
{
    LoadPictureBytes(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)), true, what);
}

void TImage::LoadPictureBytes(QByteArray data, bool inPlace, const String& what)
{
    picture_->Load(std::move(data), inPlace, what);
    PictureChanged();
}

void TImage::ReleaseDecoded() { picture_->ReleaseDecoded(); }

size_t TImage::HeldBytes() const { return picture_->HeldBytes(); }

TCanvas* TImage::Canvas()
{
    switch (picture_->OpenCanvas(QSize(std::max(1, Width()), std::max(1, Height())))) {
    case PictureCache::Canvas::NotABitmap:
        throw Exception(Name() + ": only a bitmap picture can be drawn on");
    case PictureCache::Canvas::Blank:
        PictureChanged();
        break;
    case PictureCache::Canvas::Ready:
        break;
    }
    return &canvas_;
}

void TImage::PictureChanged()
{
    picture_->PictureChanged(transparent_);
    if (autoSize_ && Align() == alNone && HasPicture())
        SetBounds(Left(), Top(), PictureWidth(), PictureHeight());
    UpdateOpacity();
    Widget()->update();
}

void TImage::PrepareToShow()
{
    picture_->PrepareToShow(stretch_ ? deviceSize(Widget()) : QSize(), coveredBySibling(Widget()));
}

void TImage::Hidden()
{
    picture_->ReleaseScaled();
    ReleaseDecoded();
}

namespace qt {

void ImageWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Laid out for the window about to appear: decode and scale now, off this thread.
    image_->PrepareToShow();
}

void ImageWidget::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    image_->Hidden();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    PictureCache& picture = image_->Picture();
    const qreal dpr = devicePixelRatioF();
    if (image_->Stretch()) {
        // From the picture's own pixels straight to the device's, scaled once.
        const QSize dev = deviceSize(this);
        const PictureCache::Shown shown = picture.PictureForDeviceSize(dev);
        if (!shown.image)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, shown.smooth);
        p.drawImage(QRectF(0, 0, dev.width() / dpr, dev.height() / dpr), *shown.image);
        return;
    }
    const QImage& src = picture.PictureAtOwnSize();
    if (src.isNull())
        return;
    QPainter p(this);
    // At its own size in the form's pixels: on a high-density screen a scaled form's picture is
    // spread over the device's pixels smoothly; a form that is not scaled draws it pixel for pixel.
    const double f = image_->LogicalPerPixel();
    const QSizeF size = QSizeF(src.size()) * f;
    p.setRenderHint(QPainter::SmoothPixmapTransform, !qFuzzyCompare(dpr * f, 1.0));
    const QPointF at = image_->Center() ? QPointF(std::trunc((width() - size.width()) / 2),
                                                  std::trunc((height() - size.height()) / 2))
                                        : QPointF();
    p.drawImage(QRectF(at, size), src);
}

}  // namespace qt

void TCanvas::Draw(int x, int y, const TBitmap* bitmap)
{
    if (!bitmap || bitmap->Empty())
        return;
    QImage src = bitmap->Image();
    if (bitmap->Transparent()) {
        const TColor tc = ColorToRGB(bitmap->TransparentColor());
        src = qt::withTransparentColor(src, qRgb(GetRValue(tc), GetGValue(tc), GetBValue(tc)));
    }
    image_->Picture().DrawOn(x, y, src);
    image_->PictureChanged();
}

}  // namespace vcl
