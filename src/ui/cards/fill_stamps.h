#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <functional>

namespace card_art {

// A shape that recurs from card to card (a pip, a corner suit, a rank's letters),
// named so that its fills can be kept: `kind` and `variant` tell shapes apart, and
// the same pair must always mean the same outline.
struct StampShape {
    int kind;
    int variant;
};

enum StampKind { kSuitStamp = 1, kRankStamp = 2 };

// Fills a shape, given as an outline in its own units and the placement that maps it
// onto the card, with one ink. The fill is rasterised once for each place it takes
// within a device pixel and copied wherever it lands again, so a deck pays for each
// pip, corner suit and rank's letters only a few times. The painter must have no
// clip, as a copied fill ignores it. The outline is asked for only when a fill is
// first made. Any thread.
void StampFill(QPainter& painter, StampShape shape, const std::function<QPainterPath()>& outline,
               const QTransform& place, QRgb ink);

}  // namespace card_art
