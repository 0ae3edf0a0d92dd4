/*
 * Checks the shell pictures drawn by code. Each known name gives an image of its logical size at
 * any pixel ratio, names match in any letter case, and unknown names give a null image. Other
 * tests check opacity and corner colours, the ten-frame win animation, repeatable rendering, and a
 * fallback for non-positive ratios. The last tests require ShellPicture, which prefers pictures
 * baked at build time, to return exactly what RenderShellPicture draws. They also require the
 * launcher's first pictures to be among the baked ones at ratios 1 and 2.
 */
#include "shell/art/shell_artwork.h"
#include "shell/art/baked_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One known picture name with its size in device-independent pixels.
struct PictureCase {
    const char* name;
    QSize logicalSize;
    bool opaque;  // false for the icon, which is clear round its tile
};

// Every name RenderShellPicture is expected to know, except HELP, which only the later
// ShellPicture tests use.
const std::vector<PictureCase> kPictures{
    {"JESTER1", {68, 97}, true},   {"JESTER2", {68, 97}, true}, {"JESTER3", {68, 97}, true},
    {"STARTUP", {320, 125}, true}, {"ABOUT", {306, 279}, true}, {"APPICON", {64, 64}, false},
    {"WIN_AVI", {376, 154}, true},
};

// Equal to WIN_AVI's logical size, because that picture is the animation's first frame.
const QSize kWinFrameSize(376, 154);
constexpr int kWinFrames = 10;

// Uses the last pixel index, one less than each dimension, so the corners are (0,0) through
// (w−1,h−1).
std::vector<QPoint> Corners(const QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
}

TEST(ShellArtwork, EveryPictureHasItsLogicalSizeAtEachPixelRatio) {
    for (const PictureCase& picture : kPictures) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << picture.name << " at ratio " << ratio);
            const QImage image = RenderShellPicture(picture.name, ratio);
            ASSERT_FALSE(image.isNull());
            // At ratio 2 the pixel size doubles, so JESTER1 becomes 136×194, while its
            // device-independent size stays 68×97.
            EXPECT_EQ(image.size(), picture.logicalSize * ratio);
            EXPECT_EQ(image.deviceIndependentSize().toSize(), picture.logicalSize);
            EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
        }
    }
}

TEST(ShellArtwork, NamesMatchInAnyLetterCase) {
    const QImage upper = RenderShellPicture("JESTER2");
    for (const char* spelling : {"jester2", "Jester2", "jEsTeR2"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(RenderShellPicture(spelling), upper);
    }
    // A lower-case name also reaches WIN_AVI, at its frame size.
    EXPECT_EQ(RenderShellPicture("win_avi").size(), kWinFrameSize);
}

TEST(ShellArtwork, UnknownNamesGiveANullImage) {
    // Only exact names count: prefixes, out-of-range poses, padding with spaces and a space in
    // place of the underscore all fail.
    for (const char* name : {"", "JESTER", "JESTER0", "JESTER4", " STARTUP", "STARTUP ", "KLONDIKE", "WIN AVI"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(RenderShellPicture(name).isNull());
        EXPECT_TRUE(RenderShellPicture(name, 2.0).isNull());
    }
}

TEST(ShellArtwork, BackgroundedPicturesAreOpaqueAndTheIconIsClearAroundItsTile) {
    for (const PictureCase& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = RenderShellPicture(picture.name);
        for (const QPoint& corner : Corners(image)) {
            // Every corner is fully opaque for backgrounded pictures and fully clear for the icon.
            EXPECT_EQ(qAlpha(image.pixel(corner)), picture.opaque ? 255 : 0) << corner.x() << "," << corner.y();
        }
        const QPoint middle(image.width() / 2, image.height() / 2);
        // The icon's tile is opaque in the middle, like every other picture.
        EXPECT_EQ(qAlpha(image.pixel(middle)), 255);
    }
}

// The launcher and the about box take their window colour from JESTER1's top-left pixel,
// so the picture must melt into that colour at every edge.
TEST(ShellArtwork, JesterCornersShareTheWindowColour) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage jester = RenderShellPicture("JESTER1", ratio);
        const QRgb windowColour = jester.pixel(0, 0);
        for (const QPoint& corner : Corners(jester)) {
            EXPECT_EQ(jester.pixel(corner), windowColour) << corner.x() << "," << corner.y();
        }
        // ...and the jester himself is there, not just the background.
        EXPECT_NE(jester.pixel(jester.width() / 2, jester.height() / 2), windowColour);
    }
}

