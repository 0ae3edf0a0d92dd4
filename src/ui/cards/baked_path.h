#pragma once

#include <QPainterPath>

#include <span>

namespace card_art {

// One element of a path as QPainterPath lists it.
struct BakedPathElement {
    int type;  // QPainterPath::ElementType
    double x;
    double y;
};

// An outline made while the program was built (bake_art), written element for element
// so that it reads back exactly as it was made.
struct BakedPath {
    std::span<const BakedPathElement> elements;
    Qt::FillRule fillRule = Qt::OddEvenFill;

    // Nothing was baked: the tool that bakes the outlines has none of its own.
    bool empty() const { return elements.empty(); }
};

// The path a baked outline lists; an empty path if it lists none, or lists a curve
// cut short.
QPainterPath FromBaked(const BakedPath& baked);

}  // namespace card_art
