// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's side of Qt: conversions and the widgets behind the controls. Private to vcl/.
#pragma once

#include "../Controls.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QPointer>
#include <QWidget>

class QStyle;
#include <optional>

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
void bindControl(QWidget* w, TControl* c);
TControl* controlOf(const QObject* o);
// Assistive technology: the interface of a control whose widget the framework draws itself.
void registerAccessible(TControl* c);
// Tells assistive technology that a control's parts have changed.
void accessiblePartsChanged(QWidget* w);
// What a screen reader hears of a window as it comes to the front.
String WindowDescription(const TForm* form);
// Part i of the control behind w took the keyboard focus: a screen reader hears its name.
void accessiblePartFocused(QWidget* w, int i);

// A form's pixels against Qt's logical ones, by the form's logical pixels per pixel (see
// TForm::LogicalPerPixel): the one rounding each way.
inline int toLogical(double v, double logicalPerPixel) { return qRound(v * logicalPerPixel); }
inline int fromLogical(double v, double logicalPerPixel) { return qRound(v / logicalPerPixel); }
// The logical pixels per pixel of the form a control lives on (1 while it is on none).
double logicalPerPixel(const TControl* c);

// Runs a handler through the application's guarded place.
void dispatch(const std::function<void()>& fn);

}  // namespace vcl::qt
