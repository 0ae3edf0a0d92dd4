#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "cards/club_outline.h"
#include "cards/rank_glyphs.h"

namespace {

using card_art::ClubOutline;
using card_art::IndexText;
using card_art::OutlinedText;
using card_art::RankText;
using card_art::UnitedClubOutline;

QImage Filled(const QPainterPath& unitPath) {
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(200.0, 200.0);
    painter.scale(180.0, 180.0);
    painter.fillPath(unitPath, Qt::black);
    return image;
}

// An outline the cards are drawn with must be the one the code makes now, element for
// element, and fill the same pixels.
void ExpectSameOutline(const QPainterPath& built, const QPainterPath& madeNow) {
    ASSERT_EQ(built.elementCount(), madeNow.elementCount());
    EXPECT_EQ(built.fillRule(), madeNow.fillRule());
    for (int i = 0; i < built.elementCount(); ++i) {
        EXPECT_EQ(built.elementAt(i).type, madeNow.elementAt(i).type) << i;
        EXPECT_EQ(built.elementAt(i).x, madeNow.elementAt(i).x) << i;
        EXPECT_EQ(built.elementAt(i).y, madeNow.elementAt(i).y) << i;
    }
    EXPECT_TRUE(Filled(built) == Filled(madeNow));
}

// The club the cards are drawn with comes from the build.
TEST(ClubOutline, TheBuiltOutlineIsTheUnionMadeNow) {
    ASSERT_FALSE(card_art::BakedClubOutline().empty());
    const QPainterPath built = ClubOutline();
    ExpectSameOutline(built, UnitedClubOutline());
    // One unit high, centred on the origin.
    EXPECT_NEAR(built.boundingRect().height(), 1.0, 0.02);
    EXPECT_NEAR(built.boundingRect().center().x(), 0.0, 0.01);
}

// So do the ranks' letters in the corner index, every one of them.
TEST(IndexText, EveryRankIsBuiltAsTheFontOutlinesItNow) {
    ASSERT_EQ(card_art::BakedRankOutlines().size(), static_cast<std::size_t>(card_art::kRankCount));
    for (int rank = 0; rank < card_art::kRankCount; ++rank) {
        SCOPED_TRACE(RankText(rank).toStdString());
        ExpectSameOutline(IndexText(RankText(rank)), OutlinedText(RankText(rank)));
    }
}

// Letters that are no rank (the joker's) are still outlined from the font, capitals one
// unit tall.
TEST(IndexText, OtherLettersAreOutlinedFromTheFont) {
    for (const char* letter : {"O", "E", "R"}) {
        SCOPED_TRACE(letter);
        const QString text = QString::fromLatin1(letter);
        ExpectSameOutline(IndexText(text), OutlinedText(text));
        EXPECT_NEAR(IndexText(text).boundingRect().height(), 1.0, 0.05);
    }
}

}  // namespace
