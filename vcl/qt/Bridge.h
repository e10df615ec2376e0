// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's side of Qt: conversions and the widgets behind the controls. Private to vcl/.
#pragma once

#include "../Dispatch.h"
#include "../System.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QStyle;
#include <optional>

namespace vcl {
class TControl;
class TForm;
}  // namespace vcl

namespace vcl::qt {

inline QString qs(const String& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline String us(const QString& s) { const QByteArray b = s.toUtf8(); return String(b.constData(), static_cast<size_t>(b.size())); }

QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);
// The fonts of free desktops for the designed font families (see platform::fontFamily).
QString mapFontFamily(const String& family);
QFont toQFont(const TFont& f);
TShiftState shiftState(Qt::KeyboardModifiers m, Qt::MouseButtons b);

// Turns the pixels of one colour fully transparent.
QImage withTransparentColor(const QImage& image, QRgb transparent);

// The application's style: the base style with the keyboard focus outlined in a dark ring.
void installFocusOutline(QStyle* base);

// The control behind a widget (null: none), for what is asked of the widget from outside.
inline const char* const kControlProperty = "_vcl_control";
inline void bindControl(QWidget* w, TControl* c)
{
    w->setProperty(kControlProperty, c ? QVariant::fromValue(static_cast<void*>(c)) : QVariant());
}
inline TControl* controlOf(const QObject* o)
{
    if (!o)
        return nullptr;
    const QVariant v = o->property(kControlProperty);
    return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}
// Tells assistive technology of a control as its definition is read (null: nothing does). The
// accessibility unit stands above the controls and sets it (see InstallAccessibility).
using AccessibleRegistration = void (*)(TControl*);
void setAccessibleRegistration(AccessibleRegistration registration);

// A form's pixels against Qt's logical ones, by the form's logical pixels per pixel (see
// TForm::LogicalPerPixel): the one rounding each way.
inline int toLogical(double v, double logicalPerPixel) { return qRound(v * logicalPerPixel); }
inline int fromLogical(double v, double logicalPerPixel) { return qRound(v / logicalPerPixel); }
}  // namespace vcl::qt
