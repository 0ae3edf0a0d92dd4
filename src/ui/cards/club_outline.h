#pragma once

#include <QPainterPath>

#include <span>

namespace card_art {

// The club's outline, one unit high and centred on the origin: three round leaves, the
// triangle between them and a flared stem, united into one outline. Uniting them costs
// about as much as drawing a dozen faces, so the build unites them once (bake_art) and
// the program takes the result from there.
QPainterPath ClubOutline();

// The union itself, made now.
QPainterPath UnitedClubOutline();

// One element of a path as QPainterPath lists it.
struct BakedPathElement {
    int type;  // QPainterPath::ElementType
    double x;
    double y;
};

// The club's outline as united at build time, and its fill rule; empty in the tool
// that unites it.
std::span<const BakedPathElement> BakedClubOutline();
Qt::FillRule BakedClubFillRule();

}  // namespace card_art
