/*
 * Tests Spider through a fake host that records sounds, captions, questions and information boxes,
 * with each test starting from a deal made with a fixed seed and a settings file of its own. The
 * fixture opens the game, and most tests then clear the table and lay the cards they need with the
 * notation helpers, so that the outcome rests on those cards alone. The tests cover the deal, rows
 * dealt from the stock, picking up, drops and default destinations, undo, and when the same-suit
 * option is saved and locked. They also play a scripted game to a win, then run seeded random play
 * with checks after every step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/spider.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

// Two decks; the deal, the scripted win and the table check all count against this.
constexpr int kSpiderCards = 104;

// Remembers the information boxes too: Spider's one refusal is told in one.
class SpiderHost : public FakeHost {
  public:
    // Records the text where a real host would show a box, so the refusal message can be compared
    // word for word and counted.
    void Inform(const std::string& text) override { informed.push_back(text); }
    // Kept in arrival order; the empty-column test expects a second entry after a second refused
    // click.
    std::vector<std::string> informed;
};

// The constructor deals at once, so every test begins on a dealt table with moves and history at
// zero.
class SpiderTest : public ::testing::Test {
  protected:
    SpiderTest() { Open(); }

    // Replaces the game in place with the same host and settings file, so reopening with another
    // layout reads any option the previous window wrote, as the same-suit persistence test relies
    // on.
    void Open(const GameLayout& layout = SpiderLargeLayout()) {
        // A fixed seed makes the deal and the stock order the same in every test, which the
        // deal-order checks depend on.
        host.nextDealSeed = 20261211;
        game = std::make_unique<SpiderGame>(layout, host, settings.File());
        // Create must run before any test touches the piles, since it is what deals the cards.
        game->Create();
    }

    void ClearTable() { table::ClearTable(*game); }

    // Suit `suit` from `high` down to `low`, bottom first.
    static SuitsAndRanks Run(int suit, int high, int low) {
        // Counts down from high to low inclusive, so Run(CS_HEARTS, CV_KING, CV_TWO) yields twelve
        // cards, King first; a low above high yields none.
        SuitsAndRanks cards;
        for (int value = high; value >= low; --value) cards.emplace_back(suit, value);
        return cards;
    }

    // Every column gets a face-down card, so that no column stands empty.
    void FillColumns() {
        // An empty column takes any card and changes where a table drop lands, so tests that need
        // no empty column fill the gaps with a face-down King, which refuses every drop.
        for (TCardPileView* column : game->Columns())
            if (column->Pile.IsEmpty()) Lay(*column, "KC", false);
    }

    // The index is the card pressed within the pile, counted from the bottom.
    void Press(TCardPileView& view, int index) { table::Press(*game, view, index); }

    // Each click deals a row while the stock lasts; MakeMoves(11) deals all six rows and then
    // makes five clicks on the empty stock, each still counted, so the move count exceeds ten.
    void MakeMoves(int count) {
        for (int i = 0; i < count; ++i) game->StockClick();
    }

    // Column and Foundation are numbered from 1, matching the test names; there is no bounds
    // check.
    TCardPileView& Column(int n) { return *game->Columns()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Foundation(int n) {
        return *game->Foundations()[static_cast<std::size_t>(n - 1)];
    }
    TCardPileView& Stock() { return game->StockView(); }
    // Checked holds the option's value and Enabled whether it may still change.
    TMenuItem& SameSuit() { return *game->MenuItem(SpiderGame::kSameSuitMoves); }
    // Opens a new profile on each call, so reads see whatever the game has already written to the
    // file.
    TProfile Section() const { return TProfile("Spider", settings.File()); }

    // Declared before the game so the settings file and host outlive it, since members are
    // destroyed in reverse order.
    TempSettings settings;
    SpiderHost host;
    std::unique_ptr<SpiderGame> game;
};

// --- the deal ---

TEST_F(SpiderTest, ADealLaysFiveCardsOnTheFirstFourColumnsFourOnTheRestAndSixtyInTheStock) {
    // Columns 1 to 4 get five cards and the rest four, so 4×5 + 6×4 = 44 cards are laid and 104 −
    // 44 = 60 stay in the stock; only each column's top card is face up.
    for (int n = 1; n <= 10; ++n) {
        const TCardPile& pile = Column(n).Pile;
        ASSERT_EQ(pile.GetCardCount(), n <= 4 ? 5 : 4) << "column " << n;
        for (int i = 0; i < pile.GetCardCount(); ++i)
            EXPECT_EQ(pile.CardAt(i)->FaceUp, i == pile.GetCardCount() - 1)
                << "column " << n << " card " << i;
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 60);
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    // The stock's tooltip is its card count as text.
    EXPECT_EQ(Stock().Hint, "60");
    EXPECT_TRUE(Stock().ShowHint);
    EXPECT_EQ(host.caption, "Spider");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_TRUE(SameSuit().Enabled);
    EXPECT_FALSE(SameSuit().Checked);
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";

    // Round by round across the columns from the top of the shuffled stock.
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), kSpiderCards);
    // Cards leave the deck from its top, index 103, one to each column per round: the first round
    // runs from 103 to 94, the second starts at 93, column 10's fourth and last card is 103 − 39 =
    // 64, column 1's fifth is 63, column 4's fifth is 60, and 59 is left on top of the stock.
    EXPECT_EQ(Column(1).Pile.CardAt(0), deck.CardAt(103));
    EXPECT_EQ(Column(10).Pile.CardAt(0), deck.CardAt(94));
    EXPECT_EQ(Column(1).Pile.CardAt(1), deck.CardAt(93));
    EXPECT_EQ(Column(10).Pile.Top(), deck.CardAt(64));
    EXPECT_EQ(Column(1).Pile.Top(), deck.CardAt(63));
    EXPECT_EQ(Column(4).Pile.Top(), deck.CardAt(60));
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(59));
    // Collecting (suit, value) pairs shows that all 52 kinds occur among the 104 cards.
    std::set<std::pair<int, int>> kinds;
    for (const CardRef& card : deck.Cards) kinds.insert({card->Suit, card->Value});
    EXPECT_EQ(kinds.size(), 52u) << "two full decks";
}

// With animation on, the deal sounds once per round (five rounds, since the first four columns
// take five cards) and redraws columns at least once for each of the 44 cards laid.
TEST_F(SpiderTest, NewDealsSoundAndAnimateRoundByRound) {
    host.animation = true;
    int columnRedraws = 0;
    for (TCardPileView* column : game->Columns())
        column->SetObserver([&](TCardPileView&, RedrawKind) { ++columnRedraws; });
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    EXPECT_EQ(host.Count(Sound::Deal), 5);
    EXPECT_GE(columnRedraws, 44);
    host.animation = false;
    host.sounds.clear();
    // Without animation, a new deal makes only the shuffle sound.
    game->NewGame();
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Shuffle}));
}

TEST_F(SpiderTest, RestartDealsTheSameLayoutAndStockOrderAfterPlay) {
    const auto dealt = table::Snapshot(*game);
    const std::vector<CardRef> stock = Stock().Pile.Cards;
    // Eleven clicks put the game into play, so the restart asks first and must still lay out the
    // original deal.
    MakeMoves(11);
    ASSERT_GT(game->MoveCount(), 10);
    // The queued answer confirms the restart question that the next command asks.
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of Spider?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(Stock().Pile.Cards, stock);
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(Section().ReadInteger("GamesAttempted").has_value())
        << "a restart records nothing";
}

// --- the stock ---

TEST_F(SpiderTest, AStockClickDealsAFaceUpRowOfTen) {
    // Copied before the click so the check can refer to cards that have since left the stock.
    const std::vector<CardRef> stock = Stock().Pile.Cards;
    game->StockClick();
    for (int n = 1; n <= 10; ++n) {
        // The stock's last element is its top, so column 1 gets stock[59] and column 10 gets
        // stock[50].
        EXPECT_EQ(Column(n).Pile.Top(), stock[static_cast<std::size_t>(60 - n)]) << "column " << n;
        EXPECT_TRUE(Column(n).Pile.Top()->FaceUp);
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 50);
    EXPECT_EQ(Stock().Hint, "50");
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Deal}));
    // A row is one move but ten history records, one per card, which undo later takes back
    // together.
    EXPECT_EQ(game->History().RecordCount(), 10);
    // Any move, a stock row included, locks the same-suit option.
    EXPECT_FALSE(SameSuit().Enabled);
    EXPECT_TRUE(game->MenuItem(Command::Undo)->Enabled);

    // Five more rows deal the remaining fifty cards.
    MakeMoves(5);
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_FALSE(Stock().ShowHint) << "no tooltip over an empty stock";
}

TEST_F(SpiderTest, AnEmptyColumnStopsTheStockWithAMessage) {
    // A single empty column is enough to make the stock refuse.
    Column(7).Pile.Empty(true);
    const auto before = table::Snapshot(*game);
    game->StockClick();
    EXPECT_EQ(host.informed,
              (std::vector<std::string>{"You must fill empty tableau spaces first."}));
    // The refusal changes nothing: the table, the move count, the sounds and the option all stay
    // as they were.
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(SameSuit().Enabled);
    // The legal-move list agrees with the refusal, so random play and the solver never choose a
    // click that would only show the message.
    const std::vector<GameMove> moves = game->LegalMoves();
    EXPECT_TRUE(std::none_of(moves.begin(), moves.end(), [](const GameMove& move) {
        return move.kind == GameMove::Kind::Click;
    })) << "a stock that would not deal is not listed";

    // With both the stock and a column empty, the empty-column message still comes, so that check
    // comes before anything else the click would do.
    Stock().Pile.Empty(true);
    game->StockClick();
    EXPECT_EQ(host.informed.size(), 2u) << "also with an empty stock";
}

// A click on an empty stock is a move of its own: it counts, sounds and locks the option, though
// no card moves.
TEST_F(SpiderTest, AClickOnAnEmptyStockDealsNothingYetCountsAndSounds) {
    Stock().Pile.Empty(true);
    const auto before = table::Snapshot(*game);
    game->StockClick();
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Deal}));
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_FALSE(SameSuit().Enabled);
    EXPECT_TRUE(host.informed.empty());
}

TEST_F(SpiderTest, TheStockDealsFromItsClickTheMiddleButtonAnywhereAndSpace) {
    struct Way {
        const char* name;
        std::function<void(SpiderGame&)> act;
    };
    // Six ways, each dealing one row; six rows are all the stock holds.
    const Way ways[] = {
        {"left click on the stock", [](SpiderGame& g) { g.Click(g.StockView()); }},
        {"middle button on the stock",
         [](SpiderGame& g) { g.MouseDown(g.StockView(), MouseButton::Middle, {}, 5, 5); }},
        {"middle button on a column",
         [](SpiderGame& g) { g.MouseDown(*g.Columns()[2], MouseButton::Middle, {}, 5, 5); }},
        {"middle button on a foundation",
         [](SpiderGame& g) { g.MouseDown(*g.Foundations()[5], MouseButton::Middle, {}, 5, 5); }},
        {"middle button on the table",
         [](SpiderGame& g) { g.TableMouseDown(MouseButton::Middle); }},
        {"space", [](SpiderGame& g) { g.KeyPress(' '); }},
    };
    int dealt = 0;
    for (const Way& way : ways) {
        way.act(*game);
        ++dealt;
        // After the n-th way the stock holds 60 − 10n; the min keeps the formula at zero should a
        // seventh way be added.
        EXPECT_EQ(Stock().Pile.GetCardCount(), 60 - 10 * std::min(dealt, 6)) << way.name;
    }
    const int moves = game->MoveCount();
    // A left click on a column, a left press on the table and another key must leave the move
    // count unchanged.
    game->Click(Column(1));
    game->TableMouseDown(MouseButton::Left);
    game->KeyPress('x');
    EXPECT_EQ(game->MoveCount(), moves) << "nothing else deals";
}

// --- picking up ---

struct PickCase {
    const char* name;
    SuitsAndRanks column;     // bottom first, all face up unless `hiddenBelow` says so
    // 0 leaves every card face up; 1 turns the bottom card face down.
    int hiddenBelow;  // cards below this index lie face down
    int picked;       // index pressed
    bool sameSuit;
    bool allowed;
};

// The mixed run is 9H 8S 7H: with the option off any descending run may be picked up, with it on
// only a run of one suit, so only its top card, a run of one, may be taken alone.
TEST_F(SpiderTest, PickUpTestFollowsRanksAndTheSameSuitOption) {
    const SuitsAndRanks mixed = {{CS_HEARTS, CV_NINE}, {CS_SPADES, CV_EIGHT}, {CS_HEARTS, CV_SEVEN}};
    const PickCase cases[] = {
        {"mixed run, option off", mixed, 0, 0, false, true},
        {"mixed run, option on", mixed, 0, 0, true, false},
        {"top card of a mixed run, option on", mixed, 0, 2, true, true},
        {"middle of a mixed run, option on", mixed, 0, 1, true, false},
        {"middle of a mixed run, option off", mixed, 0, 1, false, true},
        {"one suit, option on", Run(CS_CLUBS, CV_KING, CV_ACE), 0, 0, true, true},
        {"a gap in the ranks", {{CS_HEARTS, CV_NINE}, {CS_HEARTS, CV_SEVEN}}, 0, 0, false, false},
        {"ranks going up", {{CS_HEARTS, CV_SEVEN}, {CS_HEARTS, CV_EIGHT}}, 0, 0, false, false},
        {"face-down card that continues the run", mixed, 1, 0, false, false},
        {"face-up run above a face-down card", mixed, 1, 1, false, true},
        {"face-down top card", {{CS_HEARTS, CV_NINE}}, 1, 0, false, false},
    };
    for (const PickCase& c : cases) {
        ClearTable();
        SameSuit().Checked = c.sameSuit;
        for (std::size_t i = 0; i < c.column.size(); ++i)
            Lay(Column(3), {c.column[i]}, static_cast<int>(i) >= c.hiddenBelow);
        Press(Column(3), c.picked);
        // The pressed state and StartDrag must agree, so the press test and the drag start keep
        // one rule.
        EXPECT_EQ(Column(3).DragPermitted, c.allowed) << c.name;
        EXPECT_EQ(game->StartDrag(Column(3)), c.allowed) << c.name;
        if (c.allowed) {
            for (const CardRef& card : Column(3).DragPile.Cards)
                EXPECT_TRUE(card->FaceUp) << c.name;
            // Ends each drag that started before the next case clears the table.
            game->Drop();
        }
    }
}

TEST_F(SpiderTest, ShiftAndCtrlPressesStillPickUpAndADoubleClickDoesNothing) {
    ClearTable();
    Lay(Column(1), "9H 8S");
    Lay(Column(2), "9C");
    // Two presses, one with each modifier flag set, must each still permit the pick-up.
    table::Press(*game, Column(1), 1, Modifiers{true, false});
    EXPECT_TRUE(Column(1).DragPermitted);
    table::Press(*game, Column(1), 0, Modifiers{false, true});
    EXPECT_TRUE(Column(1).DragPermitted);
    const auto before = table::Snapshot(*game);
    // A double click sends nothing anywhere, unlike games where it plays a card home.
    game->DoubleClick(Column(1));
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(game->MoveCount(), 0);
}

// --- drop tests and destinations ---

struct DropCase {
    const char* name;
    // An empty list leaves the target pile empty.
    SuitsAndRanks target;  // empty: an empty pile
    SuitsAndRanks moving;
    bool toFoundation;
    bool accepted;
};

TEST_F(SpiderTest, ColumnsTakeOneRankLowerInAnySuitAndFoundationsOnlyAWholeSuit) {
    SuitsAndRanks mixedThirteen = Run(CS_SPADES, CV_KING, CV_ACE);
    // Index 5 of the King-first run is the Eight, now a club, so the thirteen cards are in rank
    // order but of two suits.
    mixedThirteen[5].first = CS_CLUBS;
    const DropCase cases[] = {
        {"any suit one lower", {{CS_HEARTS, CV_TEN}}, {{CS_CLUBS, CV_NINE}}, false, true},
        {"same suit one lower",
         {{CS_HEARTS, CV_TEN}},
         {{CS_HEARTS, CV_NINE}, {CS_SPADES, CV_EIGHT}},
         false,
         true},
        {"two lower", {{CS_HEARTS, CV_TEN}}, {{CS_HEARTS, CV_EIGHT}}, false, false},
        {"one higher", {{CS_HEARTS, CV_TEN}}, {{CS_HEARTS, CV_JACK}}, false, false},
        {"King on an Ace", {{CS_HEARTS, CV_ACE}}, {{CS_HEARTS, CV_KING}}, false, false},
        {"anything to an empty column",
         {},
         {{CS_DIAMONDS, CV_FIVE}, {CS_CLUBS, CV_FOUR}},
         false,
         true},
        {"a whole suit home", {}, Run(CS_HEARTS, CV_KING, CV_ACE), true, true},
        {"twelve of a suit", {}, Run(CS_HEARTS, CV_KING, CV_TWO), true, false},
        {"thirteen of two suits", {}, mixedThirteen, true, false},
        {"a whole suit to a used foundation", Run(CS_DIAMONDS, CV_KING, CV_ACE),
         Run(CS_HEARTS, CV_KING, CV_ACE), true, false},
        {"a single card home", {}, {{CS_HEARTS, CV_ACE}}, true, false},
    };
    for (const DropCase& c : cases) {
        // Every case is tried with the option off and on, since the option governs what may be
        // picked up as well as what goes home.
        for (bool sameSuit : {false, true}) {
            const std::string label =
                std::string(c.name) + (sameSuit ? ", option on" : ", option off");
            ClearTable();
            // Without an empty column, the drop's destination depends only on the target.
            FillColumns();
            SameSuit().Checked = sameSuit;
            TCardPileView& target = c.toFoundation ? Foundation(2) : Column(5);
            target.Pile.Empty(true);
            Lay(target, c.target);
            // Column 1 is emptied so it holds just the moving cards, pressed from the bottom.
            Column(1).Pile.Empty(true);
            Lay(Column(1), c.moving);
            Press(Column(1), 0);
            // With the option on, a mixed run such as 9H 8S cannot be picked up, so that pass of
            // the case has nothing to drop.
            if (!Column(1).DragPermitted) continue;  // the option may hold a mixed run
            ASSERT_TRUE(game->StartDrag(Column(1))) << label;
            // Pass over the target only, then take the default destination out of play.
            Column(1).Destination = nullptr;
            // DragOver reports whether the target would take the dragged cards.
            EXPECT_EQ(game->DragOver(&target), c.accepted) << label;
            game->Drop();
            // Accepted cards are added to what the target held; refused ones leave it as laid, so
            // a whole suit sent to a used foundation leaves it at 13.
            EXPECT_EQ(target.Pile.GetCardCount(),
                      static_cast<int>((c.accepted ? c.moving.size() : 0) + c.target.size()))
                << label;
        }
    }
}

TEST_F(SpiderTest, AWholeSuitRunGoesToTheFirstEmptyFoundationWhereverItIsReleased) {
    ClearTable();
    FillColumns();
    // Column 4 holds a face-down King under the run, so the drag starts at index 1.
    Lay(Column(4), Run(CS_DIAMONDS, CV_KING, CV_ACE));
    Lay(Foundation(1), Run(CS_CLUBS, CV_KING, CV_ACE));
    // Passing over a column that refuses the King, then the bare table.
    ASSERT_TRUE(table::Drag(*game, Column(4), 1, {&Column(2), nullptr}));
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 13);
    EXPECT_TRUE(Column(4).Pile.Top()->FaceUp) << "the card under the run turned up";
    // The score shown agrees with the 26 cards now on the foundations.
    EXPECT_EQ(host.caption, "Spider   Score: 26");
    // The move and the card it turned up make two on the count.
    EXPECT_EQ(game->MoveCount(), 2);
}

TEST_F(SpiderTest, ADropOnTheTableFindsASameSuitColumnFirstThenAnyColumn) {
    ClearTable();
    Lay(Column(1), "6H");
    Lay(Column(2), "7C");
    Lay(Column(3), "7D");
    Lay(Column(4), "7H");
    Lay(Column(5), "4S");
    Lay(Column(7), "JC");
    // Column 4 (7H) wins over columns 2 (7C) and 3 (7D) because its suit matches the 6H.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, {nullptr}));
    EXPECT_EQ(Column(4).Pile.GetCardCount(), 2) << "the Seven of its own suit";

    // Column 1 was emptied by the first drag, which is how the Four finds an empty column.
    ASSERT_TRUE(table::Drag(*game, Column(5), 0, {nullptr}));
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 1)
        << "no Five anywhere: the first column that takes it, an empty one";

    // Column 3's 7D refuses the Jack; with no Queen out, the first empty column is 5, which the
    // Four just left.
    ASSERT_TRUE(table::Drag(*game, Column(7), 0, {&Column(3), nullptr}));
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 1) << "the Jack went to the first empty column";

    // An accepting pile passed over beats the default destination.
    ASSERT_TRUE(table::Drag(*game, Column(4), 1, {&Column(2), &Column(5), nullptr}));
    EXPECT_EQ(Column(2).Pile.GetCardCount(), 2);
    // Four drags put the count at eight.
    EXPECT_EQ(game->MoveCount(), 8);
}

// --- undo ---

TEST_F(SpiderTest, OneUndoPutsBackAMoveAndTurnsTheCardItExposedFaceDown) {
    ClearTable();
    FillColumns();
    const CardRef hidden = Card("2C", kFaceDown);
    Column(1).Pile.Empty(true);
    // Added directly so the hidden card can be watched through the CardRef.
    Column(1).Pile.AddCard(hidden);
    Lay(Column(1), "6H 5S");
    Lay(Column(2), "7S");
    const auto before = table::Snapshot(*game);
    // Index 1 is the 6H, so 6H 5S move together onto the 7S and expose the 2C.
    ASSERT_TRUE(table::Drag(*game, Column(1), 1, Column(2)));
    EXPECT_TRUE(hidden->FaceUp);
    EXPECT_EQ(game->MoveCount(), 2);
    EXPECT_EQ(game->History().RecordCount(), 2) << "the move and the turned card";
    game->RunCommand(Command::Undo);
    // The snapshot includes facing, so undo must turn the 2C face down again.
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(game->MoveCount(), 1) << "an undone move takes back one of its two";
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Undo}));
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
}

TEST_F(SpiderTest, UndoOfAStockRowTakesBackAllTenSilentlyAndKeepsTheCount) {
    const auto dealt = table::Snapshot(*game);
    const std::vector<CardRef> stock = Stock().Pile.Cards;
    MakeMoves(2);
    host.sounds.clear();
    // Each undo takes back a whole row of ten.
    game->Undo();
    EXPECT_EQ(Stock().Pile.GetCardCount(), 50);
    EXPECT_EQ(Stock().Hint, "50");
    game->Undo();
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(Stock().Pile.Cards, stock) << "the stock regains its order";
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Hint, "60");
    // Undo leaves the move count as it was, as does a stock click on the count, unlike an undone
    // drag.
    EXPECT_EQ(game->MoveCount(), 2);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_FALSE(SameSuit().Enabled) << "undo never opens the option again";
}

// --- the same-suit option ---

TEST_F(SpiderTest, SameSuitOptionIsWrittenAtOnceAndReadByTheNextWindow) {
    // Nothing is written before the first toggle.
    EXPECT_FALSE(Section().ReadText("SameSuitBuilds").has_value());
    // Saved at once as the text True or False under SameSuitBuilds, not when the window closes.
    game->RunCommand(SpiderGame::kSameSuitMoves);
    EXPECT_TRUE(SameSuit().Checked);
    EXPECT_EQ(Section().ReadText("SameSuitBuilds"), "True");
    Open(SpiderSmallLayout());
    EXPECT_TRUE(SameSuit().Checked);
    EXPECT_TRUE(game->SameSuitMoves());
    game->RunCommand(SpiderGame::kSameSuitMoves);
    EXPECT_EQ(Section().ReadText("SameSuitBuilds"), "False");
}

TEST_F(SpiderTest, SameSuitOptionChangesOnlyBeforePlayBegins) {
    // Before any move the option toggles freely, so two toggles leave it off.
    game->RunCommand(SpiderGame::kSameSuitMoves);
    game->RunCommand(SpiderGame::kSameSuitMoves);
    EXPECT_FALSE(SameSuit().Checked) << "toggled twice after the deal";
    game->StockClick();
    EXPECT_FALSE(SameSuit().Enabled);
    game->RunCommand(SpiderGame::kSameSuitMoves);
    EXPECT_FALSE(SameSuit().Checked) << "a disabled item does nothing";

    // Neither undo nor restart reopens the option once the game has been played.
    game->Undo();
    EXPECT_FALSE(SameSuit().Enabled);
    game->RunCommand(Command::Restart);
    EXPECT_FALSE(SameSuit().Enabled) << "a restart of a played game keeps it closed";

    // Only a new deal reopens it.
    game->NewGame();
    EXPECT_TRUE(SameSuit().Enabled);
    ClearTable();
    Lay(Column(1), "6H");
    Lay(Column(2), "7H");
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, Column(2)));
    EXPECT_FALSE(SameSuit().Enabled) << "the first move closes it too";
    game->RunCommand(Command::Restart);
    EXPECT_FALSE(SameSuit().Enabled);
}

// Eight runs of King down to Two, two of each suit, with the Aces waiting in columns
// 9 and 10. Each Ace dropped on the table finds the Two of its suit; each finished run
// dropped on the table goes home. The last one wins.
TEST_F(SpiderTest, AScriptedGameIsWonWhenTheEighthRunGoesHome) {
    ClearTable();
    // Suit (n − 1) % SUIT_COUNT gives two runs of each suit across columns 1 to 8, each King down
    // to Two.
    for (int n = 1; n <= 8; ++n) Lay(Column(n), Run((n - 1) % SUIT_COUNT, CV_KING, CV_TWO));
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        Lay(Column(9), {{suit, CV_ACE}});
        Lay(Column(10), {{suit, CV_ACE}});
    }
    // 8 × 12 run cards and 8 Aces make all 104.
    ASSERT_EQ(table::CardsOnTable(*game), kSpiderCards);
    host.winAnswer = WIN_OK;

    for (int run = 0; run < 8; ++run) {
        // Column 9's Aces are used up first, then column 10's.
        TCardPileView& aces = Column(9).Pile.IsEmpty() ? Column(10) : Column(9);
        ASSERT_TRUE(table::Drag(*game, aces, PILE_TOP, {nullptr}));
        // Searches for a face-up King with exactly thirteen cards from it to the top, which is the
        // run the last Ace completed.
        TCardPileView* finished = nullptr;
        for (TCardPileView* column : game->Columns())
            for (int i = 0; i < column->Pile.GetCardCount() && !finished; ++i)
                if (column->Pile.CardAt(i)->Value == CV_KING && column->Pile.CardAt(i)->FaceUp &&
                    column->Pile.GetCardCount() - i == 13)
                    finished = column;
        ASSERT_NE(finished, nullptr) << "run " << run;
        // Drags from the King at count − 13 so that the whole run, and only it, moves.
        ASSERT_TRUE(table::Drag(*game, *finished, finished->Pile.GetCardCount() - 13, {nullptr}));
    }
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(host.caption, "Spider   Score: 104");
    // Sixteen drags, an Ace and a run for each of eight suits, count two each.
    EXPECT_EQ(game->MoveCount(), 32);
    // After the win there is nothing to undo.
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(Foundation(n).Pile.GetCardCount(), 13) << n;
    TProfile stats = Section();
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(stats.ReadInteger("GamesWon"), 1);
    EXPECT_EQ(stats.ReadBoolean("LastGame"), true);
    // A finished game closes without a question, and the following new game neither asks nor
    // records a second attempt.
    EXPECT_TRUE(game->CloseQuery());
    game->NewGame();
    EXPECT_TRUE(host.questions.empty()) << "a won game is left without asking";
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1) << "and recorded once";
}

TEST_F(SpiderTest, ANewGameFromTheWinWindowOpensTheOptionForTheFreshDeal) {
    ClearTable();
    FillColumns();
    // Seven foundations already hold whole suits, so the spades run from column 3 completes the
    // game.
    for (int n = 1; n <= 7; ++n) Lay(Foundation(n), Run(n % SUIT_COUNT, CV_KING, CV_ACE));
    Lay(Column(3), Run(CS_SPADES, CV_KING, CV_ACE));
    host.winAnswer = WIN_NEW_GAME;
    ASSERT_TRUE(table::Drag(*game, Column(3), 1, {nullptr}));
    EXPECT_EQ(host.winWindows, 1);
    // Answering the win window with a new game deals afresh: count zero, a full stock, and the
    // option unlocked.
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_EQ(Stock().Pile.GetCardCount(), 60);
    EXPECT_TRUE(SameSuit().Enabled);
}

TEST_F(SpiderTest, MenuCommandsReachTheHostAndTheColumnsReachTheBottom) {
    game->RunCommand(Command::Rules);
    game->RunCommand(Command::Statistics);
    // Rules opens the help topic the game gives, and Statistics reaches the host once.
    EXPECT_EQ(host.helpTopics, (std::vector<int>{1012}));
    EXPECT_EQ(host.statisticsShown, 1);
    game->Resize(700);
    // Column height follows the window height less a fixed margin that differs between the large
    // and small layouts.
    EXPECT_EQ(Column(10).Height, 700 - 158);
    Open(SpiderSmallLayout());
    game->Resize(500);
    EXPECT_EQ(Column(1).Height, 500 - 136);
}

// --- the list of legal moves and random play ---

// The table keeps all 104 cards exactly once; no column shows a face-down top card;
// every foundation holds nothing or one whole suit from King down to Ace.
void ExpectSoundTable(const SpiderGame& game) {
    std::set<const TCard*> seen;
    // Collecting card pointers catches any card laid in two piles; together with the count of 104
    // each card appears exactly once.
    for (const auto& placed : table::Snapshot(game)) seen.insert(placed.card);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kSpiderCards));
    ASSERT_EQ(table::CardsOnTable(game), kSpiderCards);
    for (const TCardPileView* column : game.Columns()) {
        const CardRef top = column->Pile.Top();
        // A face-down top card would mean a move left it unturned.
        ASSERT_TRUE(!top || top->FaceUp) << column->Name;
    }
    for (const TCardPileView* foundation : game.Foundations()) {
        const TCardPile& pile = foundation->Pile;
        ASSERT_TRUE(pile.IsEmpty() || pile.GetCardCount() == 13) << foundation->Name;
        for (int i = 0; i < pile.GetCardCount(); ++i) {
            // A foundation runs from King at the bottom down to Ace, in the suit of its bottom
            // card.
            ASSERT_EQ(pile.CardAt(i)->Value, CV_KING - i) << foundation->Name;
            ASSERT_EQ(pile.CardAt(i)->Suit, pile.Bottom()->Suit) << foundation->Name;
        }
    }
}

// Beside the registry's row: rounds with the same-suit option on, the stock listed
// exactly when it would deal, foundations that only ever hold whole suits, and a listed
// drag that lays exactly its cards on its destination. Some forty drags and two stock
// rows a round, whatever the round count.
void ExpectSpiderStep(const StepSeen& seen) {
    // A reference cast throws std::bad_cast if the case ever runs another game.
    auto& game = dynamic_cast<SpiderGame&>(seen.game);
    const std::vector<GameMove> moves = game.LegalMoves();
    const bool stockListed =
        std::any_of(moves.begin(), moves.end(), [](const GameMove& m) { return m.kind == GameMove::Kind::Click; });
    bool emptyColumn = false;
    for (const TCardPileView* column : game.Columns()) emptyColumn |= column->Pile.IsEmpty();
    // The stock is listed exactly when it would deal; a click on an empty stock still plays and
    // counts, yet is never listed.
    ASSERT_EQ(stockListed, !game.StockView().Pile.IsEmpty() && !emptyColumn);
    ExpectSoundTable(game);
    const PlayedStep& played = seen.played;
    // Only drags taken from the list are checked for where their cards landed.
    if (played.kind != PlayedStep::Kind::Listed || played.move.kind != GameMove::Kind::Drag) return;
    const TCardPile& landed = played.move.destination->Pile;
    ASSERT_EQ(landed.GetCardCount(), played.destinationCardsBefore + played.move.cardCount);
    // The lowest moved card must sit just above the cards the destination held before, so the drag
    // laid exactly its own cards in order.
    ASSERT_EQ(landed.CardAt(played.destinationCardsBefore), played.lowestMoved);
}

// The option is switched on in rounds where round % 3 == 1, that is rounds 1, 4, 7 and 10 of the
// twelve, and left off in the rest.
INSTANTIATE_TEST_SUITE_P(Spider, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "SameSuitOrNot",
                             .game = "Spider",
                             .rounds = 12,
                             .steps = 250,
                             .dealSeedStep = 104729,
                             .dealSeedBase = 3,
                             .playSeed = 11,
                             .options = {{SpiderGame::kSameSuitMoves, SpiderGame::kSameSuitMoves,
                                          [](int round) { return round % 3 == 1; }}},
                             .afterStep = ExpectSpiderStep,
                             .dragsPerRound = 41,
                             .clicksPerRound = 3,
                         }),
                         RandomPlayCaseName);

}  // namespace
