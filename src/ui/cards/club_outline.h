#pragma once

#include <QPainterPath>

#include "cards/baked_path.h"

namespace card_art {

// The club's outline, one unit high and centred on the origin: three round leaves, the
// triangle between them and a flared stem, united into one outline. Uniting them costs
// about as much as drawing a dozen faces, so the build unites them once (bake_art) and
// the program takes the result from there.
QPainterPath ClubOutline();

// The union itself, made now.
QPainterPath UnitedClubOutline();

// The club's outline as united at build time; empty in the tool that unites it.
BakedPath BakedClubOutline();

}  // namespace card_art
