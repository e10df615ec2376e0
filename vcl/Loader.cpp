// Reads a window's definition: creates its controls in definition order, sets their properties,
// binds the form's named members and handlers. Anything that does not fit throws Exception naming
// the window, the control and the property.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "qt/Bridge.h"
#include "qt/Definition.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace vcl {

namespace definition {

void Context::fail(const String& what) const
{
    String where = form->Name().empty() ? form->ClassName() : form->Name();
    where += " (" + qt::us(file) + ")";
    if (!control.empty())
        where += ": " + control;
    if (!property.empty())
        where += (control.empty() ? ": " : ".") + property;
    throw Exception(where + ": " + what);
}

int toInt(const QJsonValue& v, Context& cx)
{
    if (!v.isDouble() || v.toDouble() != static_cast<double>(static_cast<long long>(v.toDouble())))
        cx.fail("an integer is expected");
    return static_cast<int>(v.toDouble());
}

bool toBool(const QJsonValue& v, Context& cx)
{
    if (!v.isBool())
        cx.fail("true or false is expected");
    return v.toBool();
}

String toStr(const QJsonValue& v, Context& cx)
{
    if (!v.isString())
        cx.fail("a text is expected");
    return qt::us(v.toString());
}

TColor toColor(const QJsonValue& v, Context& cx)
{
    if (v.isDouble())
        return toInt(v, cx);
    static const std::map<String, TColor> names = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clWindow", clWindow}, {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clBtnText", clBtnText}, {"clBtnHighlight", clBtnHighlight}};
    const String s = toStr(v, cx);
    auto it = names.find(s);
    if (it == names.end())
        cx.fail("unknown colour \"" + s + "\"");
    return it->second;
}

TFont toFont(const QJsonValue& v, TFont font, Context& cx)
{
    if (!v.isObject())
        cx.fail("a font object is expected");
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const String outer = cx.property;
        cx.property = outer + "." + qt::us(k);
        if (k == u"Name")
            font.Name = toStr(*it, cx);
        else if (k == u"Height")
            font.Height = toInt(*it, cx);
        else if (k == u"Color")
            font.Color = toColor(*it, cx);
        else if (k == u"Charset")
            font.Charset = toEnum<TFontCharset>(*it, cx, {{"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                                          {"ANSI_CHARSET", ANSI_CHARSET},
                                                          {"RUSSIAN_CHARSET", RUSSIAN_CHARSET}});
        else if (k == u"Style") {
            if (!it->isArray())
                cx.fail("a list of styles is expected");
            font.Bold = font.Italic = font.Underline = font.StrikeOut = false;
            for (const QJsonValue& s : it->toArray()) {
                switch (toEnum<TFontStyle>(s, cx, {{"fsBold", TFontStyle::fsBold}, {"fsItalic", TFontStyle::fsItalic},
                                                   {"fsUnderline", TFontStyle::fsUnderline},
                                                   {"fsStrikeOut", TFontStyle::fsStrikeOut}})) {
                case TFontStyle::fsBold: font.Bold = true; break;
                case TFontStyle::fsItalic: font.Italic = true; break;
                case TFontStyle::fsUnderline: font.Underline = true; break;
                case TFontStyle::fsStrikeOut: font.StrikeOut = true; break;
                }
            }
        } else
            cx.fail("unknown font property");
        cx.property = outer;
    }
    return font;
}

