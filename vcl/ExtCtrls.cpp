// SPDX-License-Identifier: GPL-3.0-or-later
// How definitions set panels, images and timers: one typed line per property of each class.
#include "ExtCtrls.h"

#include "qt/Bridge.h"
#include "qt/Definition.h"

namespace vcl::definition {

void describeExtCtrls(ClassTable& table)
{
    const auto bevel = enumOf<TBevelCut>({{"bvNone", TBevelCut::bvNone}, {"bvLowered", TBevelCut::bvLowered},
                                          {"bvRaised", TBevelCut::bvRaised}, {"bvSpace", TBevelCut::bvSpace}});
    describe<TPanel>(table, {
        prop("BorderStyle", &TPanel::SetBorderStyle,
             enumOf<TBorderStyle>({{"bsNone", TBorderStyle::bsNone}, {"bsSingle", TBorderStyle::bsSingle}})),
        prop("BevelOuter", &TPanel::SetBevelOuter, bevel),
        prop("BevelInner", &TPanel::SetBevelInner, bevel),
        prop("BevelWidth", &TPanel::SetBevelWidth, intIn(1, 32)),
        prop("BorderWidth", &TPanel::SetBorderWidth, intIn(0, 32)),
    });
    describe<TImage>(table, {
        custom("Picture", [](TComponent* c, const QJsonValue& v, Context& cx) {
            // readResource names its place itself; only the decoder's message needs it added.
            const ResourceBytes r = readResource(v, cx);
            try {
                if (r.compiledIn)
                    as<TImage>(c)->LoadPictureInPlace(r.bytes.constData(), static_cast<size_t>(r.bytes.size()),
                                                      qt::us(v.toString()));
                else
                    as<TImage>(c)->LoadPicture(std::string(r.bytes.constData(), static_cast<size_t>(r.bytes.size())),
                                               qt::us(v.toString()));
            } catch (const Exception& e) {
                cx.fail(e.Message());
            }
        }),
        prop("Stretch", &TImage::SetStretch, toBool),
        prop("Transparent", &TImage::SetTransparent, toBool),
        prop("AutoSize", &TImage::SetAutoSize, toBool),
        prop("Center", &TImage::SetCenter, toBool),
    });
    ClassInfo& timer = describe<TTimer>(table, {
        prop("Enabled", &TTimer::SetEnabled, toBool),
        custom("Interval", [](TComponent* c, const QJsonValue& v, Context& cx) {
            as<TTimer>(c)->SetInterval(static_cast<unsigned>(intIn(0, 86400000)(v, cx)));
        }),
        custom("OnTimer", [](TComponent* c, const QJsonValue& v, Context& cx) {
            as<TTimer>(c)->SetOnTimer(handlerFor<TNotifyEvent>(v, cx, "a notify handler"));
        }),
    });
    timer.base = nullptr;  // a timer is no control: no place, no look
}

}  // namespace vcl::definition
