// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a window's definition: creates its controls in definition order, sets their properties,
// binds the form's named members and handlers. Anything that does not fit throws Exception naming
// the window, the control and the property.
#include "Forms.h"
#include "qt/Bridge.h"
#include "qt/Definition.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <limits>
#include <set>

using namespace Qt::StringLiterals;

namespace vcl {

namespace definition {

namespace {

// A fault that already names its window, its definition, its control and its property.
class PlacedFault : public Exception {
public:
    using Exception::Exception;
};

}  // namespace

// Builds the place from the context as it stands at the throw, so callers set control and property
// before a step and clear them after it. With both set the message reads like "Main (main.json):
// Button1.Width: ..."; with no control it reads "Main (main.json): Color: ...".
void Context::fail(const String& what) const
{
    // The form has no name until LoadDefinition has read it from the root object; faults before
    // that show the class name instead.
    String where = form->Name().empty() ? form->ClassName() : form->Name();
    where += " (" + qt::us(file) + ")";
    if (!control.empty())
        where += ": " + control;
    if (!property.empty())
        where += (control.empty() ? ": " : ".") + property;
    throw PlacedFault(where + ": " + what);
}

// Reads a file of the definition set (a picture, a glyph) by its path inside the set.
ResourceBytes readResource(const QJsonValue& v, Context& cx)
{
    const String rel = toStr(v, cx);
    // Two dots are refused anywhere in the path, so a file called "a..b.png" is turned down as
    // well as "../b.png".
    if (rel.empty() || rel.find("..") != String::npos || rel.front() == '/')
        cx.fail("\"" + rel + "\" is not a path inside the definition set");
    const QString path = qt::qs(TApplication::DefinitionRoot() + "/" + rel);
    // A leading colon marks Qt's resource system. An uncompressed resource is wrapped where it
    // lies, without a copy, and returned with true; those bytes stay valid only while the resource
    // is registered. A compressed one goes on to QFile below, which unpacks it into a copy
    // returned with false.
    if (path.startsWith(u':')) {
        const QResource r(path);
        if (r.isValid() && r.compressionAlgorithm() == QResource::NoCompression && r.data())
            return {QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(r.size())),
                    true};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        cx.fail("\"" + rel + "\" cannot be read");
    return {f.readAll(), false};
}

// Looks the name up among the form's handlers and checks that the stored variant holds exactly Fn,
// so a mouse handler cannot be bound to a notify event. The result refers to the form's own entry,
// not to a copy; kind serves only the message.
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

// The template's body is in this source file, so other units can link only to the types
// instantiated here. A new event type used from another unit needs its own line.
template const TNotifyEvent& handlerFor<TNotifyEvent>(const QJsonValue&, Context&, const char*);
template const TMouseMoveEvent& handlerFor<TMouseMoveEvent>(const QJsonValue&, Context&, const char*);
template const TMouseEvent& handlerFor<TMouseEvent>(const QJsonValue&, Context&, const char*);
template const TCloseEvent& handlerFor<TCloseEvent>(const QJsonValue&, Context&, const char*);

}  // namespace definition

using namespace definition;

namespace {

// ---- TControl's and TForm's properties -----------------------------------------------------

void readAnchors(TComponent* c, const QJsonValue& v, Context& cx)
{
    if (!v.isArray())
        cx.fail("a list of anchors is expected");
    // Starts with no anchor set, so the list replaces the control's anchors instead of adding to
    // them: ["akLeft", "akRight"] drops akTop, and an empty list clears all four.
    TAnchors a{false, false, false, false};
    for (const QJsonValue& e : v.toArray()) {
        const String s = toStr(e, cx);
        if (s == "akLeft") a.akLeft = true;
        else if (s == "akTop") a.akTop = true;
        else if (s == "akRight") a.akRight = true;
        else if (s == "akBottom") a.akBottom = true;
        else cx.fail("unknown anchor \"" + s + "\"");
    }
    as<TControl>(c)->SetAnchors(a);
}

void readConstraints(TComponent* c, const QJsonValue& v, Context& cx)
{
    if (!v.isObject())
        cx.fail("an object with MinWidth and MinHeight is expected");
    // Starts from a fresh value, so a constraint the object leaves out gets the type's default,
    // not what the control had before.
    TSizeConstraints k;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == u"MinWidth") k.MinWidth = size()(*it, cx);
        else if (it.key() == u"MinHeight") k.MinHeight = size()(*it, cx);
        else cx.fail("unknown constraint " + qt::us(it.key()));
    }
    as<TControl>(c)->SetConstraints(k);
}

