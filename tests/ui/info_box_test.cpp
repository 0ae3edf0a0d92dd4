/*
 * Checks the about box that the launcher opens when its jester picture is clicked. The tests cover
 * the box's size, caption, version label, timer interval, a background taken from the jester
 * picture, and reuse of the box while it is open. They also follow the jester's poses across two
 * openings, close the box with Escape, and check the two link labels' colours and the addresses
 * they hand to the desktop. OpenBox opens the box through Image1Click and stops its timer, so
 * tests step the dance by calling Timer1Timer themselves. Pose finds the current pose by comparing
 * the shown pixmap with each rendered jester picture.
 */
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <vector>

#include "cards/card_imagery.h"
#include "shell/help/info_box.h"
#include "shell/art/shell_artwork.h"
#include "shell/widgets/url_label.h"
#include "support/launcher_fixture.h"

namespace {

// Catches the addresses the about box hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address received, in the order it arrived.
    std::vector<QUrl> opened;
public slots:
    // setUrlHandler names this slot by the string "Open", so it must stay a slot with that name;
    // Q_OBJECT and the moc include at the end make it callable.
    void Open(const QUrl& url) { opened.push_back(url); }
};

class InfoBoxTest : public LauncherTest {
protected:
    // Which jester picture (1 to 3) the box shows.
    static int Pose(TInfoBox& box) {
        // Both images are brought to one pixel format so that == compares pixels, and the jester
        // is rendered at the imagery's device pixel ratio to match the shown pixmap; the result is
        // 0 when no pose matches.
        const QImage shown = box.Image1()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int pose = 1; pose <= 3; ++pose) {
            const QImage jester = RenderShellPicture(QStringLiteral("JESTER%1").arg(pose), CardImagery::DevicePixelRatio())
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (jester == shown) return pose;
        }
        return 0;
    }

    static TInfoBox& OpenBox(TSolitaireForm& launcher) {
        launcher.Image1Click();
        TInfoBox* box = launcher.InfoBox();
        // The test moves the jester itself.
        box->Timer1()->stop();
        return *box;
    }
};

TEST_F(InfoBoxTest, AboutBoxIsLaidOutOnTheJestersColour) {
    TSolitaireForm& launcher = Start();
    TInfoBox& box = OpenBox(launcher);
    EXPECT_EQ(box.windowTitle(), "About Tablewise!");
    EXPECT_EQ(box.size(), QSize(539, 316));
    EXPECT_EQ(box.findChild<QLabel*>("Memo1")->text(), "Tablewise Version 1.03");
    EXPECT_EQ(box.Timer1()->interval(), 400);
    EXPECT_EQ(Pose(box), 2);
    // The window's background colour equals the top-left pixel of the second jester picture.
    EXPECT_EQ(box.palette().color(QPalette::Window), RenderShellPicture("JESTER2").pixelColor(0, 0));
    // A second click on the jester shows the same box.
    launcher.Image1Click();
    EXPECT_EQ(launcher.InfoBox(), &box);
}

TEST_F(InfoBoxTest, JesterDancesThreeTwoOneTwoAndCarriesOnWhenTheBoxOpensAgain) {
    TSolitaireForm& launcher = Start();
    // The poses repeat 3, 2, 1, 2, and the expected pose for tick t of opening o is cycle[(first +
    // 3o + t) % 4]. With first 0, the first opening shows 3, 2, 1 and the second continues at
    // index 3, giving 2, 3, 2, so the dance carries on where it stopped rather than starting over.
    const int cycle[] = {3, 2, 1, 2};
    const int first = JesterStep();
    std::vector<int> seen;
    std::vector<int> expected;
    for (int opening = 0; opening < 2; ++opening) {
        TInfoBox& box = OpenBox(launcher);
        for (int tick = 0; tick < 3; ++tick) {
            box.Timer1Timer();
            seen.push_back(Pose(box));
            expected.push_back(cycle[(first + opening * 3 + tick) % 4]);
        }
        box.close();
        // Flushing lets the close take effect before the check that the launcher no longer holds a
        // box.
        FlushClosedWindows();
        EXPECT_EQ(launcher.InfoBox(), nullptr);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(InfoBoxTest, EscapeClosesTheBox) {
    TSolitaireForm& launcher = Start();
    TInfoBox& box = OpenBox(launcher);
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    FlushClosedWindows();
    EXPECT_EQ(launcher.InfoBox(), nullptr);
}

TEST_F(InfoBoxTest, LinksOpenTheWebPageAndANewMail) {
    TSolitaireForm& launcher = Start();
    TInfoBox& box = OpenBox(launcher);
    box.show();
    UrlCatcher catcher;
    // Routes both schemes to the catcher instead of the desktop; the handlers are removed before
    // the comparison.
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    const QColor navy(0, 0, 128);
    const QColor maroon(128, 0, 0);
    for (TUrlLabel* link : {box.URLLabel1(), box.URLLabel2()}) {
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // A label is navy at rest, maroon while pressed and navy again after release; the first
        // label's address is expected first.
        QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(link->palette().color(QPalette::WindowText), maroon);
        QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(link->palette().color(QPalette::WindowText), navy);
    }
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(catcher.opened, (std::vector<QUrl>{QUrl("https://tablewise.example.org"),
                                                 QUrl("mailto:support@tablewise.example.org")}));
}

}  // namespace

#include "info_box_test.moc"