TEST(ShellArtwork, TheThreeJesterPosesDiffer) {
    const QImage one = RenderShellPicture("JESTER1");
    const QImage two = RenderShellPicture("JESTER2");
    const QImage three = RenderShellPicture("JESTER3");
    EXPECT_NE(one, two);
    EXPECT_NE(two, three);
    EXPECT_NE(one, three);
    // All three share the background, so swapping them in the about box never flickers.
    EXPECT_EQ(one.pixel(0, 0), two.pixel(0, 0));
    EXPECT_EQ(one.pixel(0, 0), three.pixel(0, 0));
}

TEST(ShellArtwork, WinAnimationHasTenMovingFrames) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const std::vector<QImage> frames = RenderWinAnimation(ratio);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(kWinFrames));
        for (const QImage& frame : frames) {
            EXPECT_EQ(frame.size(), kWinFrameSize * ratio);
            EXPECT_DOUBLE_EQ(frame.devicePixelRatio(), ratio);
        }
        // Something moves between every pair of neighbours, including the wrap back to the start.
        for (int i = 0; i < kWinFrames; ++i) {
            // The modulo compares frame 9 with frame 0, so the loop back from the last frame to
            // the first also has to move.
            EXPECT_NE(frames[static_cast<std::size_t>(i)], frames[static_cast<std::size_t>((i + 1) % kWinFrames)])
                << "frames " << i << " and " << (i + 1) % kWinFrames;
        }
    }
}

TEST(ShellArtwork, WinPictureIsTheAnimationsFirstFrame) {
    // The still picture and the animation must start from the same image.
    EXPECT_EQ(RenderShellPicture("WIN_AVI"), RenderWinAnimation().front());
}

TEST(ShellArtwork, RenderingIsRepeatable) {
    EXPECT_EQ(RenderShellPicture("STARTUP"), RenderShellPicture("STARTUP"));
    // Two separate renders must be equal pixel for pixel, both for a still picture and for a
    // mid-animation frame.
    EXPECT_EQ(RenderWinAnimation()[4], RenderWinAnimation()[4]);
}

TEST(ShellArtwork, NonPositiveRatioFallsBackToPlainPixels) {
    for (const qreal ratio : {0.0, -2.0}) {
        SCOPED_TRACE(ratio);
        // A ratio of 0 or −2 is treated as 1, giving logical-size pixels.
        EXPECT_EQ(RenderShellPicture("JESTER1", ratio).size(), QSize(68, 97));
        EXPECT_EQ(RenderWinAnimation(ratio).front().size(), kWinFrameSize);
    }
}

// The launcher shows pictures drawn at build time where there are any: they must be
// what the painters draw now, at every ratio, baked or not, with the same names.
TEST(ShellArtwork, ShownPicturesAreThePaintersOwnWhetherBakedOrDrawnNow) {
    for (const char* name : {"JESTER1", "STARTUP", "HELP", "APPICON", "ABOUT", "startup"}) {
        // Ratio 1.5 is included; the next test requires baked pictures only at ratios 1 and 2.
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << name << " at ratio " << ratio);
            const QImage shown = ShellPicture(name, ratio);
            const QImage drawn = RenderShellPicture(name, ratio);
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown.size(), drawn.size());
            EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
            // Equality covers every pixel, not only the size and ratio checked above.
            EXPECT_TRUE(shown == drawn);
        }
    }
    // ShellPicture rejects the same unknown names as RenderShellPicture.
    for (const char* name : {"", "KLONDIKE", " STARTUP"}) EXPECT_TRUE(ShellPicture(name).isNull()) << name;
}

// The launcher's first paint draws none of its pictures itself, on ordinary screens.
TEST(ShellArtwork, TheLaunchersFirstPicturesWereDrawnAtBuildTime) {
    const auto baked = shell_art::BakedPictures();
    for (const char* name : {"JESTER1", "STARTUP", "HELP"}) {
        for (const int ratio : {1, 2}) {
            EXPECT_TRUE(std::any_of(baked.begin(), baked.end(), [&](const shell_art::BakedPicture& picture) {
                // A match needs the exact upper-case name and a whole-number ratio.
                return std::strcmp(picture.name, name) == 0 && picture.ratio == ratio;
            })) << name << " at ratio " << ratio;
        }
    }
}

}  // namespace
