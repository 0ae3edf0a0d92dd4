/*
 * Tests FitLabelFont, which picks a label's font size so that its whole text fits the label
 * without changing the text. Fits judges a wrapped label by the height it needs at its width and
 * an unwrapped one by its hint width. FitsAt sets a pixel size and asks Fits again, so the
 * parameterised test can check that the chosen size fits and one pixel more would not. Other tests
 * cover the floor at kSmallestReadablePixels and a font first given in points.
 */
#include <gtest/gtest.h>
#include <QLabel>

#include <ostream>
#include <string>

#include "platform/fitting_font.h"

namespace {

const QString kLine = QStringLiteral("Next card in stock");
const QString kParagraph = QStringLiteral("Visit our web site, and send us your suggestions:");

bool Fits(const QLabel& label) {
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width();
}

// The label at `pixels`, with everything else as it is.
bool FitsAt(QLabel& label, int pixels) {
    // The label is left at this size afterwards, so FitsAt is only called once nothing more is
    // read from the label.
    QFont font = label.font();
    font.setPixelSize(pixels);
    label.setFont(font);
    return Fits(label);
}

struct Case {
    const char* what;
    QString text;
    bool wrapped;
    QSize place;
    int pixels;
    // PrintTo makes gtest report a failing case by its description.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class FitLabelFontTest : public ::testing::TestWithParam<Case> {};

// The label keeps the largest size that fits, from its own down: it fits there, and one
// pixel more would not (unless that was its own size). Its text is never changed.
TEST_P(FitLabelFontTest, TakesTheLargestSizeAtWhichTheWholeTextFits) {
    const Case& c = GetParam();
    QLabel label(c.text);
    label.setWordWrap(c.wrapped);
    // Arial at the case's pixel size is the size FitLabelFont starts from.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(c.pixels);
    label.setFont(font);
    label.resize(c.place);

    FitLabelFont(label);
    const int chosen = label.font().pixelSize();
    EXPECT_EQ(label.text(), c.text);
    EXPECT_LE(chosen, c.pixels);
    EXPECT_TRUE(Fits(label)) << chosen;
    // Only a shrunk size is checked against one pixel more; at its own size nothing larger is
    // tried.
    if (chosen < c.pixels) {
        EXPECT_FALSE(FitsAt(label, chosen + 1)) << chosen;
    }
}

// Cases are named by index, since the descriptions hold spaces that gtest names cannot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitLabelFontTest,
    ::testing::Values(Case{"a line with room to spare", kLine, false, {300, 20}, 12},
                      Case{"a line in half the room it takes", kLine, false, {80, 20}, 16},
                      Case{"a paragraph wrapped into a low place", kParagraph, true, {207, 30}, 16},
                      Case{"a paragraph with room to spare", kParagraph, true, {207, 200}, 13}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// A 10-pixel-wide label can never hold the line, so the size stops at kSmallestReadablePixels and
// the text is still kept whole.
TEST(FitLabelFont, StopsAtTheSmallestReadableSizeAndKeepsTheWholeText) {
    QLabel label(kLine);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    label.setFont(font);
    label.resize(10, 20);
    FitLabelFont(label);
    EXPECT_EQ(label.font().pixelSize(), kSmallestReadablePixels);
    EXPECT_EQ(label.text(), kLine);
}

// A font set in points has no pixel size (QFont reports -1), so a positive pixel size shows the
// result was set in pixels.
TEST(FitLabelFont, AFontGivenInPointsIsFittedInPixels) {
    QLabel label(kLine);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(30);
    label.setFont(font);
    label.resize(80, 60);
    FitLabelFont(label);
    EXPECT_GT(label.font().pixelSize(), 0);
    EXPECT_TRUE(Fits(label));
}

}  // namespace
