/*
 * Paints the marks of one card face: PaintFace always draws both corner indices, then by rank
 * either the ace, a pip layout or a court panel. Each index is drawn once at the top-left and
 * again under a half turn, so the card reads the same from either end. A rank's letters go through
 * StampFill, so each placement within a device pixel is rasterised only once. Each rank's index
 * width is measured once and shared by every suit and thread.
 */
#include "cards/face_painter.h"

#include <QTransform>
#include <array>
#include <mutex>
#include <vector>

#include "cards/court_painter.h"
#include "cards/fill_stamps.h"
#include "cards/rank_glyphs.h"
#include "cards/suit_paths.h"

namespace card_art {

namespace {

constexpr int kAce = 0;
constexpr int kTen = 9;

// One pip: column -1, 0 or 1 (left, centre, right) and its height from 0 (top row)
// to 1 (bottom row). Pips below the middle stand upside down, as on printed cards.
struct Pip {
    qreal column;
    qreal row;
};

const std::vector<Pip>& PipLayout(int rank) {
    constexpr qreal third = 1.0 / 3.0;
    // Indexed by rank: entry 0 is the lone centre pip, and entry 4 (the five) has four corners and
    // one centre pip.
    static const std::array<std::vector<Pip>, 10> layouts{{
        {{0, 0.5}},
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 0.5}, {0, 1}},
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, third}, {1, third}, {0, 0.5}, {-1, 2 * third}, {1, 2 * third}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, third / 2}, {-1, third}, {1, third}, {-1, 2 * third}, {1, 2 * third},
         {0, 1 - third / 2}, {-1, 1}, {1, 1}},
    }};
    // The rank must lie in 0 to 9; anything else reads past the table.
    return layouts[static_cast<std::size_t>(rank)];
}

void PaintIndex(QPainter& painter, const CardMetrics& m, int suit, int rank) {
    // One outline per rank, the same whatever the suit: its placement is kept with it.
    struct RankPlacement {
        qreal unitWidth = 0;
        std::once_flag measured;
    };
    // The unit width depends only on the rank's outline, so one slot per rank serves all suits.
    static std::array<RankPlacement, 13> ranks;
    RankPlacement& measure = ranks[static_cast<std::size_t>(rank)];
    // call_once keeps two rendering threads from both measuring and writing unitWidth.
    std::call_once(measure.measured, [&] { measure.unitWidth = IndexText(RankText(rank)).boundingRect().width(); });
    // Letters are as wide as they are high unless that breaks the column: with cap height 12, max
    // width 10 and unit width 1.2, xScale is min(12, 8.33), so a wide rank is narrowed.
    const qreal xScale = std::min(m.rankCapHeight, m.rankMaxWidth / measure.unitWidth);
    QTransform place;
    place.translate(m.indexCentreX, m.rankTop);
    place.scale(xScale, m.rankCapHeight);
    StampFill(painter, {kRankStamp, rank}, [rank] { return IndexText(RankText(rank)); }, place, SuitInk(suit));
    const QPointF suitCentre(m.indexCentreX, m.indexSuitTop + m.indexSuitHeight / 2);
    StampSuit(painter, suit, suitCentre, m.indexSuitHeight);
}

void PaintAce(QPainter& painter, const CardMetrics& m, int suit) {
    const QPointF centre(m.size.width() / 2, m.size.height() / 2);
    const QColor ink(SuitInk(suit));
    // Only suit 1 takes the ringed flourish; every other ace is one pip at acePipHeight.
    if (suit != 1) {
        StampSuit(painter, suit, centre, m.acePipHeight);
        return;
    }
    // The Ace of Spades carries the deck's flourish: a large spade in a fine ring.
    const qreal ring = m.spadeAcePipHeight * 0.66;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kDarkGold), m.spadeAcePipHeight / 40));
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(QPen(ink, m.spadeAcePipHeight / 80));
    painter.drawEllipse(centre, ring * 0.92, ring * 0.92);
    painter.setPen(Qt::NoPen);
    painter.fillPath(PlacedSuit(suit, centre, m.spadeAcePipHeight), ink);
}

void PaintPips(QPainter& painter, const CardMetrics& m, int suit, int rank) {
    const QRectF& field = m.pipCentres;
    for (const Pip& pip : PipLayout(rank)) {
        // Column -1 or 1 puts a pip on the field's left or right edge, and row 0 to 1 runs from
        // its top to its bottom.
        const QPointF centre(field.center().x() + pip.column * field.width() / 2,
                             field.top() + pip.row * field.height());
        // Only pips strictly below the middle are turned, so a centre pip at row 0.5 stays
        // upright.
        StampSuit(painter, suit, centre, m.pipHeight, pip.row > 0.5);
    }
}

}  // namespace

void PaintCornerIndices(QPainter& painter, const CardMetrics& m, int suit, int rank) {
    PaintIndex(painter, m, suit, rank);
    painter.save();
    // Turning half round about the card's far corner maps (x, y) to (width − x, height − y),
    // placing the same index upside down in the opposite corner.
    painter.translate(m.size.width(), m.size.height());
    painter.rotate(180);
    PaintIndex(painter, m, suit, rank);
    painter.restore();
}

void PaintFace(QPainter& painter, const CardMetrics& m, int suit, int rank) {
    PaintCornerIndices(painter, m, suit, rank);
    if (rank == kAce) {
        PaintAce(painter, m, suit);
    } else if (rank <= kTen) {
        PaintPips(painter, m, suit, rank);
    } else {
        PaintCourt(painter, m, suit, rank);
    }
}

}  // namespace card_art
