#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "cards/club_outline.h"

namespace {

using card_art::ClubOutline;
using card_art::UnitedClubOutline;

QImage Filled(const QPainterPath& unitPath) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(100.0, 100.0);
    painter.scale(180.0, 180.0);
    painter.fillPath(unitPath, Qt::black);
    return image;
}

// The club the cards are drawn with comes from the build; it must be the union the
// code makes now, element for element, and fill the same pixels.
TEST(ClubOutline, TheBuiltOutlineIsTheUnionMadeNow) {
    ASSERT_FALSE(card_art::BakedClubOutline().empty());
    const QPainterPath built = ClubOutline();
    const QPainterPath united = UnitedClubOutline();
    ASSERT_EQ(built.elementCount(), united.elementCount());
    EXPECT_EQ(built.fillRule(), united.fillRule());
    for (int i = 0; i < built.elementCount(); ++i) {
        EXPECT_EQ(built.elementAt(i).type, united.elementAt(i).type) << i;
        EXPECT_EQ(built.elementAt(i).x, united.elementAt(i).x) << i;
        EXPECT_EQ(built.elementAt(i).y, united.elementAt(i).y) << i;
    }
    EXPECT_TRUE(Filled(built) == Filled(united));
    // One unit high, centred on the origin.
    EXPECT_NEAR(built.boundingRect().height(), 1.0, 0.02);
    EXPECT_NEAR(built.boundingRect().center().x(), 0.0, 0.01);
}

}  // namespace
