#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace card_art {

// The outline of a suit symbol, one unit high and centred on the origin. Drawn from
// vector paths so every pip looks the same whatever fonts the system has.
const QPainterPath& SuitPath(int suit);

// The suit symbol scaled to the given height, centred on a point, optionally upside
// down as the pips of the lower half of a card are.
QPainterPath PlacedSuit(int suit, QPointF centre, qreal height, bool inverted = false);

// The placement PlacedSuit maps the unit symbol with.
QTransform SuitPlacement(QPointF centre, qreal height, bool inverted = false);

// Fills the symbol placed as PlacedSuit places it in the suit's ink, from a fill kept
// for that placement (see StampFill): for pips and corner suits on an unclipped face.
void StampSuit(QPainter& painter, int suit, QPointF centre, qreal height, bool inverted = false);

}  // namespace card_art