// Reads a file of the definition set (a picture, a glyph) by its path inside the set.
std::string readResource(const QJsonValue& v, Context& cx)
{
    const String rel = toStr(v, cx);
    if (rel.empty() || rel.find("..") != String::npos || rel.front() == '/')
        cx.fail("\"" + rel + "\" is not a path inside the definition set");
    QFile f(qt::qs(TApplication::DefinitionRoot() + "/" + rel));
    if (!f.open(QIODevice::ReadOnly))
        cx.fail("\"" + rel + "\" cannot be read");
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace definition

using namespace definition;

namespace {

ClassTable& classes()
{
    static ClassTable table;
    if (!table.empty())
        return table;

    ClassInfo& control = table[QStringLiteral("#TControl")];
    control.properties = {
        {u"Left"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetLeft(toInt(v, cx)); }},
        {u"Top"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetTop(toInt(v, cx)); }},
        {u"Width"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetWidth(toInt(v, cx)); }},
        {u"Height"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetHeight(toInt(v, cx)); }},
        {u"Align"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TControl>(c)->SetAlign(toEnum<TAlign>(v, cx, {{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                                                              {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}}));
         }},
        {u"Anchors"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             if (!v.isArray())
                 cx.fail("a list of anchors is expected");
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
         }},
        {u"Visible"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetVisible(toBool(v, cx)); }},
        {u"Enabled"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetEnabled(toBool(v, cx)); }},
        {u"Caption"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetCaption(toStr(v, cx)); }},
        {u"Color"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetColor(toColor(v, cx)); }},
        {u"Font"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             auto* ctl = as<TControl>(c);
             TFont base = ctl->Parent() ? ctl->Parent()->Font() : ctl->Font();
             ctl->SetFont(toFont(v, base, cx));
         }},
        {u"ParentFont"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetParentFont(toBool(v, cx)); }},
        {u"TabOrder"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetTabOrder(toInt(v, cx)); }},
        {u"TabStop"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TControl>(c)->SetTabStop(toBool(v, cx)); }},
        {u"Constraints"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             if (!v.isObject())
                 cx.fail("an object with MinWidth and MinHeight is expected");
             TSizeConstraints k;
             const QJsonObject o = v.toObject();
             for (auto it = o.begin(); it != o.end(); ++it) {
                 if (it.key() == u"MinWidth") k.MinWidth = toInt(*it, cx);
                 else if (it.key() == u"MinHeight") k.MinHeight = toInt(*it, cx);
                 else cx.fail("unknown constraint " + qt::us(it.key()));
             }
             as<TControl>(c)->SetConstraints(k);
         }},
        {u"OnClick"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TControl>(c)->OnClick = handlerFor<TNotifyEvent>(v, cx, "a notify handler");
         }},
        {u"OnMouseMove"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TControl>(c)->OnMouseMove = handlerFor<TMouseMoveEvent>(v, cx, "a mouse-move handler");
         }},
        {u"OnMouseDown"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TControl>(c)->OnMouseDown = handlerFor<TMouseEvent>(v, cx, "a mouse-button handler");
         }},
        {u"OnMouseUp"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TControl>(c)->OnMouseUp = handlerFor<TMouseEvent>(v, cx, "a mouse-button handler");
         }},
    };

    ClassInfo& form = table[QStringLiteral("#TForm")];
    form.base = &control;
    form.properties = {
        {u"ClientWidth"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             auto* f = as<TForm>(c);
             f->SetDesignedClientSize(toInt(v, cx), f->ClientHeight());
         }},
        {u"ClientHeight"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             auto* f = as<TForm>(c);
             f->SetDesignedClientSize(f->ClientWidth(), toInt(v, cx));
         }},
        {u"WindowState"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->SetWindowState(toEnum<TWindowState>(v, cx, {{"wsNormal", wsNormal}, {"wsMaximized", wsMaximized},
                                                                       {"wsMinimized", wsMinimized}}));
         }},
        {u"BorderStyle"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->SetBorderStyle(toEnum<TFormBorderStyle>(v, cx, {{"bsSizeable", TFormBorderStyle::bsSizeable},
                                                                           {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin},
                                                                           {"bsToolWindow", TFormBorderStyle::bsToolWindow},
                                                                           {"bsDialog", TFormBorderStyle::bsDialog},
                                                                           {"bsSingle", TFormBorderStyle::bsSingle},
                                                                           {"bsNone", TFormBorderStyle::bsNone}}));
         }},
        {u"Position"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->SetPosition(toEnum<TPosition>(v, cx, {{"poDesigned", TPosition::poDesigned},
                                                                 {"poDefault", TPosition::poDefault},
                                                                 {"poScreenCenter", TPosition::poScreenCenter},
                                                                 {"poDesktopCenter", TPosition::poDesktopCenter},
                                                                 {"poMainFormCenter", TPosition::poMainFormCenter}}));
         }},
        {u"Scaled"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TForm>(c)->SetScaled(toBool(v, cx)); }},
        {u"OnShow"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->OnShow = handlerFor<TNotifyEvent>(v, cx, "a notify handler");
         }},
        {u"OnResize"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->OnResize = handlerFor<TNotifyEvent>(v, cx, "a notify handler");
         }},
        {u"OnClose"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TForm>(c)->OnClose = handlerFor<TCloseEvent>(v, cx, "a close handler");
         }},
    };

    ClassInfo& panel = table[QStringLiteral("TPanel")];
    panel.base = &control;
    panel.create = [](TForm* f) { return new TPanel(f); };
    panel.properties = {
        {u"BorderStyle"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TPanel>(c)->SetBorderStyle(toEnum<TBorderStyle>(v, cx, {{"bsNone", TBorderStyle::bsNone}, {"bsSingle", TBorderStyle::bsSingle}}));
         }},
        {u"BevelOuter"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TPanel>(c)->SetBevelOuter(toEnum<TBevelCut>(v, cx, {{"bvNone", TBevelCut::bvNone}, {"bvLowered", TBevelCut::bvLowered},
                                                                   {"bvRaised", TBevelCut::bvRaised}, {"bvSpace", TBevelCut::bvSpace}}));
         }},
        {u"BevelInner"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TPanel>(c)->SetBevelInner(toEnum<TBevelCut>(v, cx, {{"bvNone", TBevelCut::bvNone}, {"bvLowered", TBevelCut::bvLowered},
                                                                   {"bvRaised", TBevelCut::bvRaised}, {"bvSpace", TBevelCut::bvSpace}}));
         }},
        {u"BevelWidth"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TPanel>(c)->SetBevelWidth(toInt(v, cx)); }},
        {u"BorderWidth"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TPanel>(c)->SetBorderWidth(toInt(v, cx)); }},
    };

    ClassInfo& label = table[QStringLiteral("TLabel")];
    label.base = &control;
    label.create = [](TForm* f) { return new TLabel(f); };
    label.properties = {
        {u"AutoSize"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TLabel>(c)->SetAutoSize(toBool(v, cx)); }},
        {u"Transparent"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TLabel>(c)->SetTransparent(toBool(v, cx)); }},
    };

    ClassInfo& button = table[QStringLiteral("TButton")];
    button.base = &control;
    button.create = [](TForm* f) { return new TButton(f); };

    ClassInfo& speed = table[QStringLiteral("TSpeedButton")];
    speed.base = &control;
    speed.create = [](TForm* f) { return new TSpeedButton(f); };
    speed.properties = {
        {u"Glyph"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TSpeedButton>(c)->LoadGlyph(readResource(v, cx), c->Name() + ".Glyph");
         }},
        {u"NumGlyphs"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TSpeedButton>(c)->SetNumGlyphs(toInt(v, cx)); }},
        {u"Flat"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TSpeedButton>(c)->SetFlat(toBool(v, cx)); }},
    };

    ClassInfo& image = table[QStringLiteral("TImage")];
    image.base = &control;
    image.create = [](TForm* f) { return new TImage(f); };
    image.properties = {
        {u"Picture"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             try {
                 as<TImage>(c)->LoadPicture(readResource(v, cx), qt::us(v.toString()));
             } catch (const Exception& e) {
                 cx.fail(e.Message());
             }
         }},
        {u"Stretch"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TImage>(c)->SetStretch(toBool(v, cx)); }},
        {u"Transparent"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TImage>(c)->SetTransparent(toBool(v, cx)); }},
        {u"AutoSize"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TImage>(c)->SetAutoSize(toBool(v, cx)); }},
        {u"Center"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TImage>(c)->SetCenter(toBool(v, cx)); }},
    };

    ClassInfo& timer = table[QStringLiteral("TTimer")];
    timer.create = [](TForm* f) { return new TTimer(f); };
    timer.properties = {
        {u"Enabled"_s, [](TComponent* c, const QJsonValue& v, Context& cx) { as<TTimer>(c)->SetEnabled(toBool(v, cx)); }},
        {u"Interval"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             const int ms = toInt(v, cx);
             if (ms < 0)
                 cx.fail("the interval cannot be negative");
             as<TTimer>(c)->SetInterval(static_cast<unsigned>(ms));
         }},
        {u"OnTimer"_s, [](TComponent* c, const QJsonValue& v, Context& cx) {
             as<TTimer>(c)->SetOnTimer(handlerFor<TNotifyEvent>(v, cx, "a notify handler"));
         }},
    };

    registerStdControls(table);
    return table;
}

