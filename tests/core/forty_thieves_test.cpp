/*
 * Tests FortyThievesGame under both rule sets of its family, Forty Thieves and Indian Patience,
 * through a host that also records what the peek window is asked to show. FortyFamilyTest opens a
 * game for any rules and layout on a fresh settings file, and FortyThievesTest fixes Forty Thieves
 * on the large layout. The tests cover the deal order, stock turns and their Undo, single-card
 * lifting, the build rules, where a card released over nothing lands, double-click and autoplay,
 * the peek window, resizing and wins. Most tests clear the table and lay chosen cards. Random-play
 * rows for both rule sets check table invariants after every step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "cards/shuffle.h"
#include "games/forty_thieves.h"
#include "games/indian_patience.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

// A host with a peek window that shows what the game asked for.
class PeekHost : public FakeHost {
  public:
    // A null card leaves peekCard as it was, so after a hide it still holds the last card that was
    // actually shown.
    void ShowPeek(const CardRef& card) override {
        shown = true;
        if (card) peekCard = card;
    }
    bool PeekShown() const override { return shown; }
    void HidePeek() override { shown = false; }
    // Releasing the window is recorded the same way as hiding it: only the shown flag drops.
    void ReleasePeek() override { shown = false; }

    bool shown = false;
    CardRef peekCard;
};

// Opens either game of the family on its own settings file.
class FortyFamilyTest : public ::testing::Test {
  protected:
    // The default seed makes the deal repeatable; tests that pass another seed get another deal.
    void Open(const FortyThievesRules& rules, const GameLayout& layout,
              std::uint32_t seed = 20261211) {
        host.nextDealSeed = seed;
        game = std::make_unique<FortyThievesGame>(rules, layout, host, settings.File());
        game->Create();
    }

    void ClearTable() { table::ClearTable(*game); }

    // Foundation n holds suit (n − 1) mod 4 from the Ace up to tops[n − 1]; below the
    // Ace leaves it empty.
    void BuildFoundations(const std::vector<int>& tops) {
        // Foundations n and n + 4 share a suit. A top of CV_FOUR lays the Ace to the Four, which
        // is four cards, because the loop starts at CV_ACE. kEmptyFoundation lies below CV_ACE, so
        // the loop never runs for it. The vector must hold at least eight entries.
        for (int n = 1; n <= 8; ++n)
            for (int value = CV_ACE; value <= tops[static_cast<std::size_t>(n - 1)]; ++value)
                Foundation(n).Pile.AddCard(Card((n - 1) % SUIT_COUNT, value));
    }

    // These helpers use at(), so a pile number outside the game's piles throws instead of reading
    // past the vector.
    TCardPileView& Column(int n) { return *game->Columns().at(static_cast<std::size_t>(n - 1)); }
    TCardPileView& Foundation(int n) {
        return *game->Foundations().at(static_cast<std::size_t>(n - 1));
    }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& Waste() { return game->WasteView(); }
    // The section name comes from the game's own constants, so the same helper reads Forty Thieves
    // or Indian Patience statistics.
    TProfile Section() const {
        return TProfile(game->Constants().settingsSection, settings.File());
    }

    TempSettings settings;
    PeekHost host;
    std::unique_ptr<FortyThievesGame> game;
};

class FortyThievesTest : public FortyFamilyTest {
  protected:
    FortyThievesTest() { Open(FortyThievesGameRules(), FortyThievesLargeLayout()); }
};

using table::kEmptyFoundation;
// K is used to keep the foundation tops in the win tests short.
constexpr int K = CV_KING;

TEST_F(FortyThievesTest, ADealLaysTenColumnsOfFourFaceUpFromTheStockTop) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 104);
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(Column(n).Pile.GetCardCount(), 4) << "column " << n;
        for (int row = 0; row < 4; ++row) {
            EXPECT_TRUE(Column(n).Pile.CardAt(row)->FaceUp);
            // Cards are dealt from the deck top, index 103, across the ten columns, one row at a
            // time. Column 1 row 0 is index 103, column 10 row 0 is 94, and column 1 row 1 is 93.
            // After the 40 dealt cards the stock's top is index 63.
            EXPECT_EQ(Column(n).Pile.CardAt(row), deck.CardAt(103 - (row * 10 + n - 1)))
                << n << "/" << row;
        }
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 64);
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(63));
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Hint, "64");
    EXPECT_TRUE(Stock().ShowHint);
    EXPECT_EQ(host.caption, "Forty Thieves");
    EXPECT_TRUE(host.sounds.empty()) << "the window's first deal is quiet";
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
}

// Eleven stock turns are made before the restart, so an equal snapshot shows that the stock is
// rebuilt as well as the columns.
TEST_F(FortyThievesTest, RestartReplaysTheDealAndTheStockAndAnAnimatedDealPacesFourRows) {
    const auto dealt = table::Snapshot(*game);
    for (int i = 0; i < 11; ++i) game->StockClick();
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of Forty Thieves?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_FALSE(Section().ReadInteger("GamesAttempted").has_value())
        << "a restart records nothing";

    host.animation = true;
    game->RunCommand(Command::NewGame);
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    // An animated deal plays one deal sound per row, four in all, after a single shuffle.
    EXPECT_EQ(host.Count(Sound::Deal), 4);
    EXPECT_NE(table::Snapshot(*game), dealt);
}

TEST_F(FortyThievesTest, TheStockTurnsOneCardAtATimeAndUndoPutsItBackFaceDown) {
    const CardRef next = Stock().Pile.Top();
    game->StockClick();
    EXPECT_EQ(Waste().Pile.Top(), next);
    EXPECT_TRUE(next->FaceUp);
    EXPECT_EQ(Stock().Hint, "63");
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_EQ(host.Count(Sound::Stock), 1);

    // The middle button anywhere and the space key turn a card too.
    game->TableMouseDown(MouseButton::Middle);
    game->MouseDown(Foundation(3), MouseButton::Middle, {}, 2, 2);
    game->MouseDown(Column(2), MouseButton::Middle, {}, 2, 2);
    game->MouseDown(Waste(), MouseButton::Middle, {}, 2, 2);
    game->KeyPress(' ');
    game->Click(Stock());
    EXPECT_EQ(Waste().Pile.GetCardCount(), 7);
    EXPECT_EQ(game->MoveCount(), 7);

    // Six Undos bring back the first turned card as the waste's top; the seventh returns it to the
    // stock face down and resets the hint to 64.
    for (int i = 0; i < 6; ++i) game->Undo();
    EXPECT_EQ(Waste().Pile.Top(), next);
    EXPECT_EQ(Stock().Hint, "63");
    game->Undo();
    EXPECT_EQ(Stock().Pile.Top(), next);
    EXPECT_FALSE(next->FaceUp);
    EXPECT_EQ(Stock().Hint, "64");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_EQ(host.Count(Sound::Undo), 7);
}

// Once the stock is empty its hint is hidden. A click on it still runs the autoplay pass, which
// sends the laid Ace home. Only the Ace adds to the move count, and no stock sound plays.
TEST_F(FortyThievesTest, AnEmptyStockTurnsNothingButAutoplayStillLooks) {
    while (!Stock().Pile.IsEmpty()) game->StockClick();
    EXPECT_FALSE(Stock().ShowHint);
    const int moves = game->MoveCount();
    const int stockSounds = host.Count(Sound::Stock);
    ClearTable();
    Lay(Column(4), "AH");
    game->ToggleAutoplay();
    game->StockClick();
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1) << "the pass ran";
    EXPECT_EQ(game->MoveCount(), moves + 1) << "the Ace counts, the click does not";
    EXPECT_EQ(host.Count(Sound::Stock), stockSounds);
}

TEST_F(FortyThievesTest, OnlyTheTopCardLiftsAndShiftOrCtrlSendsItHomeInstead) {
    // In a four-card column, pressing any card below the top refuses the drag.
    for (int index : {0, 1, 2}) {
        table::Press(*game, Column(1), index);
        EXPECT_FALSE(game->StartDrag(Column(1))) << index;
    }
    game->StockClick();
    game->StockClick();
    table::Press(*game, Waste(), 0);
    EXPECT_FALSE(game->StartDrag(Waste())) << "only the waste's top card";

    ClearTable();
    Lay(Column(1), "9S AC");
    Lay(Column(2), "AH");
    // With either modifier flag set, the press sends the top card to a foundation instead of
    // starting a drag. Both Aces go to the first empty foundation in turn, and each is counted as
    // an autoplay move.
    table::Press(*game, Column(1), PILE_TOP, Modifiers{true, false});
    EXPECT_FALSE(game->StartDrag(Column(1)));
    table::Press(*game, Column(2), PILE_TOP, Modifiers{false, true});
    EXPECT_EQ(Foundation(1).Pile.Top()->Suit, CS_CLUBS);
    EXPECT_EQ(Foundation(2).Pile.Top()->Suit, CS_HEARTS);
    EXPECT_EQ(host.Count(Sound::Autoplay), 2);
}

TEST_F(FortyThievesTest, ColumnsBuildDownInSuitAndFoundationsUpInSuitOneCardAtATime) {
    // Each case lays one card and drags it onto a target that holds targetHolds; accepted says
    // whether the card should land there.
    struct Case {
        const char* name;
        std::pair<int, int> moving;
        bool toFoundation;
        SuitsAndRanks targetHolds;
        bool accepted;
    } cases[] = {
        {"Six of Clubs on the Seven of Clubs",
         {CS_CLUBS, CV_SIX},
         false,
         {{CS_CLUBS, CV_SEVEN}},
         true},
        {"Six of Clubs on the Seven of Spades",
         {CS_CLUBS, CV_SIX},
         false,
         {{CS_SPADES, CV_SEVEN}},
         false},
        {"Six of Clubs on the Eight of Clubs",
         {CS_CLUBS, CV_SIX},
         false,
         {{CS_CLUBS, CV_EIGHT}},
         false},
        {"a Queen on an empty column", {CS_HEARTS, CV_QUEEN}, false, {}, true},
        {"an Ace on an empty foundation", {CS_DIAMONDS, CV_ACE}, true, {}, true},
        {"a Two on an empty foundation", {CS_DIAMONDS, CV_TWO}, true, {}, false},
        {"the next Diamond", {CS_DIAMONDS, CV_TWO}, true, {{CS_DIAMONDS, CV_ACE}}, true},
        {"a Two of Hearts on the Ace of Diamonds",
         {CS_HEARTS, CV_TWO},
         true,
         {{CS_DIAMONDS, CV_ACE}},
         false},
    };
    for (const Case& c : cases) {
        ClearTable();
        // Every other column holds a Two of Spades, and so no default destination
        // catches a refused card.
        for (int n = 2; n <= 10; ++n) Lay(Column(n), "2S");
        // The target is cleared again, because the columns filled just above may include it.
        TCardPileView& target = c.toFoundation ? Foundation(5) : Column(7);
        target.Pile.Empty(true);
        Lay(target, c.targetHolds);
        Lay(Column(1), {c.moving});
        // Drag reports that the gesture ran, not that it was accepted, so acceptance is checked
        // through both piles' counts.
        ASSERT_TRUE(table::Drag(*game, Column(1), 0, target)) << c.name;
        EXPECT_EQ(Column(1).Pile.IsEmpty(), c.accepted) << c.name;
        EXPECT_EQ(target.Pile.GetCardCount(),
                  static_cast<int>(c.targetHolds.size()) + (c.accepted ? 1 : 0))
            << c.name;
    }
}

// Every column starts with a King of Hearts so that, unless cleared, it refuses a Five of Clubs.
// Columns 6 and 9 both show a Six of Clubs, while columns 4 and 8 are left empty.
TEST_F(FortyThievesTest, ACardLetGoOverNothingFindsABuiltColumnThenAnEmptyOneThenAFoundation) {
    ClearTable();
    for (int n = 1; n <= 10; ++n) Lay(Column(n), "KH");
    Lay(Foundation(2), "AC 2C 3C 4C");
    Lay(Column(6), "6C");
    Lay(Column(9), "6C");
    Lay(Column(3), "5C");
    Column(4).Pile.Empty(true);
    Column(8).Pile.Empty(true);

    // A little drag released over the bare table.
    ASSERT_TRUE(table::Drag(*game, Column(3), PILE_TOP, {nullptr}));
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 3) << "the first column whose top is the Six of Clubs";

    Column(6).Pile.Empty(true);
    Column(9).Pile.Empty(true);
    Lay(Column(3), "5C");
    // With both Sixes gone, columns 4 and 8 are the only empty columns, and the lower-numbered one
    // receives the card.
    ASSERT_TRUE(table::Drag(*game, Column(3), PILE_TOP, {nullptr}));
    EXPECT_EQ(Column(4).Pile.GetCardCount(), 1) << "else the first empty column";

    for (int n : {6, 8, 9}) Lay(Column(n), "KH");
    // Once 6, 8 and 9 are refilled, no column takes the Five, so it goes to the foundation holding
    // the Four of Clubs.
    ASSERT_TRUE(table::Drag(*game, Column(4), PILE_TOP, {nullptr}));
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 5) << "else the foundation on the Four of Clubs";

    // A pile passed over that takes the card wins over the default; one that refuses does not.
    Lay(Waste(), "AS");
    // The drag passes over foundation 7, which takes the Ace, then over column 1, which refuses
    // it, and is then released over nothing: the last pile that accepted it receives the card.
    // This makes four moves in total.
    ASSERT_TRUE(table::Drag(*game, Waste(), PILE_TOP, {&Foundation(7), &Column(1), nullptr}));
    EXPECT_EQ(Foundation(7).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(host.Count(Sound::Autoplay), 0) << "drags are silent";
}

TEST_F(FortyThievesTest, ADoubleClickThatFitsNowhereStillRefreshesTheCaptionAndRunsAutoplay) {
    ClearTable();
    // Foundation 1 holds Ace to Four, four cards, and foundation 5 holds Ace and Two, two cards.
    // That gives the score of 6 checked below.
    BuildFoundations({CV_FOUR, kEmptyFoundation, kEmptyFoundation, kEmptyFoundation, CV_TWO, kEmptyFoundation, kEmptyFoundation, kEmptyFoundation});
    Lay(Column(1), "7C");
    Lay(Column(2), "3C");
    Lay(Waste(), "5C");
    Lay(Column(3), "AD");

    host.caption.clear();
    // The Seven of Clubs fits nowhere, so no move is recorded, yet the caption is still redrawn.
    game->DoubleClick(Column(1));
    EXPECT_EQ(host.caption, "Forty Thieves   Score: 6");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_EQ(game->History().RecordCount(), 0);

    // With autoplay on, the same useless double-click sends every fitting card home.
    game->ToggleAutoplay();
    // Autoplay moves the waste's Five onto the Four, the Three onto foundation 5's Two, and the
    // Ace of Diamonds to the first empty foundation. That is three moves, and the score rises from
    // 6 to 9.
    game->DoubleClick(Column(1));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 5) << "the waste's Five of Clubs";
    EXPECT_EQ(Foundation(5).Pile.GetCardCount(), 3) << "the Three of Clubs on the other Two";
    EXPECT_EQ(Foundation(2).Pile.Top()->Suit, CS_DIAMONDS)
        << "an Ace to the first empty foundation";
    EXPECT_EQ(game->MoveCount(), 3);
    EXPECT_EQ(host.Count(Sound::Autoplay), 3);
    EXPECT_EQ(host.caption, "Forty Thieves   Score: 9");

    // A double-click on an empty pile does nothing at all.
    host.caption.clear();
    // After autoplay took the Ace of Diamonds, column 3 is empty, and a double-click there leaves
    // even the caption untouched.
    game->DoubleClick(Column(3));
    EXPECT_EQ(host.caption, "");
}

TEST_F(FortyThievesTest, AnAceTurnedFromTheStockGoesHomeAndWhatFitsFollowsEachItsOwnUndo) {
    ClearTable();
    // The stock holds the Ace of Spades on top, face down, above the Ten of Hearts.
    Lay(Stock(), "10H AS", false);
    Lay(Column(2), "KH 3S");
    Lay(Column(5), "2S");
    game->ToggleAutoplay();
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), true);
    // The click turns the Ace, and autoplay then sends the Ace, the Two from column 5 and the
    // Three from column 2 home. That gives one turn plus three autoplay moves, each with its own
    // history record.
    game->StockClick();
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 3);
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(game->History().RecordCount(), 4);

    game->Undo();
    EXPECT_EQ(Column(2).Pile.Top()->Value, CV_THREE) << "one card at a time";
    EXPECT_EQ(game->Score(), 2) << "and undo runs no pass";
    game->Undo();
    game->Undo();
    game->Undo();
    EXPECT_EQ(Stock().Pile.GetCardCount(), 2);
    EXPECT_FALSE(Stock().Pile.Top()->FaceUp);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
}

// The peek window always shows the stock's top card. An Undo shows the returned card again, and a
// Restart or a New Game shows the top of the new stock.
TEST_F(FortyThievesTest, ThePeekFollowsTheStockAndGoesWhenTheStockRunsOut) {
    game->MenuOpening();
    EXPECT_TRUE(game->MenuItem(FortyThievesGame::kPeek)->Enabled);
    game->RunCommand(FortyThievesGame::kPeek);
    EXPECT_TRUE(host.shown);
    EXPECT_EQ(host.peekCard, Stock().Pile.Top());

    game->StockClick();
    EXPECT_EQ(host.peekCard, Stock().Pile.Top());
    const CardRef turned = Waste().Pile.Top();
    game->Undo();
    EXPECT_EQ(host.peekCard, turned) << "the card is back in the stock";

    game->StockClick();
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.peekCard, Stock().Pile.Top()) << "a restart shows the new deal's next card";
    game->RunCommand(Command::NewGame);
    EXPECT_EQ(host.peekCard, Stock().Pile.Top());

    while (Stock().Pile.GetCardCount() > 1) game->StockClick();
    EXPECT_TRUE(host.shown);
    game->StockClick();
    EXPECT_FALSE(host.shown) << "the last card turned";
    game->MenuOpening();
    EXPECT_FALSE(game->MenuItem(FortyThievesGame::kPeek)->Enabled);

    // F2 pressed before the menu was opened again: there is no next card to show.
    game->MenuItem(FortyThievesGame::kPeek)->Enabled = true;
    game->RunCommand(FortyThievesGame::kPeek);
    EXPECT_FALSE(host.shown);

    // A closed peek window stays closed while the stock moves.
    game->Undo();
    EXPECT_FALSE(host.shown);
}

// Large layout at 800: the columns get 800 − 298 = 502 and the foundations move to 800 − 129 =
// 671. Small layout at 640: 640 − 250 = 390 and 640 − 102 = 538. The stock row stays at 8.
TEST_F(FortyThievesTest, FoundationsKeepToTheBottomAndColumnsReachIt) {
    struct Case {
        const GameLayout& layout;
        int height, columnMargin, foundationMargin, minimumHeight;
    } cases[] = {{FortyThievesLargeLayout(), 800, 298, 129, 600},
                 {FortyThievesSmallLayout(), 640, 250, 102, 520}};
    for (const Case& c : cases) {
        Open(FortyThievesGameRules(), c.layout);
        game->Resize(c.height);
        EXPECT_EQ(Column(10).Height, c.height - c.columnMargin);
        EXPECT_EQ(Foundation(1).Top, c.height - c.foundationMargin);
        EXPECT_EQ(Foundation(8).Top, c.height - c.foundationMargin);
        EXPECT_EQ(Stock().Top, 8) << "the top row stays";
        EXPECT_TRUE(game->Layout().FixedWidth());
        EXPECT_EQ(game->Layout().minimumHeight, c.minimumHeight);
    }
}

// --- both games of the family ---

struct FamilyCase {
    // One entry per game of the family: how to build its rules and layout, how many cards the
    // stock holds after a deal, and whether dragging over the stock shows a landing.
    const char* name;
    FortyThievesRules (*rules)();
    const GameLayout& (*layout)();
    int stockAfterDeal;
    bool stockShowsLanding;
};

const FamilyCase kFamily[] = {
    {"Forty Thieves", FortyThievesGameRules, FortyThievesLargeLayout, 64, true},
    {"Indian Patience", IndianPatienceGameRules, IndianPatienceSmallLayout, 74, false},
};

// The last two Kings go home, one by double-click and one by autoplay: the game is
// won and recorded once, and the win window's New Game deals at once.
TEST_F(FortyFamilyTest, TheLastKingHomeWinsRecordsOnceAndTheWinWindowDealsAgain) {
    // The settings file is shared between both games, but each is read through its own section, so
    // the win counts start at zero for each game.
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.name);
        Open(c.rules(), c.layout());
        ClearTable();
        // Six foundations are complete and two stop at the Queen, so the King of Diamonds and the
        // King of Hearts are the last two cards.
        BuildFoundations({K, K, K, K, K, K, CV_QUEEN, CV_QUEEN});
        Lay(Column(1), "KD");
        Lay(Waste(), "KH");
        // Ten drags pass the King of Diamonds round the ten columns, from column 10 back to column
        // 1, so the game reaches ten moves before it is won.
        for (int n = 1; n <= 10; ++n)
            ASSERT_TRUE(table::Drag(*game, Column(n), 0, Column(n % 10 + 1)));
        ASSERT_EQ(game->MoveCount(), 10);
        game->ToggleAutoplay();
        host.sounds.clear();
        // The double-click sends the King of Diamonds home, and autoplay then sends the King of
        // Hearts from the waste, which plays two autoplay sounds and brings the score to 104.
        game->DoubleClick(Column(1));

        EXPECT_TRUE(game->Won());
        EXPECT_EQ(host.caption, std::string(c.name) + "   Score: 104");
        EXPECT_EQ(host.Count(Sound::Autoplay), 2);
        EXPECT_EQ(host.winWindows, 1);
        EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
        EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
        EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
        EXPECT_TRUE(game->CloseQuery());
        game->RunCommand(Command::Restart);
        EXPECT_TRUE(host.questions.empty()) << "a won game is left without asking";

        host.winWindows = 0;
        host.winAnswer = WIN_NEW_GAME;
        ClearTable();
        // The win here comes without ten moves. The win window's New Game deals at once, yet
        // GamesAttempted stays at 1.
        BuildFoundations({K, K, K, K, K, K, K, CV_QUEEN});
        Lay(Column(3), "KH");
        game->DoubleClick(Column(3));
        EXPECT_EQ(host.winWindows, 1);
        EXPECT_FALSE(game->Won());
        EXPECT_EQ(Stock().Pile.GetCardCount(), c.stockAfterDeal) << "a fresh deal";
        EXPECT_EQ(table::CardsOnTable(*game), 104);
        EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1)
            << "a win under ten moves is not recorded";
        // The host is reset so that the second game starts with no captured sounds, questions or
        // win windows.
        host = PeekHost();
    }
}

// Only Indian Patience's stock shows no landing while a card is dragged over it; a
// release there lands all the same.
TEST_F(FortyFamilyTest, OnlyIndianPatiencesStockShowsNoLandingButReleasedThereTheCardLands) {
    // The card is dragged over the stock and then dropped. It still lands on foundation 1, the
    // pile that accepted it earlier in the drag.
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.name);
        Open(c.rules(), c.layout());
        ClearTable();
        Lay(Stock(), "2C", false);
        Lay(Column(1), "AC");
        table::Press(*game, Column(1));
        ASSERT_TRUE(game->StartDrag(Column(1)));
        EXPECT_TRUE(game->DragOver(&Foundation(1)));
        EXPECT_EQ(game->DragOver(&Stock()), c.stockShowsLanding);
        game->Drop();
        EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1);
    }
}

// --- random play ---

// Every card once; stock face down; waste and foundations face up; a foundation runs
// from its Ace up in one suit; a face-down card lies only at the bottom of a column,
// never on top.
void ExpectSoundTable(FortyThievesGame& game) {
    // Collecting card pointers in a set shows that 104 distinct cards are on the table, so none is
    // lost or duplicated.
    std::set<const TCard*> seen;
    for (const auto& placed : table::Snapshot(game)) seen.insert(placed.card);
    ASSERT_EQ(seen.size(), 104u);
    ASSERT_EQ(table::CardsOnTable(game), 104);
    for (const CardRef& card : game.StockView().Pile.Cards) ASSERT_FALSE(card->FaceUp);
    for (const CardRef& card : game.WasteView().Pile.Cards) ASSERT_TRUE(card->FaceUp);
    for (const TCardPileView* foundation : game.Foundations())
        for (int i = 0; i < foundation->Pile.GetCardCount(); ++i) {
            // Position i must hold value i, which relies on the Ace being value 0, and every card
            // must match the suit of the foundation's bottom card.
            ASSERT_EQ(foundation->Pile.CardAt(i)->Value, i) << foundation->Name;
            ASSERT_EQ(foundation->Pile.CardAt(i)->Suit, foundation->Pile.Bottom()->Suit)
                << foundation->Name;
        }
    // A face-down card is allowed only at index 0, and only when at least one card lies above it.
    for (const TCardPileView* column : game.Columns())
        for (int i = 0; i < column->Pile.GetCardCount(); ++i)
            ASSERT_TRUE(column->Pile.CardAt(i)->FaceUp ||
                        (i == 0 && column->Pile.GetCardCount() > 1))
                << column->Name << " card " << i;
}

// Beside the registry's rows: longer rounds for both rule sets, base cards and refills
// included, where only single cards are ever listed.
void ExpectFortyFamilyStep(const StepSeen& seen) {
    // The reference dynamic_cast throws std::bad_cast if the row is ever run against a game of
    // another class.
    auto& game = dynamic_cast<FortyThievesGame&>(seen.game);
    for (const GameMove& move : game.LegalMoves())
        ASSERT_EQ(move.cardCount, move.kind == GameMove::Kind::Drag ? 1 : 0) << "single cards only";
    ExpectSoundTable(game);
}

// Sixteen rounds of 500 steps each, with autoplay on only in odd rounds, and with the check after
// every step.
RandomPlayCase FortyFamilyRow(const std::string& game) {
    return {.name = game + " SingleCards",
            .game = game,
            .rounds = 16,
            .steps = 500,
            .dealSeedBase = 5,
            .playSeed = 29,
            .undoReturnsTheCount = true,
            .options = {AutoplayIn([](int round) { return round % 2 == 1; })},
            .afterStep = ExpectFortyFamilyStep};
}

INSTANTIATE_TEST_SUITE_P(FortyFamily, RandomPlayTest,
                         ::testing::Values(FortyFamilyRow("Forty Thieves"), FortyFamilyRow("Indian Patience")),
                         RandomPlayCaseName);

}  // namespace