// A font is read over the parent's: what the definition leaves out is inherited.
void readFont(TComponent* c, const QJsonValue& v, Context& cx)
{
    auto* ctl = as<TControl>(c);
    // Needs the parent to be set already, which readControls does before it applies properties. A
    // form without a parent builds on its own current font.
    TFont base = ctl->Parent() ? ctl->Parent()->Font() : ctl->Font();
    ctl->SetFont(toFont(v, base, cx));
}

// Width and height arrive as separate properties but are set as a pair, so each reader passes the
// other dimension back as it currently stands.
void readClientWidth(TComponent* c, const QJsonValue& v, Context& cx)
{
    auto* f = as<TForm>(c);
    f->SetDesignedClientSize(size()(v, cx), f->ClientHeight());
}

void readClientHeight(TComponent* c, const QJsonValue& v, Context& cx)
{
    auto* f = as<TForm>(c);
    f->SetDesignedClientSize(f->ClientWidth(), size()(v, cx));
}

// An event property: the form's handler of that name, of the event's type.
template <class T, class Fn>
Property handler(const char* name, Fn T::*event, const char* kind)
{
    // The lambda goes into the class table and outlives this call, so it captures by value. Of
    // kind it keeps just the pointer, which therefore has to be a string literal or something that
    // lives as long.
    return custom(name, [event, kind](TComponent* c, const QJsonValue& v, Context& cx) {
        as<T>(c)->*event = handlerFor<Fn>(v, cx, kind);
    });
}

