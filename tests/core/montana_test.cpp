/*
 * Tests the Montana grid game through a fake host and a temporary settings file, driving it the
 * way the window does: a mouse-down, then a click for the left button only. The MontanaTest
 * fixture opens a game on a fixed deal seed. Most tests then clear the table and lay a hand-built
 * grid with LayGrid, press cells, and compare cards, move counts, sounds, caption, menu state and
 * stored statistics. Because host persists across the repeated Open calls inside one test, cases
 * clear its sounds themselves. ExpectMontanaStep is handed to the shared random-play suite so long
 * seeded rounds check the same rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "cards/shuffle.h"
#include "games/montana.h"
#include "services/profile.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

// A grid cell by row and column, counted from 1. The ordering is row first, then column, so spots
// can key the std::map and std::set used in LayGrid and in the shuffle test.
struct Spot {
    int row, column;
    bool operator<(const Spot& other) const {
        return std::pair(row, column) < std::pair(other.row, other.column);
    }
    // LayGrid needs equality so that std::find can look a spot up among the gaps.
    bool operator==(const Spot&) const = default;
};

// A card of the given suit and value that LayGrid puts at a fixed spot instead of filling that
// spot from the leftover cards.
struct Placed {
    Spot at;
    int suit, value;
};

// Prints a spot as "(row,column)" so that failure messages name the cell.
std::ostream& operator<<(std::ostream& os, const Spot& spot) {
    return os << "(" << spot.row << "," << spot.column << ")";
}

// Gaps that nothing can fill: each right of a King.
const std::vector<Placed> kKingsBeforeGaps = {
    {{1, 12}, CS_CLUBS, CV_KING}, {{3, 12}, CS_SPADES, CV_KING}, {{4, 12}, CS_DIAMONDS, CV_KING}};
// These are the gaps to the right of kKingsBeforeGaps, three of the four that LayGrid demands, so
// each case joins one gap of its own.
const std::vector<Spot> kGapsAfterKings = {{1, 13}, {3, 13}, {4, 13}};

template <typename T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The grid keeps 48 cards, one to a cell, every one face up and none twice; the four
// Aces wait out of play.
void ExpectSoundGrid(const MontanaGame& game) {
    // Cards are compared by object rather than by suit and rank, so 52 distinct pointers in the
    // end proves that no card object sits in two places.
    std::set<const TCard*> seen;
    int cards = 0;
    for (const TCardPileView* cell : game.Cells()) {
        ASSERT_LE(cell->Pile.GetCardCount(), 1) << cell->Name;
        if (const CardRef card = cell->Pile.Top()) {
            ASSERT_TRUE(card->FaceUp) << cell->Name;
            ASSERT_NE(card->Value, CV_ACE) << cell->Name;
            seen.insert(card.get());
            ++cards;
        }
    }
    // There are 52 cards less four Aces, one to a cell; the other cells are gaps.
    ASSERT_EQ(cards, 48);
    ASSERT_EQ(game.DiscardView().Pile.GetCardCount(), 4);
    for (const CardRef& ace : game.DiscardView().Pile.Cards) {
        ASSERT_EQ(ace->Value, CV_ACE);
        seen.insert(ace.get());
    }
    // The 48 grid cards and the 4 Aces must all be different objects.
    ASSERT_EQ(seen.size(), 52u);
}

// What each cell showed when it was last painted: the table a player sees.
class PaintedGrid {
  public:
    // Stores each cell's top card now, then overwrites it whenever the cell asks its observer to
    // redraw. A cell that changes without a redraw keeps its stale entry and fails
    // ExpectShowsTheGrid.
    explicit PaintedGrid(const MontanaGame& game) : game_(game) {
        for (TCardPileView* cell : game.Cells()) {
            shown_[cell] = cell->Pile.Top();
            cell->SetObserver(
                [this](TCardPileView& view, RedrawKind) { shown_[&view] = view.Pile.Top(); });
        }
    }
    // The observers capture this, so they are removed here; otherwise a later redraw would write
    // into a destroyed map.
    ~PaintedGrid() {
        for (TCardPileView* cell : game_.Cells()) cell->SetObserver({});
    }
    // Copying would leave the observers pointing at the original object, so copies are forbidden.
    PaintedGrid(const PaintedGrid&) = delete;
    PaintedGrid& operator=(const PaintedGrid&) = delete;

    // Compares what was last painted with what each cell holds now.
    void ExpectShowsTheGrid() const {
        for (const TCardPileView* cell : game_.Cells())
            EXPECT_EQ(shown_.at(cell), cell->Pile.Top()) << cell->Name << " shows what it holds";
    }

  private:
    const MontanaGame& game_;
    std::map<const TCardPileView*, CardRef> shown_;
};

// Presses as the window does: the button goes down, then comes up where it went down.
void Click(MontanaGame& game, TCardPileView& cell, MouseButton button = MouseButton::Left) {
    // Every button goes down at point (2,2) with no modifiers. Only the left button is followed by
    // Click, so the middle and right buttons reach the game through MouseDown alone.
    game.MouseDown(cell, button, {}, 2, 2);
    if (button == MouseButton::Left) game.Click(cell);
}

class MontanaTest : public ::testing::Test {
  protected:
    // Every test starts on the large layout. The table-driven tests call Open again for each case
    // to get a fresh game.
    MontanaTest() { Open(MontanaLargeLayout()); }

    // The next deal is seeded with 4711 before the game is built, so Create always lays the same
    // grid. Assigning game destroys the previous game first.
    void Open(const GameLayout& layout) {
        host.nextDealSeed = 4711;
        game = std::make_unique<MontanaGame>(layout, host, settings.File());
        game->Create();
    }

    // Spots are 1-based, as MontanaGame::Cell takes them.
    TCardPileView& Cell(Spot spot) const { return game->Cell(spot.row, spot.column); }
    CardRef At(Spot spot) const { return Cell(spot).Pile.Top(); }
    void Press(Spot spot, MouseButton button = MouseButton::Left) {
        Click(*game, Cell(spot), button);
    }
    // This section of the temporary settings file holds the GamesWon and GamesAttempted counts the
    // win test reads.
    TProfile Section() const { return TProfile("Montana", settings.File()); }

    // A whole grid by hand: the given cards where given, the four gaps empty, and every
    // other card but the Aces, Kings first, in the cells left over, row by row.
    void LayGrid(const std::vector<Placed>& placed, const std::vector<Spot>& gaps) {
        // 52 cells less 48 cards leaves exactly four gaps.
        ASSERT_EQ(gaps.size(), 4u);
        // Empties every pile, discard included, so the hand-built cards are the only ones on the
        // table.
        table::ClearTable(*game);
        std::map<Spot, std::pair<int, int>> given;
        std::set<std::pair<int, int>> used;
        for (const Placed& p : placed) {
            given[p.at] = {p.suit, p.value};
            // A card placed twice would also be missing from the fillers, so it is caught here.
            ASSERT_TRUE(used.insert({p.suit, p.value}).second) << "placed twice: " << p.at;
        }
        std::vector<std::pair<int, int>> rest;
        // The fillers run from Kings down to Twos and Clubs to Hearts within a rank. The first
        // free cell therefore gets a King, and any Twos not placed by hand land in the last free
        // cells of row 4. The fetch tests rely on that when they expect the placed Two to be found
        // first.
        for (int value = CV_KING; value > CV_ACE; --value)
            for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit)
                if (!used.count({suit, value})) rest.push_back({suit, value});
        auto next = rest.begin();
        for (int row = 1; row <= MontanaGame::kRows; ++row)
            for (int column = 1; column <= MontanaGame::kColumns; ++column) {
                const Spot spot{row, column};
                // Gap spots are skipped even when a card is given for them. The extra card then
                // has no cell, and the later checks fail.
                if (std::find(gaps.begin(), gaps.end(), spot) != gaps.end()) continue;
                const auto found = given.find(spot);
                // Guards the dereference of next when the given cards and fillers together are
                // fewer than the cells.
                ASSERT_TRUE(found != given.end() || next != rest.end());
                const auto [suit, value] = found != given.end() ? found->second : *next++;
                Cell(spot).Pile.AddCard(std::make_shared<TCard>(suit, value, true));
            }
        // Every filler must be used: the cells, given cards and fillers must add up exactly.
        ASSERT_EQ(next, rest.end());
        // The four Aces go to the discard pile face up, as ExpectSoundGrid expects.
        for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit)
            game->DiscardView().Pile.AddCard(std::make_shared<TCard>(suit, CV_ACE, true));
    }

    // Moves that change nothing for good: the Two of Hearts hops between the gaps at
    // the start of rows 1 and 2.
    void LayTwoThatHops() {
        // The gap at (1,1) with the Two of Hearts at (2,1) is the only free spot in column 1, so
        // the Two can only move between those two cells. The fillers start at (1,2) with the King
        // of Hearts, the only King not placed.
        LayGrid(Join(kKingsBeforeGaps, {{{2, 1}, CS_HEARTS, CV_TWO}}),
                {{1, 1}, {1, 13}, {3, 13}, {4, 13}});
    }
    // Each round presses whichever of (1,1) and (2,1) holds the Two, so it jumps to the other
    // cell, the first gap in column 1. Each press must add exactly one move.
    void MakeMoves(int count) {
        for (int i = 0; i < count; ++i) {
            const int before = game->MoveCount();
            Press(At({1, 1}) ? Spot{1, 1} : Spot{2, 1});
            ASSERT_EQ(game->MoveCount(), before + 1);
        }
    }

    // Counts empty cells; a sound grid has four.
    int GapCount() const {
        int gaps = 0;
        for (const TCardPileView* cell : game->Cells()) gaps += cell->Pile.IsEmpty();
        return gaps;
    }

    // settings and host are declared before game, so they are built before the constructor opens a
    // game and destroyed after it.
    TempSettings settings;
    FakeHost host;
    std::unique_ptr<MontanaGame> game;
};

TEST_F(MontanaTest, ADealLaysTheDeckColumnByColumnAndTakesTheAcesOut) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 52);
    std::vector<CardRef> aces;
    for (int column = 1; column <= 13; ++column)
        for (int row = 1; row <= 4; ++row) {
            // The deck is dealt from its last index, column by column from the top. Column 1 row 1
            // takes index 51, column 2 row 1 takes 47, and column 13 row 4 takes 0.
            const CardRef dealt = deck.CardAt(51 - (4 * (column - 1) + row - 1));
            if (dealt->Value == CV_ACE) {
                EXPECT_EQ(At({row, column}), nullptr) << "the Ace left a gap";
                aces.push_back(dealt);
            } else {
                EXPECT_EQ(At({row, column}), dealt) << Spot{row, column};
            }
        }
    ASSERT_EQ(aces.size(), 4u);
    ExpectSoundGrid(*game);
    // The Aces are taken out to a discard pile that is not shown.
    EXPECT_FALSE(game->DiscardView().Visible);
    EXPECT_EQ(host.caption, "Montana");
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    // Shuffle Remaining starts out enabled, with no shuffle used yet.
    EXPECT_TRUE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
    EXPECT_EQ(game->MoveCount(), 0);
}

TEST_F(MontanaTest, AnAnimatedDealSoundsEachColumnAndRestartDealsTheSameGridWithTwoFreshShuffles) {
    host.animation = true;
    game->NewGame();
    // An animated deal makes one shuffle sound and one deal sound for each of the 13 columns.
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    EXPECT_EQ(host.Count(Sound::Deal), 13);
    const auto dealt = table::Snapshot(*game);

    // Both shuffles of the deal are used up, so the menu item turns grey.
    game->RunCommand(MontanaGame::kShuffleRemaining);
    game->RunCommand(MontanaGame::kShuffleRemaining);
    EXPECT_FALSE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
    // Restart asks nothing, rebuilds the original deal exactly, and resets both the shuffle and
    // move counts.
    game->RunCommand(Command::Restart);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_TRUE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
    EXPECT_EQ(game->ShuffleCount(), 0);
    EXPECT_EQ(game->MoveCount(), 0);
}

// A press on a card plays at once when the card has a gap to go to; the right button
// never plays. Each jump is one move, silent, and Undo puts the card back.
TEST_F(MontanaTest, APressedCardJumpsToTheGapWhereItBelongs) {
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        std::vector<Spot> gaps;
        Spot pressed;
        MouseButton button;
        std::optional<Spot> lands;
    };
    // The gap at (2,6) follows the Nine of Spades, so the Ten of Spades at (3,8) fits it. No Nine
    // of Hearts is followed by a gap, so the Ten of Hearts at (4,3) fits nowhere.
    const std::vector<Placed> nineOfSpades = Join(
        kKingsBeforeGaps,
        {{{2, 5}, CS_SPADES, CV_NINE}, {{3, 8}, CS_SPADES, CV_TEN}, {{4, 3}, CS_HEARTS, CV_TEN}});
    const std::vector<Spot> rightOfTheNine = Join(kGapsAfterKings, {{2, 6}});
    // The last case has gaps at (4,1) and (2,1). Scanning column 1 from the top finds (2,1) first,
    // so the Two lands there.
    const Case cases[] = {
        {"the Ten of Spades after the Nine",
         nineOfSpades,
         rightOfTheNine,
         {3, 8},
         MouseButton::Left,
         Spot{2, 6}},
        {"the middle button too",
         nineOfSpades,
         rightOfTheNine,
         {3, 8},
         MouseButton::Middle,
         Spot{2, 6}},
        {"not the right button",
         nineOfSpades,
         rightOfTheNine,
         {3, 8},
         MouseButton::Right,
         std::nullopt},
        {"the Ten of Hearts has no place",
         nineOfSpades,
         rightOfTheNine,
         {4, 3},
         MouseButton::Left,
         std::nullopt},
        {"a King after its Queen",
         Join(kKingsBeforeGaps, {{{2, 3}, CS_HEARTS, CV_QUEEN}, {{4, 5}, CS_HEARTS, CV_KING}}),
         Join(kGapsAfterKings, {{2, 4}}),
         {4, 5},
         MouseButton::Left,
         Spot{2, 4}},
        {"a Two from column 1 of row 3 to the start of row 1",
         Join(kKingsBeforeGaps, {{{3, 1}, CS_HEARTS, CV_TWO}}),
         Join(kGapsAfterKings, {{1, 1}}),
         {3, 1},
         MouseButton::Left,
         Spot{1, 1}},
        {"a Two to the first gap of column 1 from the top",
         {{{1, 12}, CS_CLUBS, CV_KING},
          {{3, 12}, CS_SPADES, CV_KING},
          {{3, 7}, CS_DIAMONDS, CV_TWO}},
         {{1, 13}, {3, 13}, {4, 1}, {2, 1}},
         {3, 7},
         MouseButton::Left,
         Spot{2, 1}},
    };
    // Each case reopens the game so that undo history and menus start fresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(MontanaLargeLayout());
        LayGrid(c.placed, c.gaps);
        const auto laid = table::Snapshot(*game);
        const CardRef card = At(c.pressed);
        Press(c.pressed, c.button);
        if (!c.lands) {
            EXPECT_EQ(table::Snapshot(*game), laid);
            EXPECT_EQ(game->MoveCount(), 0);
            // A left press that does not jump leaves the card draggable; the other buttons never
            // allow a drag.
            EXPECT_EQ(Cell(c.pressed).DragPermitted, c.button == MouseButton::Left)
                << "it may be dragged instead";
            continue;
        }
        EXPECT_EQ(At(*c.lands), card);
        EXPECT_EQ(At(c.pressed), nullptr);
        EXPECT_FALSE(Cell(c.pressed).DragPermitted);
        // After a jump the emptied cell can't start a drag, so the same press can't also drag.
        EXPECT_FALSE(game->StartDrag(Cell(c.pressed))) << "no drag follows a jump";
        EXPECT_EQ(game->MoveCount(), 1);
        EXPECT_TRUE(host.sounds.empty());
        game->RunCommand(Command::Undo);
        EXPECT_EQ(table::Snapshot(*game), laid);
        EXPECT_EQ(game->MoveCount(), 0);
        EXPECT_EQ(host.Count(Sound::Undo), 1);
        // Undoing the only move leaves nothing more to undo.
        EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
        // host outlives each Open, so the sounds are cleared to keep the next case's empty check
        // honest.
        host.sounds.clear();
    }
}

// A press on a gap fetches the card that belongs there, from anywhere in the grid.
TEST_F(MontanaTest, APressedGapFetchesItsCard) {
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        std::vector<Spot> gaps;
        Spot pressed;
        std::optional<Spot> from;
    };
    // In the fourth case, (2,2) holds the Three of Hearts, so its Two is fetched even from column
    // 1 rather than the Two of Clubs. In the fifth, the Four at (2,2) has no Two to match. Twos in
    // column 1 are passed over, and (2,9) comes before (3,4) in row order.
    const Case cases[] = {
        {"the Ten of Spades after the Nine",
         Join(kKingsBeforeGaps, {{{2, 5}, CS_SPADES, CV_NINE}, {{4, 2}, CS_SPADES, CV_TEN}}),
         Join(kGapsAfterKings, {{2, 6}}),
         {2, 6},
         Spot{4, 2}},
        {"nothing after a King",
         kKingsBeforeGaps,
         Join(kGapsAfterKings, {{2, 6}}),
         {3, 13},
         std::nullopt},
        {"nothing after another gap",
         kKingsBeforeGaps,
         {{1, 13}, {3, 13}, {2, 6}, {2, 7}},
         {2, 7},
         std::nullopt},
        {"the Two of the Three beside it, even from column 1",
         Join(kKingsBeforeGaps, {{{2, 2}, CS_HEARTS, CV_THREE},
                                 {{4, 1}, CS_HEARTS, CV_TWO},
                                 {{1, 5}, CS_CLUBS, CV_TWO}}),
         Join(kGapsAfterKings, {{2, 1}}),
         {2, 1},
         Spot{4, 1}},
        {"else the first Two not in column 1",
         Join(kKingsBeforeGaps, {{{2, 2}, CS_HEARTS, CV_FOUR},
                                 {{1, 1}, CS_SPADES, CV_TWO},
                                 {{4, 1}, CS_HEARTS, CV_TWO},
                                 {{3, 4}, CS_CLUBS, CV_TWO},
                                 {{2, 9}, CS_DIAMONDS, CV_TWO}}),
         Join(kGapsAfterKings, {{2, 1}}),
         {2, 1},
         Spot{2, 9}},
        {"a gap beside it too",
         {{{1, 12}, CS_CLUBS, CV_KING}, {{3, 12}, CS_SPADES, CV_KING}, {{3, 4}, CS_CLUBS, CV_TWO}},
         {{1, 13}, {3, 13}, {2, 1}, {2, 2}},
         {2, 1},
         Spot{3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(MontanaLargeLayout());
        LayGrid(c.placed, c.gaps);
        const auto laid = table::Snapshot(*game);
        // The card is captured before the press, so the check below can tell the same object
        // arrived.
        const CardRef coming = c.from ? At(*c.from) : nullptr;
        Press(c.pressed);
        if (!c.from) {
            EXPECT_EQ(table::Snapshot(*game), laid);
            EXPECT_EQ(game->MoveCount(), 0);
            continue;
        }
        EXPECT_EQ(At(c.pressed), coming);
        EXPECT_EQ(At(*c.from), nullptr);
        EXPECT_EQ(game->MoveCount(), 1);
        // A fetch is recorded as a single history entry.
        EXPECT_EQ(game->History().RecordCount(), 1);
        EXPECT_TRUE(host.sounds.empty());
    }
}

// A hand-built grid shows no score until the after-move step runs: a gap after a gap
// runs it though nothing comes, a gap after a King does not.
TEST_F(MontanaTest, OnlyTheGapAfterAKingSkipsTheAfterMoveStep) {
    // Row 2 starts with the Two and Three of Hearts, a run worth 2 once it is counted.
    LayGrid(Join(kKingsBeforeGaps, {{{2, 1}, CS_HEARTS, CV_TWO}, {{2, 2}, CS_HEARTS, CV_THREE}}),
            {{1, 13}, {3, 13}, {2, 6}, {2, 7}});
    // The gap at (3,13) follows a King, so nothing happens and the caption still has no score.
    Press({3, 13});
    EXPECT_EQ(host.caption, "Montana");
    // The gap at (2,7) follows another gap, so nothing moves, yet the score is counted and shown.
    Press({2, 7});
    EXPECT_EQ(host.caption, "Montana   Score: 2");
    EXPECT_EQ(game->MoveCount(), 0);
}

TEST_F(MontanaTest, ARowScoresItsRunFromTheTwoInColumnOne) {
    struct Case {
        const char* name;
        std::vector<Placed> row1;
        int score;
    };
    std::vector<Placed> twoToKing;
    // The value doubles as the column, so the Two through the King fill row 1 from column CV_TWO
    // to column CV_KING in Clubs.
    for (int value = CV_TWO; value <= CV_KING; ++value)
        twoToKing.push_back({{1, value}, CS_CLUBS, value});
    const Case cases[] = {
        {"Two to King", twoToKing, 12},
        {"broken by a card of another suit",
         {{{1, 1}, CS_CLUBS, CV_TWO}, {{1, 2}, CS_CLUBS, CV_THREE}, {{1, 3}, CS_SPADES, CV_FOUR}},
         2},
        {"broken by a skipped rank",
         {{{1, 1}, CS_CLUBS, CV_TWO}, {{1, 2}, CS_CLUBS, CV_THREE}, {{1, 3}, CS_CLUBS, CV_FIVE}},
         2},
        {"a lone Two", {{{1, 1}, CS_CLUBS, CV_TWO}, {{1, 2}, CS_HEARTS, CV_THREE}}, 1},
        {"no Two in front", {{{1, 1}, CS_CLUBS, CV_THREE}, {{1, 2}, CS_CLUBS, CV_FOUR}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(MontanaLargeLayout());
        // Rows 2 and 4 end with a gap after a King; row 3 has two gaps side by side.
        LayGrid(Join(c.row1, {{{2, 12}, CS_HEARTS, CV_KING}, {{4, 12}, CS_DIAMONDS, CV_KING}}),
                {{2, 13}, {4, 13}, {3, 6}, {3, 7}});
        // Pressing (3,7), a gap after a gap, counts the score without a move. The runs in rows 2
        // and 4 are only Kings at column 12, so the score comes from row 1 alone.
        Press({3, 7});  // nothing comes; the score is counted
        EXPECT_EQ(game->Score(), c.score);
    }
}

// Three rows are done; the fourth fills from its gap click by click, the Hearts
// coming up one after another, and the twelfth click wins.
TEST_F(MontanaTest, AScriptedWinRecordsOnceAndLeavesNothingToPlay) {
    std::vector<Placed> placed;
    for (int row = 1; row <= 3; ++row)
        for (int value = CV_TWO; value <= CV_KING; ++value)
            placed.push_back({{row, value}, row - 1, value});
    for (int value = CV_TWO; value <= CV_KING; ++value)
        placed.push_back({{4, value + 1}, CS_HEARTS, value});
    LayGrid(placed, {{1, 13}, {2, 13}, {3, 13}, {4, 1}});

    for (int column = 1; column <= 12; ++column) {
        Press({4, column});
        ASSERT_EQ(At({4, column})->Value, column) << "the Heart one higher came";
        // The first three rows are worth 12 each, 36 together, and the run in row 4 grows by one
        // per press. Press 12 makes 48 and leaves the gap after the King of Hearts.
        EXPECT_EQ(game->Score(), 36 + column);
    }
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.caption, "Montana   Score: 48");
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_FALSE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
    EXPECT_TRUE(game->LegalMoves().empty());

    const auto won = table::Snapshot(*game);
    // Once the game is won, pressing the gaps after the Kings and shuffling change nothing.
    // Closing asks no question, and the win is neither shown nor counted again.
    for (int row = 1; row <= 4; ++row) Press({row, 13});
    game->RunCommand(MontanaGame::kShuffleRemaining);
    EXPECT_EQ(table::Snapshot(*game), won);
    EXPECT_TRUE(game->CloseQuery());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
}

// The runs in place stay where they are; a gap is kept right after each, except
// after a lone Two that already had one; everything else is dealt anew.
TEST_F(MontanaTest, ShuffleRemainingKeepsTheRunsAndTheGapsBehindThem) {
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        std::vector<Spot> gaps;
        Spot firstMove;
        std::vector<Spot> kept;
        std::vector<Spot> gapsAfter;  // all four when every row keeps a run
    };
    std::vector<Placed> fullRow;
    std::vector<Spot> fullRowSpots;
    for (int value = CV_TWO; value <= CV_KING; ++value) {
        fullRow.push_back({{1, value}, CS_CLUBS, value});
        fullRowSpots.push_back({1, value});
    }
    // In the first case, row 1 keeps Two through Four of Clubs and gets a gap after them, and row
    // 4 keeps its lone Two with a gap after it. Row 2's Two already has its gap at (2,2), so that
    // gap is not asserted, and row 3 keeps nothing. In the second case, every row keeps a run with
    // a gap after it, including (1,13) after the whole Clubs row.
    const Case cases[] = {
        {"a run, a lone Two by a gap, a row without a Two, a lone Two by a card",
         {{{1, 1}, CS_CLUBS, CV_TWO},
          {{1, 2}, CS_CLUBS, CV_THREE},
          {{1, 3}, CS_CLUBS, CV_FOUR},
          {{1, 4}, CS_HEARTS, CV_KING},
          {{2, 1}, CS_SPADES, CV_TWO},
          {{3, 1}, CS_DIAMONDS, CV_NINE},
          {{3, 4}, CS_SPADES, CV_QUEEN},
          {{4, 1}, CS_DIAMONDS, CV_TWO},
          {{4, 2}, CS_HEARTS, CV_THREE}},
         {{2, 2}, {3, 5}, {4, 9}, {1, 12}},
         {3, 5},
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {4, 1}},
         {{1, 4}, {4, 2}}},
        {"a run in every row, one of them whole",
         Join(fullRow, {{{2, 1}, CS_SPADES, CV_TWO},
                        {{2, 2}, CS_HEARTS, CV_FIVE},
                        {{2, 5}, CS_SPADES, CV_QUEEN},
                        {{3, 1}, CS_DIAMONDS, CV_TWO},
                        {{3, 2}, CS_DIAMONDS, CV_THREE},
                        {{3, 3}, CS_DIAMONDS, CV_FOUR},
                        {{4, 1}, CS_HEARTS, CV_TWO},
                        {{4, 2}, CS_HEARTS, CV_THREE},
                        {{4, 3}, CS_SPADES, CV_FOUR}}),
         {{2, 6}, {2, 7}, {3, 8}, {4, 13}},
         {2, 6},
         Join(fullRowSpots, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}}),
         {{1, 13}, {2, 2}, {3, 4}, {4, 3}}},
    };
    for (const Case& c : cases)
        for (bool animation : {false, true}) {
            // Each case runs both with and without animation, since the animated shuffle sounds a
            // deal for each row.
            SCOPED_TRACE(::testing::Message() << c.name << (animation ? ", animated" : ""));
            host.animation = animation;
            Open(MontanaLargeLayout());
            LayGrid(c.placed, c.gaps);
            // The pressed gap follows a Queen of Spades, so the King of Spades comes and Undo
            // becomes enabled, giving the shuffle something to discard.
            Press(c.firstMove);  // a King comes: one move to take back, were it allowed
            ASSERT_TRUE(game->MenuItem(Command::Undo)->Enabled);
            std::map<Spot, CardRef> kept;
            for (const Spot& spot : c.kept) kept[spot] = At(spot);
            const int moves = game->MoveCount();
            // The painted grid is made after the move, so it watches only the redraws the shuffle
            // causes.
            const PaintedGrid painted(*game);

            game->RunCommand(MontanaGame::kShuffleRemaining);
            painted.ExpectShowsTheGrid();
            ExpectSoundGrid(*game);
            EXPECT_EQ(GapCount(), 4);
            for (const Spot& spot : c.kept) EXPECT_EQ(At(spot), kept[spot]) << spot << " stays";
            for (const Spot& spot : c.gapsAfter)
                EXPECT_EQ(At(spot), nullptr) << spot << " stays a gap";
            EXPECT_EQ(game->MoveCount(), moves) << "a shuffle is no move";
            // The shuffle clears the undo history, so the earlier move can no longer be taken
            // back.
            EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
            EXPECT_EQ(host.Count(Sound::Shuffle), 1);
            EXPECT_EQ(host.Count(Sound::Deal), animation ? 4 : 0) << "one after each row";
            EXPECT_EQ(game->ShuffleCount(), 1);
            EXPECT_TRUE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
            host.sounds.clear();
        }

    // The second shuffle is the last of the deal.
    game->RunCommand(MontanaGame::kShuffleRemaining);
    ExpectSoundGrid(*game);
    EXPECT_FALSE(game->MenuItem(MontanaGame::kShuffleRemaining)->Enabled);
    const auto after = table::Snapshot(*game);
    game->RunCommand(MontanaGame::kShuffleRemaining);
    EXPECT_EQ(table::Snapshot(*game), after);
    EXPECT_EQ(game->ShuffleCount(), 2);
}

// Every cell is pressed in turn: it plays exactly when it is listed, by one card,
// and Undo puts the grid back.
void ExpectClicksListedExactly(MontanaGame& game, MouseButton button = MouseButton::Left) {
    std::set<const TCardPileView*> listed;
    // Every listed move must be a click: a card that could be dragged to a gap would jump there on
    // a press instead.
    for (const GameMove& move : game.LegalMoves()) {
        ASSERT_EQ(move.kind, GameMove::Kind::Click)
            << "a card that could be dragged to a gap jumps there";
        listed.insert(move.source);
    }
    // Each cell is pressed against the same grid, because a press that plays is undone before the
    // next cell is tried.
    for (TCardPileView* cell : game.Cells()) {
        const auto before = table::Snapshot(game);
        const int moves = game.MoveCount();
        Click(game, *cell, button);
        const bool played = game.MoveCount() != moves;
        ASSERT_EQ(played, listed.count(cell) == 1) << cell->Name;
        if (!played) {
            ASSERT_EQ(table::Snapshot(game), before) << cell->Name;
            continue;
        }
        ASSERT_EQ(game.MoveCount(), moves + 1);
        // The game's Undo is called directly, not through the menu command.
        game.Undo();
        ASSERT_EQ(table::Snapshot(game), before) << cell->Name;
    }
}

// Beside the registry's row: longer rounds with presses of either button anywhere and
// both shuffles, whenever play is stuck and now and then. The grid stays sound, a
// listed click counts one move and an Undo takes one back, and now and then every cell
// is pressed with either button to see that exactly the listed ones play.
void ExpectMontanaStep(const StepSeen& seen) {
    // ExpectClicksListedExactly runs on every 25th step, with the left button on multiples of 50
    // and the middle button otherwise. For example, step 25 uses the middle button and step 50 the
    // left.
    auto& game = dynamic_cast<MontanaGame&>(seen.game);
    if (seen.step % 25 == 0)
        ExpectClicksListedExactly(game, seen.step % 50 == 0 ? MouseButton::Left : MouseButton::Middle);
    ExpectSoundGrid(game);
    // A listed move must add exactly one move and an undo must remove exactly one; other kinds of
    // step are not counted.
    if (seen.played.kind == PlayedStep::Kind::Listed) {
        EXPECT_EQ(game.MoveCount(), seen.played.movesBefore + 1);
    } else if (seen.played.kind == PlayedStep::Kind::Undo) {
        EXPECT_EQ(game.MoveCount(), seen.played.movesBefore - 1);
    }
}

// Registers one random-play case for Montana, with ExpectMontanaStep run after each step and
// Shuffle Remaining given as its side command.
INSTANTIATE_TEST_SUITE_P(Montana, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "ShufflesAndEitherButton",
                             .game = "Montana",
                             .rounds = 16,
                             .steps = 300,
                             .dealSeedBase = 5,
                             .playSeed = 19,
                             .pokes = true,
                             .undoReturnsTheCount = true,
                             .options = {},
                             .sideCommand = {MontanaGame::kShuffleRemaining, 12, 100},
                             .afterStep = ExpectMontanaStep,
                         }),
                         RandomPlayCaseName);

}  // namespace
