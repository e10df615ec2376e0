// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the frame margins and client offsets seen or asked of the window manager, and sizing a
// window by its outer size in its frame (see WindowFrame.h).
#include "WindowFrame.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include <map>

namespace vcl {

namespace {

using Margins = std::map<TFormBorderStyle, geometry::Size>;

Margins& restoredMargins()
{
    static Margins m;
    return m;
}

Margins& maximizedMargins()
{
    static Margins m;
    return m;
}

Margins& marginsOf(bool maximized) { return maximized ? maximizedMargins() : restoredMargins(); }

std::map<TFormBorderStyle, QPoint>& frameOffsets()
{
    static std::map<TFormBorderStyle, QPoint> m;
    return m;
}

}  // namespace

std::optional<geometry::Size> seenMargins(TFormBorderStyle style, bool maximized)
{
    const Margins& seen = marginsOf(maximized);
    const auto it = seen.find(style);
    return it == seen.end() ? std::nullopt : std::optional(it->second);
}

void recordMargins(TFormBorderStyle style, bool maximized, geometry::Size margins)
{
    marginsOf(maximized)[style] = margins;
}

std::optional<QPoint> frameOffset(TFormBorderStyle style)
{
    const auto it = frameOffsets().find(style);
    return it == frameOffsets().end() ? std::nullopt : std::optional(it->second);
}

void learnFrameBeforeMap(Qt::WindowFlags flags, TFormBorderStyle style, bool maximized)
{
    if (!restoredMargins().count(style))
        if (const auto m = platform::frameExtentsBeforeMap(flags, false)) {
            restoredMargins()[style] = {m->left() + m->right(), m->top() + m->bottom()};
            frameOffsets()[style] = {m->left(), m->top()};
        }
    if (maximized && !maximizedMargins().count(style))
        if (const auto m = platform::frameExtentsBeforeMap(flags, true))
            maximizedMargins()[style] = {m->left() + m->right(), m->top() + m->bottom()};
}

void setMinimumOuterSize(QWidget* w, QSize outer, geometry::Size margins)
{
    if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        outer = outer.boundedTo(s->availableGeometry().size());
    w->setMinimumSize(std::max(0, outer.width() - margins.width), std::max(0, outer.height() - margins.height));
}

void placeOuter(QWidget* w, const geometry::Rect& outer, geometry::Size margins)
{
    const QSize client(std::max(1, outer.width - margins.width), std::max(1, outer.height - margins.height));
    if (w->size() != client)
        w->resize(client);
    if (w->frameGeometry().topLeft() != QPoint(outer.left, outer.top))
        w->move(outer.left, outer.top);
}

Qt::WindowFlags windowFlagsFor(TFormBorderStyle style)
{
    switch (style) {
    case TFormBorderStyle::bsSizeToolWin:
    case TFormBorderStyle::bsToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case TFormBorderStyle::bsDialog:
    case TFormBorderStyle::bsSingle:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case TFormBorderStyle::bsNone:
        return Qt::Window | Qt::FramelessWindowHint;
    case TFormBorderStyle::bsSizeable:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    }
    return {};
}

}  // namespace vcl
