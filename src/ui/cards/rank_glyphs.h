#pragma once

#include <QPainterPath>
#include <QString>

#include <span>

#include "cards/baked_path.h"

namespace card_art {

// Ace to king.
constexpr int kRankCount = 13;

// The rank letters of the corner index as outlines, bold sans (DejaVu where it is
// installed), scaled so that capitals are one unit tall: the top of the capitals at
// y = 0, the baseline at y = 1, centred on x = 0. Outlining letters loads a font
// engine, so the build outlines the thirteen ranks once (bake_art) and the program
// takes them from there; any other text is outlined on the spot.
QPainterPath IndexText(const QString& text);

// The outline of a text made now, from the font.
QPainterPath OutlinedText(const QString& text);

// The ranks, ace to king, as outlined at build time; none in the tool that
// outlines them.
std::span<const BakedPath> BakedRankOutlines();

QString RankText(int rank);

}  // namespace card_art