std::vector<Property> controlProperties()
{
    // The order of this list is the order in which applyProperties sets the values, whatever order
    // the definition uses. Position and size thus come before Align and Anchors, and Font before
    // ParentFont; moving an entry can change how a window loads.
    return {
        prop("Left", &TControl::SetLeft, position()),
        prop("Top", &TControl::SetTop, position()),
        prop("Width", &TControl::SetWidth, size()),
        prop("Height", &TControl::SetHeight, size()),
        prop("Align", &TControl::SetAlign,
             enumOf<TAlign>({{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                             {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}})),
        custom("Anchors", readAnchors),
        custom("Constraints", readConstraints),
        prop("Visible", &TControl::SetVisible, toBool),
        prop("Enabled", &TControl::SetEnabled, toBool),
        prop("Color", &TControl::SetColor, toColor),
        custom("Font", readFont),
        prop("ParentFont", &TControl::SetParentFont, toBool),
        prop("Caption", &TControl::SetCaption, toStr),
        prop("TabOrder", &TControl::SetTabOrder, intIn(-1, 9999)),
        prop("TabStop", &TControl::SetTabStop, toBool),
        prop("Cursor", &TControl::SetCursor,
             enumOf<TCursor>({{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint},
                              {"crIBeam", crIBeam}, {"crCross", crCross}})),
        prop("AccessibleName", &TControl::SetAccessibleName, toStr),
        prop("AccessibleDescription", &TControl::SetAccessibleDescription, toStr),
        prop("Tag", &TComponent::SetTag, intIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
        handler("OnClick", &TControl::OnClick, "a notify handler"),
        handler("OnMouseMove", &TControl::OnMouseMove, "a mouse-move handler"),
        handler("OnMouseDown", &TControl::OnMouseDown, "a mouse-button handler"),
        handler("OnMouseUp", &TControl::OnMouseUp, "a mouse-button handler"),
    };
}

std::vector<Property> formProperties()
{
    // Applied after all of TControl's properties, so a ClientWidth is set later than a Width given
    // in the same definition.
    return {
        custom("ClientWidth", readClientWidth),
        custom("ClientHeight", readClientHeight),
        prop("WindowState", &TForm::SetWindowState,
             enumOf<TWindowState>({{"wsNormal", wsNormal}, {"wsMaximized", wsMaximized}, {"wsMinimized", wsMinimized}})),
        prop("BorderStyle", &TForm::SetBorderStyle,
             enumOf<TFormBorderStyle>({{"bsSizeable", TFormBorderStyle::bsSizeable},
                                       {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin},
                                       {"bsToolWindow", TFormBorderStyle::bsToolWindow},
                                       {"bsDialog", TFormBorderStyle::bsDialog},
                                       {"bsSingle", TFormBorderStyle::bsSingle},
                                       {"bsNone", TFormBorderStyle::bsNone}})),
        prop("Position", &TForm::SetPosition,
             enumOf<TPosition>({{"poDesigned", TPosition::poDesigned},
                                {"poDefault", TPosition::poDefault},
                                {"poScreenCenter", TPosition::poScreenCenter},
                                {"poDesktopCenter", TPosition::poDesktopCenter},
                                {"poMainFormCenter", TPosition::poMainFormCenter}})),
        prop("Scaled", &TForm::SetScaled, toBool),
        handler("OnShow", &TForm::OnShow, "a notify handler"),
        handler("OnResize", &TForm::OnResize, "a notify handler"),
        handler("OnClose", &TForm::OnClose, "a close handler"),
    };
}

// Every class a definition may name: TControl's and TForm's properties here, each unit's own classes
// described by that unit.
ClassTable& classes()
{
    // Built on the first call and reused after that; the Property entries and base pointers handed
    // out from it refer into this one table.
    static ClassTable table;
    if (!table.empty())
        return table;
    // The form's entry keeps a pointer to this one while more classes are added, so the table must
    // not move its entries when it grows. Neither "#" entry is given a create function here, so
    // readControls refuses them as a control's class.
    ClassInfo& control = table[QStringLiteral("#TControl")];
    control.properties = controlProperties();
    ClassInfo& form = table[QStringLiteral("#TForm")];
    form.base = &control;
    form.properties = formProperties();
    describeStdCtrls(table);
    describeMemo(table);
    describeExtCtrls(table);
    describeButtons(table);
    return table;
}

// ---- Reading -------------------------------------------------------------------------------
bool reservedKey(const QString& key)
{
    // These keys describe structure and are read by LoadDefinition and readControls themselves;
    // without this test applyProperties would report them as unknown properties.
    return key == u"class" || key == u"name" || key == u"controls" || key == u"strings";
}

// Runs a step of reading; whatever it throws that does not yet say where (a decoder's, a
// control's own) is given the place the context names.
template <class F>
void placed(Context& cx, F&& step)
{
    try {
        step();
    } catch (const PlacedFault&) {
        // Caught ahead of the general case: a fault from a nested step already carries its place,
        // and passing it through fail again would put the place in twice.
        throw;
    } catch (const std::exception& e) {
        // The place is read from the context now, after the step has failed, so it names whatever
        // control and property the step was working on.
        cx.fail(e.what());
    }
}

// Searches the class itself and then its bases, and returns null if none of them describes the
// key.
const Property* findProperty(const ClassInfo* info, const QString& key)
{
    for (; info; info = info->base)
        for (const Property& p : info->properties)
            if (p.name == key)
                return &p;
    return nullptr;
}

// The class's properties in application order: the base class's first, each in described order.
void applyProperties(TComponent* c, const ClassInfo& info, const QJsonObject& o, Context& cx)
{
    // The first pass checks every key before anything is set, so a misspelt property is reported
    // before any value of this object has been applied.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (reservedKey(it.key()))
            continue;
        cx.property = qt::us(it.key());
        if (!findProperty(&info, it.key()))
            cx.fail("unknown property");
    }
    // The walk goes from the class up to its bases and inserts each at the front, which turns the
    // order round: for a form the chain becomes #TControl, #TForm.
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* i = &info; i; i = i->base)
        chain.insert(chain.begin(), i);
    for (const ClassInfo* i : chain)
        for (const Property& p : i->properties) {
            // Driven by the table, not by the object: each described property is looked up and
            // skipped if absent, leaving the control's default. A name described by both a class
            // and its base would be set twice, the base's way first.
            const auto it = o.constFind(p.name);
            if (it == o.constEnd())
                continue;
            cx.property = qt::us(p.name);
            placed(cx, [&] { p.set(c, *it, cx); });
        }
    // Otherwise a later fault that concerns no property would be blamed on the last one read.
    cx.property.clear();
}

