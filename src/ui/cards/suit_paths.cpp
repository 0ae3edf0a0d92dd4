/*
 * Builds the four suit symbols as vector outlines one unit high around the origin, keeps them
 * built once in a static table, and places them on a card with a translate-then-scale transform.
 * SuitPath picks a symbol by the low two bits of the suit: 0 club, 1 spade, 2 diamond, 3 heart.
 * PlacedSuit maps that unit outline through SuitPlacement. StampSuit hands the same placement, the
 * suit's ink and a stamp key to StampFill, with SuitPath passed as a callable rather than a ready
 * path.
 */
#include "cards/suit_paths.h"

#include <QTransform>
#include <array>

#include "cards/card_metrics.h"
#include "cards/club_outline.h"
#include "cards/fill_stamps.h"

namespace card_art {

namespace {

// The point sits at y = -0.5 and the stem's foot runs from x = -0.21 to 0.21 on y = 0.5, so the
// symbol spans exactly one unit in height.
QPainterPath SpadePath() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.07, -0.35, 0.46, -0.15, 0.46, 0.11);
    body.cubicTo(0.46, 0.28, 0.33, 0.36, 0.2, 0.36);
    body.cubicTo(0.11, 0.36, 0.05, 0.32, 0.03, 0.27);
    body.cubicTo(0.05, 0.38, 0.12, 0.46, 0.21, 0.5);
    body.lineTo(-0.21, 0.5);
    body.cubicTo(-0.12, 0.46, -0.05, 0.38, -0.03, 0.27);
    body.cubicTo(-0.05, 0.32, -0.11, 0.36, -0.2, 0.36);
    body.cubicTo(-0.33, 0.36, -0.46, 0.28, -0.46, 0.11);
    body.cubicTo(-0.46, -0.15, -0.07, -0.35, 0, -0.5);
    body.closeSubpath();
    return body;
}

// With y growing downward, the tip is at the bottom (0, 0.5) and the two lobes meet at (0, -0.31).
QPainterPath HeartPath() {
    QPainterPath heart;
    heart.moveTo(0, 0.5);
    heart.cubicTo(-0.1, 0.34, -0.5, 0.12, -0.5, -0.18);
    heart.cubicTo(-0.5, -0.38, -0.37, -0.5, -0.24, -0.5);
    heart.cubicTo(-0.12, -0.5, -0.03, -0.42, 0, -0.31);
    heart.cubicTo(0.03, -0.42, 0.12, -0.5, 0.24, -0.5);
    heart.cubicTo(0.37, -0.5, 0.5, -0.38, 0.5, -0.18);
    heart.cubicTo(0.5, 0.12, 0.1, 0.34, 0, 0.5);
    heart.closeSubpath();
    return heart;
}

// The curves bow inward toward the centre; the symbol is 0.78 wide and 1 high.
QPainterPath DiamondPath() {
    QPainterPath diamond;
    diamond.moveTo(0, -0.5);
    diamond.quadTo(0.17, -0.21, 0.39, 0);
    diamond.quadTo(0.17, 0.21, 0, 0.5);
    diamond.quadTo(-0.17, 0.21, -0.39, 0);
    diamond.quadTo(-0.17, -0.21, 0, -0.5);
    diamond.closeSubpath();
    return diamond;
}

}  // namespace

const QPainterPath& SuitPath(int suit) {
    // Built once: the club's union of circles is the only costly one.
    static const std::array<QPainterPath, 4> paths{ClubOutline(), SpadePath(), DiamondPath(), HeartPath()};
    // The mask keeps any int in range: suit 5 gives 1, a spade.
    return paths[static_cast<std::size_t>(suit & 3)];
}

QTransform SuitPlacement(QPointF centre, qreal height, bool inverted) {
    QTransform place;
    place.translate(centre.x(), centre.y());
    // A point (x, y) lands at centre + (x·h, ±y·h): with centre (50, 30) and height 20, the top
    // (0, -0.5) goes to (50, 20), or to (50, 40) when inverted.
    place.scale(height, inverted ? -height : height);
    return place;
}

QPainterPath PlacedSuit(int suit, QPointF centre, qreal height, bool inverted) {
    return SuitPlacement(centre, height, inverted).map(SuitPath(suit));
}

void StampSuit(QPainter& painter, int suit, QPointF centre, qreal height, bool inverted) {
    // The key masks the suit just as SuitPath does, so each stamp matches the path it fills.
    StampFill(painter, {kSuitStamp, suit & 3}, [suit] { return SuitPath(suit); },
              SuitPlacement(centre, height, inverted), SuitInk(suit));
}

}  // namespace card_art
