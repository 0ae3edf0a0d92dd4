/*
 * Rebuilds a QPainterPath from its baked element list, replaying moves, lines and cubic curves in
 * order under the baked fill rule; any element it cannot read gives an empty path instead.
 */
#include "cards/baked_path.h"

namespace card_art {

QPainterPath FromBaked(const BakedPath& baked) {
    const std::span<const BakedPathElement> elements = baked.elements;
    QPainterPath path;
    path.setFillRule(baked.fillRule);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const BakedPathElement& e = elements[i];
        switch (e.type) {
        case QPainterPath::MoveToElement: path.moveTo(e.x, e.y); break;
        case QPainterPath::LineToElement: path.lineTo(e.x, e.y); break;
        case QPainterPath::CurveToElement:
            // A curve lists its first control point, then the second and its end.
            if (i + 2 >= elements.size()) return {};
            path.cubicTo(e.x, e.y, elements[i + 1].x, elements[i + 1].y, elements[i + 2].x, elements[i + 2].y);
            // Steps over the two entries the curve has already used, so the loop's own increment
            // lands on the element after the curve's end point.
            i += 2;
            break;
        default: return {};
        }
    }
    return path;
}

}  // namespace card_art