// Reads depth first: a control is created, named, given its parent and its properties, and only
// then are its children read. The list of created controls therefore holds each parent ahead of
// its children, an order finishLoading relies on for its calls.
void readControls(TForm* form, TWinControl* parent, const QJsonValue& list, Context& cx,
                  std::vector<TComponent*>& created)
{
    // A missing key means no children. An explicit null is not undefined, so it fails the list
    // check below.
    if (list.isUndefined())
        return;
    if (!list.isArray())
        cx.fail("\"controls\" must be a list");
    auto& table = classes();
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject())
            cx.fail("a control must be an object");
        const QJsonObject o = entry.toObject();
        // toString gives an empty string for a missing or non-string value, so a name such as 5 is
        // reported as no name at all.
        const String name = qt::us(o.value(u"name").toString());
        cx.control = name.empty() ? String("(unnamed)") : name;
        if (name.empty())
            cx.fail("a control needs a name");
        // Looked up on the form, not on the parent: two controls in different panels cannot share
        // a name either.
        if (form->FindComponent(name))
            cx.fail("the name is used twice");
        const QString cls = o.value(u"class").toString();
        auto it = table.find(cls);
        // A missing class gives an empty key and ends here too, as does an entry that exists only
        // as a base and has nothing to create it.
        if (it == table.end() || !it->second.create)
            cx.fail("unknown class \"" + qt::us(cls) + "\"");
        // The form is the owner whatever the nesting; the parent, set below, decides only where a
        // control sits.
        TComponent* c = it->second.create(form);
        c->SetName(name);
        created.push_back(c);
        auto* ctl = dynamic_cast<TControl*>(c);
        if (ctl && !parent)
            cx.fail("a control needs a parent window");
        // Has to come before the properties, because readFont takes the parent's font as its base.
        // A component that is not a TControl has no parent and skips this.
        if (ctl)
            ctl->SetParent(parent);
        applyProperties(c, it->second, o, cx);
        if (o.contains(u"controls")) {
            auto* wc = dynamic_cast<TWinControl*>(c);
            if (!wc)
                cx.fail("a " + qt::us(cls) + " cannot hold controls");
            readControls(form, wc, o.value(u"controls"), cx, created);
            // The nested call clears the control's name when it ends, so it is put back for the
            // rest of this entry.
            cx.control = name;
        }
    }
    cx.control.clear();
}

// Works from the top down, since aligning a container can resize its children, and each of those
// must have its final size before it aligns its own.
void realignTree(TWinControl* w)
{
    w->Realign();
    for (int i = 0; i < w->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i)))
            realignTree(child);
}

// The definition's root object, read and parsed.
QJsonObject readRoot(const char* definition, Context& cx)
{
    QFile f(qt::qs(TApplication::DefinitionRoot() + "/" + definition + ".json"));
    if (!f.open(QIODevice::ReadOnly))
        cx.fail("the definition cannot be read");
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // The offset is the parser's position in the file's bytes, not a line number.
    if (err.error != QJsonParseError::NoError)
        cx.fail("malformed definition: " + qt::us(err.errorString()) + " at offset " + std::to_string(err.offset));
    if (!doc.isObject())
        cx.fail("malformed definition: an object is expected");
    return doc.object();
}

// The "strings" section: the window's texts by key.
void readStrings(const QJsonValue& strings, Context& cx, std::map<String, String>& out)
{
    if (strings.isUndefined())
        return;
    if (!strings.isObject())
        cx.fail("\"strings\" must be an object of texts");
    const QJsonObject so = strings.toObject();
    for (auto it = so.begin(); it != so.end(); ++it) {
        // Gives a bad text its own place in the message, such as "strings.Title", though it is no
        // property of the form.
        cx.property = "strings." + qt::us(it.key());
        out[qt::us(it.key())] = toStr(*it, cx);
    }
    cx.property.clear();
}

