#include "cards/club_outline.h"

#include <QPolygonF>
#include <QTransform>

namespace card_art {

namespace {

constexpr qreal kUnionScale = 1000;

}  // namespace

QPainterPath UnitedClubOutline() {
    constexpr qreal leafRadius = 0.22;
    const QPointF top(0, -0.27);
    const QPointF left(-0.265, 0.08);
    const QPointF right(0.265, 0.08);
    QPainterPath leaves;
    leaves.addEllipse(top, leafRadius, leafRadius);
    leaves.addEllipse(left, leafRadius, leafRadius);
    leaves.addEllipse(right, leafRadius, leafRadius);
    // The triangle of the leaf centres fills the middle without bulging past the leaves.
    QPainterPath middle;
    middle.addPolygon(QPolygonF({top, left, right}));
    middle.closeSubpath();
    QPainterPath stem;
    stem.moveTo(-0.035, 0.0);
    stem.cubicTo(-0.035, 0.3, -0.1, 0.44, -0.2, 0.5);
    stem.lineTo(0.2, 0.5);
    stem.cubicTo(0.1, 0.44, 0.035, 0.3, 0.035, 0.0);
    stem.closeSubpath();
    // Boolean operations flatten curves to a fixed tolerance, so the union is taken
    // at a large scale and shrunk afterwards to keep the leaves round.
    const QTransform up = QTransform::fromScale(kUnionScale, kUnionScale);
    const QPainterPath club = up.map(leaves).united(up.map(middle)).united(up.map(stem)).simplified();
    return QTransform::fromScale(1 / kUnionScale, 1 / kUnionScale).map(club);
}

QPainterPath ClubOutline() {
    const QPainterPath baked = FromBaked(BakedClubOutline());
    return baked.isEmpty() ? UnitedClubOutline() : baked;
}

}  // namespace card_art
