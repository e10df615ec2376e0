// SPDX-License-Identifier: GPL-3.0-or-later
// What a control class needs to take part in window definitions. Private to vcl/.
//
// Each framework unit describes its own classes beside them: how to create one, and its
// properties, one typed line each (name, setter, converter). The loader walks a definition and
// holds no class's properties but TControl's and TForm's.
//
// Order: a control's properties are applied in the order its class describes them, the base
// class's first, whatever order the definition's keys stand in. Before any is applied, every key
// is checked against the class, so a definition with an unknown property changes nothing.
//
// Ranges: every integer property has one, and a value outside it is refused with the loader's
// message naming window, control and property:
//   positions (Left, Top)                     -8192 … 8192
//   sizes (Width, Height, ClientWidth/Height) 0 … 8192
//   minimum sizes (Constraints)               0 … 8192
//   bevel width                               1 … 32
//   border width                              0 … 32
//   font height (negative: character height)  -256 … 256
//   tab order                                 -1 … 9999
//   timer interval (ms)                       0 … 86400000 (a day)
//   glyph cells                               1 … 4
#pragma once

#include "../System.h"
#include "Bridge.h"

#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace vcl {
class TForm;
}  // namespace vcl

namespace vcl::definition {

struct Context {
    TForm* form;
    QString file;         // the definition's name, for messages
    String control;       // the control being read
    String property;      // the property being read

    [[noreturn]] void fail(const String& what) const;
};

using Setter = std::function<void(TComponent*, const QJsonValue&, Context&)>;

struct Property {
    QString name;
    Setter set;
};

struct ClassInfo {
    std::function<TComponent*(TComponent* owner)> create;  // null: cannot be created from a definition
    std::vector<Property> properties;           // in the order they are applied
    const ClassInfo* base = nullptr;
};

using ClassTable = std::map<QString, ClassInfo>;

// The limits of integer properties.
constexpr int kMaxPosition = 8192;
constexpr int kMaxSize = 8192;

// Converters: a JSON value to the setter's type, or the loader's message.
int toInt(const QJsonValue& v, Context& cx);
bool toBool(const QJsonValue& v, Context& cx);
String toStr(const QJsonValue& v, Context& cx);
TColor toColor(const QJsonValue& v, Context& cx);
TFont toFont(const QJsonValue& v, TFont font, Context& cx);
// Reads a file of the definition set (a picture, a glyph) by its path inside the set.
// The bytes of a file of the definition set. Compiled into the program and stored as they are,
// they are not copied: the bytes point into the program (`compiledIn`).
struct ResourceBytes {
    QByteArray bytes;
    bool compiledIn = false;
};
ResourceBytes readResource(const QJsonValue& v, Context& cx);

// An integer within [lo, hi].
inline auto intIn(int lo, int hi)
{
    return [lo, hi](const QJsonValue& v, Context& cx) {
        const int i = toInt(v, cx);
        if (i < lo || i > hi)
            cx.fail(std::to_string(i) + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
        return i;
    };
}
inline auto position() { return intIn(-kMaxPosition, kMaxPosition); }
inline auto size() { return intIn(0, kMaxSize); }

// One of the named values of an enumeration.
template <class E>
auto enumOf(std::initializer_list<std::pair<const char*, E>> names)
{
    std::vector<std::pair<const char*, E>> list(names);
    return [list](const QJsonValue& v, Context& cx) {
        const String s = toStr(v, cx);
        for (const auto& [name, value] : list)
            if (s == name)
                return value;
        cx.fail("unknown value \"" + s + "\"");
    };
}

template <class E>
E toEnum(const QJsonValue& v, Context& cx, std::initializer_list<std::pair<const char*, E>> names)
{
    return enumOf<E>(names)(v, cx);
}

template <class T>
T* as(TComponent* c) { return static_cast<T*>(c); }

// A property as one line: its name, the class's setter and the converter of its value.
template <class T, class V, class Conv>
Property prop(const char* name, void (T::*setter)(V), Conv conv)
{
    return {QString::fromLatin1(name),
            [setter, conv](TComponent* c, const QJsonValue& v, Context& cx) { (as<T>(c)->*setter)(conv(v, cx)); }};
}

// A property whose reading needs more than a converter.
inline Property custom(const char* name, Setter set) { return {QString::fromLatin1(name), std::move(set)}; }

// The form's handler the value names, of the event type Fn (TNotifyEvent, TMouseMoveEvent,
// TMouseEvent, TCloseEvent); `kind` says that type in the loader's message.
template <class Fn>
const Fn& handlerFor(const QJsonValue& v, Context& cx, const char* kind);
extern template const TNotifyEvent& handlerFor<TNotifyEvent>(const QJsonValue&, Context&, const char*);
extern template const TMouseMoveEvent& handlerFor<TMouseMoveEvent>(const QJsonValue&, Context&, const char*);
extern template const TMouseEvent& handlerFor<TMouseEvent>(const QJsonValue&, Context&, const char*);
extern template const TCloseEvent& handlerFor<TCloseEvent>(const QJsonValue&, Context&, const char*);

// A class that can be created from a definition, on the table's control class.
template <class T>
ClassInfo& describe(ClassTable& table, std::vector<Property> properties)
{
    ClassInfo& info = table[QString::fromLatin1(T::VclClassName)];
    info.base = &table.at(QStringLiteral("#TControl"));
    info.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    info.properties = std::move(properties);
    return info;
}

// Each unit describes its own classes.
void describeStdCtrls(ClassTable& table);
void describeMemo(ClassTable& table);
void describeExtCtrls(ClassTable& table);
void describeButtons(ClassTable& table);

}  // namespace vcl::definition