const Setter* findSetter(const ClassInfo* info, const QString& key)
{
    for (; info; info = info->base) {
        auto it = info->properties.find(key);
        if (it != info->properties.end())
            return &it->second;
    }
    return nullptr;
}

void applyProperties(TComponent* c, const ClassInfo& info, const QJsonObject& o, Context& cx)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        if (key == u"class" || key == u"name" || key == u"controls" || key == u"strings")
            continue;
        cx.property = qt::us(key);
        const Setter* s = findSetter(&info, key);
        if (!s)
            cx.fail("unknown property");
        (*s)(c, *it, cx);
    }
    cx.property.clear();
}

void readControls(TForm* form, TWinControl* parent, const QJsonValue& list, Context& cx,
                  std::vector<TComponent*>& created)
{
    if (list.isUndefined())
        return;
    if (!list.isArray())
        cx.fail("\"controls\" must be a list");
    auto& table = classes();
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject())
            cx.fail("a control must be an object");
        const QJsonObject o = entry.toObject();
        const String name = qt::us(o.value(u"name").toString());
        cx.control = name.empty() ? String("(unnamed)") : name;
        if (name.empty())
            cx.fail("a control needs a name");
        if (form->FindComponent(name))
            cx.fail("the name is used twice");
        const QString cls = o.value(u"class").toString();
        auto it = table.find(cls);
        if (it == table.end() || !it->second.create)
            cx.fail("unknown class \"" + qt::us(cls) + "\"");
        TComponent* c = it->second.create(form);
        c->SetName(name);
        created.push_back(c);
        auto* ctl = dynamic_cast<TControl*>(c);
        if (ctl && !parent)
            cx.fail("a control needs a parent window");
        if (ctl)
            ctl->SetParent(parent);
        applyProperties(c, it->second, o, cx);
        if (o.contains(u"controls")) {
            auto* wc = dynamic_cast<TWinControl*>(c);
            if (!wc)
                cx.fail("a " + qt::us(cls) + " cannot hold controls");
            readControls(form, wc, o.value(u"controls"), cx, created);
            cx.control = name;
        }
    }
    cx.control.clear();
}

