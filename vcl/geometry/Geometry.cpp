// SPDX-License-Identifier: GPL-3.0-or-later
// The pure geometry of the controls: client and alignment areas inside borders and bevels, the
// alignment of children in stacking order, anchors, minimum sizes; integers only, no Qt.
#include "Geometry.h"

#include <algorithm>
#include <numeric>

namespace vcl::geometry {

Size clientSize(Size outer, const Frame& frame)
{
    const int b = frame.singleBorder ? kSingleBorder : 0;
    return {std::max(0, outer.width - 2 * b), std::max(0, outer.height - 2 * b)};
}

int clientOffset(const Frame& frame)
{
    return frame.singleBorder ? kSingleBorder : 0;
}

Rect alignArea(Size client, const Frame& frame)
{
    const int inset = frame.bevelOuterWidth + frame.bevelInnerWidth + frame.borderWidth;
    return {inset, inset, std::max(0, client.width - 2 * inset), std::max(0, client.height - 2 * inset)};
}

Rect withinExtent(Rect r)
{
    auto clamp = [](int v) { return std::clamp(v, -kMaxExtent, kMaxExtent); };
    return {clamp(r.left), clamp(r.top), clamp(r.width), clamp(r.height)};
}

int atLeast(int value, int minimum)
{
    return minimum > 0 && value < minimum ? minimum : value;
}

namespace {

// Rounds num/den to the nearest integer, halves up; den > 0. Halves go the same way on both sides
// of zero, so a centre rounds alike wherever the control's left edge lies.
int roundDiv(long long num, long long den)
{
    const long long n = 2 * num + den, d = 2 * den;
    return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d));
}

}  // namespace

void anchorAxis(bool startAnchor, bool endAnchor, int designedStart, int designedLength,
                int designedParent, int parent, int& start, int& length)
{
    const int delta = parent - designedParent;
    if (startAnchor && endAnchor) {
        start = designedStart;
        length = std::max(0, designedLength + delta);
    } else if (startAnchor) {
        start = designedStart;
        length = designedLength;
    } else if (endAnchor) {
        start = designedStart + delta;
        length = designedLength;
    } else {
        length = designedLength;
        if (designedParent <= 0) {
            start = designedStart;
            return;
        }
        // new centre = (start + length/2) * parent / designedParent; start = centre - length/2
        const long long num = (2LL * designedStart + designedLength) * parent - 1LL * designedLength * designedParent;
        start = roundDiv(num, 2LL * designedParent);
    }
}

Rect anchored(const Item& item, Size parentClient)
{
    Rect r;
    anchorAxis(item.anchors.left, item.anchors.right, item.designed.left, item.designed.width,
               item.designedParent.width, parentClient.width, r.left, r.width);
    anchorAxis(item.anchors.top, item.anchors.bottom, item.designed.top, item.designed.height,
               item.designedParent.height, parentClient.height, r.top, r.height);
    r.width = atLeast(r.width, item.minWidth);
    r.height = atLeast(r.height, item.minHeight);
    return r;
}

namespace {

// The items of one alignment in the order they stack: from the edge they are aligned to, by their
// designed position there, equals in creation order.
std::vector<size_t> stackingOrder(const std::vector<Item>& items, Align kind)
{
    std::vector<size_t> idx;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].align == kind)
            idx.push_back(i);
    auto key = [&](size_t i) {
        const Rect& d = items[i].designed;
        switch (kind) {
        case Align::Top: return d.top;
        case Align::Bottom: return -d.bottom();
        case Align::Left: return d.left;
        case Align::Right: return -d.right();
        default: return 0;
        }
    };
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        if (key(a) != key(b))
            return key(a) < key(b);
        return items[a].creationIndex < items[b].creationIndex;
    });
    return idx;
}

}  // namespace

std::vector<Rect> alignChildren(Size client, const Frame& frame, const std::vector<Item>& items)
{
    std::vector<Rect> out(items.size());
    Rect rest = alignArea(client, frame);
    const auto ordered = [&items](Align kind) { return stackingOrder(items, kind); };

    for (size_t i : ordered(Align::Top)) {
        const int h = atLeast(items[i].current.height, items[i].minHeight);
        out[i] = {rest.left, rest.top, atLeast(rest.width, items[i].minWidth), h};
        if (items[i].visible) {
            rest.top += h;
            rest.height = std::max(0, rest.height - h);
        }
    }
    for (size_t i : ordered(Align::Bottom)) {
        const int h = atLeast(items[i].current.height, items[i].minHeight);
        out[i] = {rest.left, rest.bottom() - h, atLeast(rest.width, items[i].minWidth), h};
        if (items[i].visible)
            rest.height = std::max(0, rest.height - h);
    }
    for (size_t i : ordered(Align::Left)) {
        const int w = atLeast(items[i].current.width, items[i].minWidth);
        out[i] = {rest.left, rest.top, w, atLeast(rest.height, items[i].minHeight)};
        if (items[i].visible) {
            rest.left += w;
            rest.width = std::max(0, rest.width - w);
        }
    }
    for (size_t i : ordered(Align::Right)) {
        const int w = atLeast(items[i].current.width, items[i].minWidth);
        out[i] = {rest.right() - w, rest.top, w, atLeast(rest.height, items[i].minHeight)};
        if (items[i].visible)
            rest.width = std::max(0, rest.width - w);
    }
    for (size_t i : ordered(Align::Client))
        out[i] = {rest.left, rest.top, atLeast(rest.width, items[i].minWidth), atLeast(rest.height, items[i].minHeight)};

    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].align == Align::None)
            out[i] = anchored(items[i], client);
    return out;
}

}  // namespace vcl::geometry