// Every named control is a member of the class, and every member has its control.
void bindMembers(TForm* form, const std::vector<MemberBinding>& members, const std::vector<TComponent*>& created,
                 Context& cx)
{
    // Checked in both directions: the first loop finds a control for each member and notes its
    // name, the second finds created controls that no member claimed.
    std::set<String> bound;
    for (const MemberBinding& m : members) {
        cx.control = m.name;
        TComponent* c = form->FindComponent(m.name);
        if (!c)
            cx.fail("the definition has no control for the member " + m.name);
        // The binding's assign checks the type as well as storing the pointer; false means the
        // control is of another class than the member.
        if (!m.assign(c))
            cx.fail("the control is not a " + String(m.className));
        bound.insert(m.name);
    }
    for (TComponent* c : created) {
        cx.control = c->Name();
        if (!bound.count(c->Name()))
            cx.fail("the class " + form->ClassName() + " has no member " + c->Name());
    }
    cx.control.clear();
}

// The whole tree read: the form and then each control told so, anchors recorded against the final
// designed sizes, the children aligned and the keyboard order set.
void finishLoading(TForm* form, const std::vector<TComponent*>& created, Context& cx)
{
    // The form is told first, then the controls in creation order, parents before children. An
    // exception from a control's own Loaded is given that control's name.
    placed(cx, [form] { form->Loaded(); });
    for (TComponent* c : created) {
        cx.control = c->Name();
        placed(cx, [c] { c->Loaded(); });
    }
    cx.control.clear();
    // Setting the same anchors again changes no value; the call is made so that they are recorded
    // anew, and it comes before realignTree can move or resize anything.
    for (TComponent* c : created)
        if (auto* ctl = dynamic_cast<TControl*>(c))
            ctl->SetAnchors(ctl->Anchors());
    realignTree(form);
    form->ApplyTabOrder();
}

}  // namespace

void TForm::DefinitionFault(const String& control, const String& property, const String& what) const
{
    // Lets the form report a fault in the loader's wording, using the definition name
    // LoadDefinition stored. The context wants a non-const form, but fail only reads from it.
    Context{const_cast<TForm*>(this), qt::qs(definition_ + ".json"), control, property}.fail(what);
}

void TForm::LoadDefinition(const char* definition, std::vector<MemberBinding> members,
                           std::vector<HandlerBinding> handlers)
{
    definition_ = definition;
    Context cx{this, QString::fromUtf8(definition) + u".json"_s, {}, {}};
    // Must precede the reading of properties: an event property looks its handler up by name at
    // once and fails if it is not registered. Of two bindings with one name the later wins.
    for (auto& h : handlers)
        handlers_[h.name] = std::move(h.handler);

    const QJsonObject root = readRoot(definition, cx);
    if (root.value(u"class").toString() != qt::qs(className_))
        cx.fail("the definition is of class \"" + qt::us(root.value(u"class").toString()) + "\", not " + className_);
    SetName(qt::us(root.value(u"name").toString()));
    if (Name().empty())
        cx.fail("the window needs a name");

    // Size the form before its children, so their anchors record the designed client size.
    applyProperties(this, classes().at(QStringLiteral("#TForm")), root, cx);
    // Applies only if neither client dimension was designed; then the size is worked out from the
    // outer bounds and never falls below zero. Bounds of 408 by 334 give 400 by 300.
    if (designedClient_.width <= 0 && designedClient_.height <= 0)
        designedClient_ = {std::max(0, bounds_.width - 8), std::max(0, bounds_.height - 34)};
    AskFrame();
    readStrings(root.value(u"strings"), cx, strings_);

    std::vector<TComponent*> created;
    readControls(this, this, root.value(u"controls"), cx, created);
    // Members are bound before finishLoading, so their pointers are already set when the form's
    // and the controls' Loaded run.
    bindMembers(this, members, created, cx);
    finishLoading(this, created, cx);
}

}  // namespace vcl
