// SPDX-License-Identifier: GPL-3.0-or-later
// The converters of definition values (see Definition.h): a JSON value read as a number, a flag,
// a text, a colour or a font, or refused with the loader's message.
#include "Definition.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <map>

namespace vcl::definition {

int toInt(const QJsonValue& v, Context& cx)
{
    // Checked as a double before any cast: a value beyond int is refused, never converted.
    if (!v.isDouble())
        cx.fail("an integer is expected");
    const double d = v.toDouble();
    if (d != std::trunc(d))
        cx.fail("an integer is expected");
    if (!(d >= static_cast<double>(std::numeric_limits<int>::min()) && d <= static_cast<double>(std::numeric_limits<int>::max())))
        cx.fail("the number is out of range");
    return static_cast<int>(d);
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
    if (v.isDouble()) {
        const int c = toInt(v, cx);
        if (c < 0 || c > 0xFFFFFF)
            cx.fail("a colour is a number from 0 to 16777215 ($00BBGGRR) or a colour name");
        return c;
    }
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
            font.Height = intIn(-256, 256)(*it, cx);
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

}  // namespace vcl::definition