void realignTree(TWinControl* w)
{
    w->Realign();
    for (int i = 0; i < w->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i)))
            realignTree(child);
}

}  // namespace

void TForm::LoadDefinition(const char* definition, std::vector<MemberBinding> members,
                           std::vector<HandlerBinding> handlers)
{
    Context cx{this, QString::fromUtf8(definition) + u".json"_s, {}, {}};
    for (auto& h : handlers)
        handlers_[h.name] = std::move(h.handler);

    QFile f(qt::qs(TApplication::DefinitionRoot() + "/" + definition + ".json"));
    if (!f.open(QIODevice::ReadOnly))
        cx.fail("the definition cannot be read");
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        cx.fail("malformed definition: " + qt::us(err.errorString()) + " at offset " + std::to_string(err.offset));
    if (!doc.isObject())
        cx.fail("malformed definition: an object is expected");
    const QJsonObject root = doc.object();
    if (root.value(u"class").toString() != qt::qs(className_))
        cx.fail("the definition is of class \"" + qt::us(root.value(u"class").toString()) + "\", not " + className_);
    SetName(qt::us(root.value(u"name").toString()));
    if (Name().empty())
        cx.fail("the window needs a name");

    auto& table = classes();
    // Size the form before its children, so their anchors record the designed client size.
    applyProperties(this, table.at(QStringLiteral("#TForm")), root, cx);
    if (designedClient_.width <= 0 && designedClient_.height <= 0)
        designedClient_ = {std::max(0, bounds_.width - 8), std::max(0, bounds_.height - 34)};

    const QJsonValue strings = root.value(u"strings");
    if (!strings.isUndefined()) {
        if (!strings.isObject())
            cx.fail("\"strings\" must be an object of texts");
        const QJsonObject so = strings.toObject();
        for (auto it = so.begin(); it != so.end(); ++it) {
            cx.property = "strings." + qt::us(it.key());
            strings_[qt::us(it.key())] = toStr(*it, cx);
        }
        cx.property.clear();
    }

    std::vector<TComponent*> created;
    readControls(this, this, root.value(u"controls"), cx, created);

    // Members: every named control is a member of the class, and every member has its control.
    std::set<String> bound;
    for (const MemberBinding& m : members) {
        cx.control = m.name;
        TComponent* c = FindComponent(m.name);
        if (!c)
            cx.fail("the definition has no control for the member " + m.name);
        if (!m.assign(c))
            cx.fail("the control is not a " + String(m.className));
        bound.insert(m.name);
    }
    for (TComponent* c : created) {
        cx.control = c->Name();
        if (!bound.count(c->Name()))
            cx.fail("the class " + className_ + " has no member " + c->Name());
    }
    cx.control.clear();

    Loaded();
    for (TComponent* c : created)
        c->Loaded();
    for (TComponent* c : created)
        if (auto* ctl = dynamic_cast<TControl*>(c))
            ctl->SetAnchors(ctl->Anchors());  // record anchors against the final designed sizes
    realignTree(this);
    ApplyTabOrder();
}

}  // namespace vcl
