// What a control class needs to take part in window definitions. Private to vcl/.
#pragma once

#include "../Forms.h"
#include "Bridge.h"

#include <QJsonValue>
#include <QString>

#include <map>
#include <set>

namespace vcl::definition {

struct Context {
    TForm* form;
    QString file;         // the definition's name, for messages
    String control;       // the control being read
    String property;      // the property being read

    [[noreturn]] void fail(const String& what) const;
};

using Setter = std::function<void(TComponent*, const QJsonValue&, Context&)>;

struct ClassInfo {
    std::function<TComponent*(TForm*)> create;  // null: cannot be created from a definition
    std::map<QString, Setter> properties;
    const ClassInfo* base = nullptr;
};

using ClassTable = std::map<QString, ClassInfo>;

int toInt(const QJsonValue& v, Context& cx);
bool toBool(const QJsonValue& v, Context& cx);
String toStr(const QJsonValue& v, Context& cx);
TColor toColor(const QJsonValue& v, Context& cx);
TFont toFont(const QJsonValue& v, TFont font, Context& cx);
// Reads a file of the definition set (a picture, a glyph) by its path inside the set.
std::string readResource(const QJsonValue& v, Context& cx);

template <class E>
E toEnum(const QJsonValue& v, Context& cx, std::initializer_list<std::pair<const char*, E>> names)
{
    const String s = toStr(v, cx);
    for (const auto& [name, value] : names)
        if (s == name)
            return value;
    cx.fail("unknown value \"" + s + "\"");
}

template <class Fn>
const Fn& handlerFor(const QJsonValue& v, Context& cx, const char* kind)
{
    const String name = toStr(v, cx);
    const TEventHandler* h = cx.form->FindHandler(name);
    if (!h)
        cx.fail("the class " + cx.form->ClassName() + " has no handler " + name);
    if (!std::holds_alternative<Fn>(*h))
        cx.fail("the handler " + name + " is not " + kind);
    return std::get<Fn>(*h);
}

template <class T>
T* as(TComponent* c) { return static_cast<T*>(c); }

// Classes that live in their own units register here; the table's "#TControl" entry is their base.
void registerStdControls(ClassTable& table);

}  // namespace vcl::definition
