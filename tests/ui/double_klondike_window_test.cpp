/*
 * Checks the Double Klondike window at both card sizes: its fixed width and size, its class name,
 * where each pile view stands, and how the columns stretch when the window grows taller. It also
 * checks that its popup menu lists Klondike's items and that Rules asks for its own help topic.
 */
#include <QAction>
#include <QMenu>

#include "games/klondike.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, DoubleKlondikeViewsStandWhereTheLayoutsPutThem) {
    // Each entry gives a view's name, then its large-card and its small-card rectangle; the
    // foundations step 88 pixels apart when large (280 to 896 over seven steps) and 64 when small.
    const ViewPlace places[] = {
        {"DeckPileView", {8, 8, 129, 145}, {8, 8, 113, 113}},
        {"DiscardPileView", {144, 8, 129, 129}, {128, 8, 105, 101}},
        {"FoundationPile1", {280, 8, 80, 125}, {240, 8, 61, 95}},
        {"FoundationPile8", {896, 8, 80, 125}, {688, 8, 61, 95}},
        {"TableauPileView1", {72, 160, 80, 417}, {64, 136, 61, 350}},
        {"TableauPileView7", {648, 160, 80, 417}, {496, 136, 61, 350}},
        // Two pixels lower, and stretched to the bottom like every column once shown.
        {"TableauPileView8", {744, 162, 80, 417}, {568, 136, 61, 350}},
        {"TableauPileView9", {840, 162, 80, 417}, {640, 136, 61, 350}},
    };
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        GameWindow& window = Open("Double Klondike", size);
        const QSize client = size == CZ_LARGE ? QSize(986, 582) : QSize(756, 489);
        EXPECT_EQ(window.size(), client);
        // Equal minimum and maximum widths keep the width fixed at the client width, 986 or 756.
        EXPECT_EQ(window.minimumWidth(), client.width()) << "the width cannot change";
        EXPECT_EQ(window.maximumWidth(), client.width());
        EXPECT_EQ(window.windowTitle(), "Double Klondike");
        EXPECT_EQ(window.objectName(), size == CZ_LARGE ? "TDblKlondikeForm" : "TsDblKlondikeForm");
        ExpectViewsInPlace(window, places, size == CZ_LARGE);
        EXPECT_FALSE(Pile(window, "RecyclePileView").isVisible());
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "59");
        window.close();
    }
}

TEST_F(WindowTest, DoubleKlondikeColumnsReachTheBottomWhenTheWindowGrows) {
    GameWindow& window = Open("Double Klondike", CZ_LARGE);
    // Column 9 starts at 162, so a height of 700 - 165 = 535 ends it 3 pixels above the window's
    // new bottom.
    window.resize(window.width(), 700);
    EXPECT_EQ(Pile(window, "TableauPileView9").height(), 700 - 165);
    window.close();
}

TEST_F(WindowTest, DoubleKlondikeMenuIsKlondikesWithItsOwnHelpTopic) {
    std::vector<int> topics;
    // Help requests are recorded instead of shown; Rules must ask only for topic 1002.
    Shell().showHelp = [&topics](int topic) { topics.push_back(topic); };
    GameWindow& window = Open("Double Klondike", CZ_SMALL);
    QStringList captions;
    // Separators read "-", other actions "text|shortcut", with an empty shortcut leaving nothing
    // after the bar.
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-" : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions, (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "Draw &Three|", "Draw &One|", "-",
                                     "&New Game|Ctrl+N", "&Restart|Ctrl+R", "&Preferences...|Ctrl+P",
                                     "Rul&es...|F1", "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    window.Action(Command::Rules)->trigger();
    EXPECT_EQ(topics, std::vector<int>{1002});
    window.close();
}

}  // namespace
