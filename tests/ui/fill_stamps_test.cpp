// Kept fills must put down exactly the pixels a fill straight onto the card would,
// wherever they land again, and never stand in for another shape.
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>
#include <vector>

#include "cards/card_metrics.h"
#include "cards/fill_stamps.h"
#include "cards/suit_paths.h"

namespace {

using card_art::StampSuit;
using card_art::SuitInk;
using card_art::SuitPath;
using card_art::SuitPlacement;

constexpr int kCardWidth = 80;
constexpr int kCardHeight = 125;

QImage Canvas(qreal ratio) {
    QImage canvas(qRound(kCardWidth * ratio), qRound(kCardHeight * ratio), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    return canvas;
}

struct Pip {
    int suit;
    QPointF centre;
    qreal height;
    bool inverted;
};

// Pips at whole and fractional positions, some at one place within a pixel and whole
// pixels apart (the second lands on a kept fill), upright and inverted.
const std::vector<Pip> kPips{
    {0, {23, 20.5}, 14, false},  {0, {57, 104.5}, 14, true},   {0, {40, 62.5}, 14, false},
    {1, {17.5, 36.8333}, 10.5, false}, {1, {43.5, 58.1667}, 10.5, true}, {1, {30.5, 47.5}, 23, false},
    {2, {7.5, 16.6}, 6.4, false}, {2, {72.5, 108.4}, 6.4, true},  {2, {8.5, 17.6}, 6.4, false},
    {3, {23, 48.5}, 14, false},  {3, {24, 49.5}, 14, false},    {3, {57, 76.5}, 14, true},
};

// Paints the pips once through the kept fills and once straight onto the card.
void PaintBoth(qreal ratio, bool halfTurned, QImage& stamped, QImage& direct) {
    stamped = Canvas(ratio);
    direct = Canvas(ratio);
    QPainter s(&stamped);
    QPainter d(&direct);
    for (QPainter* p : {&s, &d}) {
        p->setRenderHint(QPainter::Antialiasing);
        if (halfTurned) {
            p->translate(kCardWidth, kCardHeight);
            p->rotate(180);
        }
    }
    for (const Pip& pip : kPips) {
        StampSuit(s, pip.suit, pip.centre, pip.height, pip.inverted);
        d.fillPath(SuitPlacement(pip.centre, pip.height, pip.inverted).map(SuitPath(pip.suit)),
                   QColor(SuitInk(pip.suit)));
    }
}

TEST(FillStampsTest, KeptFillsMatchFillsStraightOntoTheCardPixelForPixel) {
    struct Case {
        const char* name;
        qreal ratio;
        bool halfTurned;
    };
    for (const Case& c : {Case{"ratio 1", 1.0, false}, Case{"ratio 2", 2.0, false},
                          Case{"half turned", 1.0, true}, Case{"fractional ratio", 1.5, false}}) {
        SCOPED_TRACE(c.name);
        // Twice: first the fills are made, then every one is a kept copy.
        for (int round = 0; round < 2; ++round) {
            QImage stamped;
            QImage direct;
            PaintBoth(c.ratio, c.halfTurned, stamped, direct);
            EXPECT_EQ(stamped, direct) << "round " << round;
        }
    }
}

TEST(FillStampsTest, ShapesAtOnePlacementKeepTheirOwnFills) {
    // Every suit at the same place and size, each on a card of its own: a kept fill
    // of one suit must not come back for another.
    std::vector<QImage> cards;
    for (int suit = 0; suit < 4; ++suit) {
        QImage card = Canvas(1.0);
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        StampSuit(p, suit, QPointF(33.25, 41.75), 12.5);
        p.end();
        cards.push_back(card);
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(cards[a], cards[b]) << "suits " << a << " and " << b;
}

TEST(FillStampsTest, AClippedPainterIsFilledWithinItsClip) {
    QImage card = Canvas(1.0);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRect(0, 0, kCardWidth, 50));
    StampSuit(p, 1, QPointF(40, 50), 30);
    p.end();
    EXPECT_NE(card.pixel(40, 45), qRgb(255, 255, 255));
    EXPECT_EQ(card.pixel(40, 55), qRgb(255, 255, 255));
}

}  // namespace
