/*
 * Drives a KlondikeGame through a FakeHost and a temporary settings file to check dealing,
 * draw-one and draw-three stock play, drop rules, autoplay, undo, winning, statistics, resizing
 * and the lost-position search. The fixture deals with a fixed seed, so card positions repeat from
 * run to run. Most tests then clear the table, lay out a position with notation cards, and press,
 * drag or double-click through the table helpers. Results are read from pile contents, move count,
 * score, the host's caption, sounds, questions and win windows, and from the profile the game
 * writes. A random-play row at the end adds long mixed rounds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/shuffle.h"
#include "games/klondike.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

class KlondikeTest : public ::testing::Test {
protected:
    // Every test starts with a dealt game, so a test that wants its own position calls ClearTable
    // first.
    KlondikeTest() { Open(); }

    // Sets the deal seed before the game is built, since Create already deals. Reopening with the
    // same settings file is how tests check what the game remembers between windows.
    void Open(const GameLayout& layout = KlondikeLargeLayout()) {
        host.nextDealSeed = 20261211;
        game = std::make_unique<KlondikeGame>(layout, host, settings.File());
        game->Create();
    }

    // Clears the table so that a test can lay out its own position.
    void ClearTable() { table::ClearTable(*game); }

    void Press(TCardPileView& view, int index) { table::Press(*game, view, index); }

    // Each step counted here is one stock click; in draw-three, eight clicks empty the 24-card
    // stock.
    void MakeMoves(int count) {
        for (int i = 0; i < count; ++i) game->StockClick();
    }

    // Tests number columns and foundations from 1, and the index is shifted to the vector's
    // 0-based one.
    TCardPileView& Column(int n) { return *game->Columns()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Foundation(int n) { return *game->Foundations()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& Waste() { return game->WasteView(); }
    TCardPileView& Recycle() { return game->RecycleView(); }

    // settings and host are declared before game, so both are built before it and destroyed after
    // it, and the game is given both.
    TempSettings settings;
    FakeHost host;
    std::unique_ptr<KlondikeGame> game;
};

// Column n holds n cards with only the top one face up: 1 + 2 + ... + 7 = 28 cards, leaving 52 -
// 28 = 24 in the stock, and the stock's hint shows that count.
TEST_F(KlondikeTest, ANewDealLaysSevenColumnsWithOneCardUpAndTwentyFourInTheStock) {
    for (int n = 1; n <= 7; ++n) {
        const TCardPile& pile = Column(n).Pile;
        ASSERT_EQ(pile.GetCardCount(), n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(pile.CardAt(i)->FaceUp, i == n - 1) << "column " << n;
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 24);
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Hint, "24");
    EXPECT_TRUE(Stock().ShowHint);
    EXPECT_EQ(host.caption, "Klondike");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
    EXPECT_EQ(game->DealtDeck().GetCardCount(), 52);
    EXPECT_FALSE(Recycle().Visible);
}

// Cards come off the dealt deck from index 51 downward, one per column across a row. Row 0 takes
// 51 to 45 for columns 1 to 7, row 1 starts at 44 with column 2, and once 28 cards are out the
// stock's top is index 23.
TEST_F(KlondikeTest, DealsFollowTheDealtDeckFromItsTop) {
    const TCardPile& deck = game->DealtDeck();
    EXPECT_EQ(Column(1).Pile.CardAt(0), deck.CardAt(51));
    EXPECT_EQ(Column(2).Pile.CardAt(0), deck.CardAt(50));
    EXPECT_EQ(Column(7).Pile.CardAt(0), deck.CardAt(45));
    EXPECT_EQ(Column(2).Pile.CardAt(1), deck.CardAt(44));
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(23));
}

// Each click moves three cards from the stock's top to the waste, so the third card off (index 21
// of 24) lies on top, and the previous waste goes to the recycle pile. Eight clicks empty the
// stock. The ninth puts the 21 cards back in their first order, face down, and draws the same
// three again.
TEST_F(KlondikeTest, DrawThreeTurnsThreeAtATimeAndRecyclesIntoTheSameOrder) {
    const std::vector<CardRef> stockBefore = Stock().Pile.Cards;
    game->StockClick();
    EXPECT_EQ(Waste().Pile.GetCardCount(), 3);
    EXPECT_EQ(Recycle().Pile.GetCardCount(), 0);
    EXPECT_EQ(Waste().Pile.Top(), stockBefore[21]) << "the third card turned lies on top";
    EXPECT_EQ(Waste().Pile.Bottom(), stockBefore[23]);
    game->StockClick();
    EXPECT_EQ(Waste().Pile.GetCardCount(), 3);
    EXPECT_EQ(Recycle().Pile.GetCardCount(), 3);
    MakeMoves(6);
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    // With the stock empty, its state shows the recycle mark instead of a count.
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_FALSE(Stock().ShowHint);
    EXPECT_EQ(game->MoveCount(), 8);

    game->StockClick();  // the ninth turns the stock over and draws again
    ASSERT_EQ(Stock().Pile.GetCardCount(), 21);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(Stock().Pile.CardAt(i), stockBefore[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Stock().Pile.CardAt(i)->FaceUp);
    }
    EXPECT_EQ(Waste().Pile.Top(), stockBefore[21]);
    EXPECT_EQ(Waste().Pile.GetCardCount(), 3);
    EXPECT_TRUE(Recycle().Pile.IsEmpty());
    // Every click, the recycling one included, plays the stock sound: nine in all.
    EXPECT_EQ(host.Count(Sound::Stock), 9);
}

// The waste shows at most three cards. When the last of them is played, the three most recently
// covered cards come back from the recycle pile (older2 to older4) and only older1 stays there.
TEST_F(KlondikeTest, PlayingTheWholeWasteBringsBackTheMostRecentOlderCards) {
    ClearTable();
    const CardRef older1 = Card("9C"), older2 = Card("10C"), older3 = Card("JC"),
                  older4 = Card("QC");
    for (const CardRef& card : {older1, older2, older3, older4}) Recycle().Pile.AddCard(card);
    Waste().Pile.AddCard(Card("AH"));
    Waste().Pile.AddCard(Card("2H"));
    Waste().Pile.AddCard(Card("3H"));
    Stock().Pile.AddCard(Card("KS", kFaceDown));

    game->DoubleClick(Waste());
    EXPECT_EQ(Waste().Pile.GetCardCount(), 3) << "the Ace is at the bottom; nothing moves";
    Foundation(1).Pile.AddCard(Card("AH"));
    Foundation(1).Pile.AddCard(Card("2H"));
    Waste().Pile.Empty(false);
    Waste().Pile.AddCard(Card("5H"));
    Waste().Pile.AddCard(Card("4H"));
    Waste().Pile.AddCard(Card("3H"));
    game->DoubleClick(Waste());
    game->DoubleClick(Waste());
    EXPECT_EQ(Waste().Pile.GetCardCount(), 1) << "two played, one left";
    game->DoubleClick(Waste());
    EXPECT_EQ(Waste().Pile.Cards, (std::vector<CardRef>{older2, older3, older4}));
    EXPECT_EQ(Recycle().Pile.Cards, (std::vector<CardRef>{older1}));
    // The score of 5 matches the five Hearts now on foundation 1.
    EXPECT_EQ(game->Score(), 5);
    EXPECT_EQ(host.caption, "Klondike   Score: 5");
}

// One drop case. accepted says whether column 2 must take the whole moving run from column 1.
struct ColumnDropCase {
    const char* name;
    std::vector<std::pair<int, int>> target;  // suit, value from the bottom; empty: an empty column
    std::vector<std::pair<int, int>> moving;
    bool accepted;
};

TEST_F(KlondikeTest, ColumnAndFoundationDropTests) {
    const ColumnDropCase cases[] = {
        {"King to an empty column with its run", {}, {{CS_SPADES, CV_KING}, {CS_HEARTS, CV_QUEEN}}, true},
        {"Queen to an empty column", {}, {{CS_SPADES, CV_QUEEN}}, false},
        {"red Six on black Seven", {{CS_CLUBS, CV_SEVEN}}, {{CS_DIAMONDS, CV_SIX}}, true},
        {"black Six on black Seven", {{CS_CLUBS, CV_SEVEN}}, {{CS_SPADES, CV_SIX}}, false},
        {"red Five on black Seven", {{CS_CLUBS, CV_SEVEN}}, {{CS_HEARTS, CV_FIVE}}, false},
    };
    for (const ColumnDropCase& c : cases) {
        // The table is cleared at the start of each case, so no card of the previous case remains.
        ClearTable();
        for (auto [suit, value] : c.target) Column(2).Pile.AddCard(Card(suit, value));
        for (auto [suit, value] : c.moving) Column(1).Pile.AddCard(Card(suit, value));
        // Drag must report true even for a refused drop, so acceptance is judged only by where the
        // cards end up.
        const bool moved = table::Drag(*game, Column(1), 0, Column(2));
        EXPECT_TRUE(moved) << c.name;
        // Accepted means column 2 grew by exactly the moving run and column 1 was emptied.
        EXPECT_EQ(Column(2).Pile.GetCardCount() == static_cast<int>(c.target.size() + c.moving.size()), c.accepted)
            << c.name;
        EXPECT_EQ(Column(1).Pile.IsEmpty(), c.accepted) << c.name;
    }

    ClearTable();
    Column(1).Pile.AddCard(Card("AS"));
    Column(1).Pile.AddCard(Card("KH"));
    Column(3).Pile.AddCard(Card("AD"));
    Column(3).Pile.AddCard(Card("KC"));
    Column(3).Pile.Cards[0]->FaceUp = true;
    Column(1).Pile.Cards[1]->FaceUp = true;
    // Pressing the Ace lifts it together with the King above it, which is not a run, so no drag
    // may start.
    Press(Column(1), 0);
    EXPECT_FALSE(Column(1).DragPermitted) << "Ace under a King is no run";
    Column(1).Pile.Empty(false);
    Column(1).Pile.AddCard(Card("2S"));
    Column(1).Pile.AddCard(Card("AH"));
    Foundation(1).Pile.AddCard(Card("AS"));
    // The Two of Spades fits on the Ace of Spades alone, but it carries the Ace of Hearts with it,
    // so the foundation refuses the pair.
    EXPECT_TRUE(table::Drag(*game, Column(1), 0, Foundation(1)));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1) << "a run of two never goes to a foundation";
}

// Column 7 holds six face-down cards under one face-up card at index 6. In the waste only the top
// card may be lifted, and an empty foundation offers nothing to drag.
TEST_F(KlondikeTest, FaceDownCardsAndWasteCardsBelowTheTopCannotBeLifted) {
    Press(Column(7), 0);
    EXPECT_FALSE(Column(7).DragPermitted);
    Press(Column(7), 6);
    EXPECT_TRUE(Column(7).DragPermitted);
    game->StockClick();
    Press(Waste(), 0);
    EXPECT_FALSE(Waste().DragPermitted);
    Press(Waste(), PILE_TOP);
    EXPECT_TRUE(Waste().DragPermitted);
    Press(Foundation(1), PILE_TOP);
    EXPECT_FALSE(Foundation(1).DragPermitted);
}

// Column 1 holds 6H, column 3 holds 7C, column 5 holds 7S and column 6 holds 10D; the drags are
// traced below.
TEST_F(KlondikeTest, ReleasingOverTheTableUsesTheStickyDestination) {
    ClearTable();
    Column(1).Pile.AddCard(Card("6H"));
    Column(3).Pile.AddCard(Card("7C"));
    Column(5).Pile.AddCard(Card("7S"));
    Column(6).Pile.AddCard(Card("10D"));

    // Over an accepting pile, then a refusing one, then the bare table: the accepting one wins.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, {&Column(5), &Column(6), nullptr}));
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 2);

    // Straight to the table: the default destination, the first column that accepts.
    ASSERT_TRUE(table::Drag(*game, Column(5), 1, {nullptr}));
    EXPECT_EQ(Column(3).Pile.GetCardCount(), 2);

    // No pile accepts a lone Ten of Diamonds here: it goes back.
    ASSERT_TRUE(table::Drag(*game, Column(6), 0, {nullptr, &Column(2)}));
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 1);
    // The Ten that went back counts no move, leaving the two real moves.
    EXPECT_EQ(game->MoveCount(), 2);
}

// A press with either modifier sends the top card to a foundation at once, so no drag can start
// afterwards, and the face-down Five under it turns up. The Ace of Hearts then takes foundation 2,
// because foundation 1 already holds the Ace of Spades.
TEST_F(KlondikeTest, ShiftOrCtrlPressSendsTheTopCardHomeWithoutADrag) {
    ClearTable();
    Column(2).Pile.AddCard(Card("5C", kFaceDown));
    Column(2).Pile.AddCard(Card("AS"));
    Column(4).Pile.AddCard(Card("AH"));
    table::Press(*game, Column(2), 0, Modifiers{true, false});
    EXPECT_FALSE(game->StartDrag(Column(2)));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1);
    EXPECT_TRUE(Column(2).Pile.Top()->FaceUp) << "the exposed card turns up";
    table::Press(*game, Column(4), PILE_TOP, Modifiers{false, true});
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 1);
    EXPECT_EQ(host.Count(Sound::Autoplay), 2);
    EXPECT_EQ(game->MoveCount(), 2);
}

// Dragging the Six turns the hidden Two face up. One Undo must restore both the move and the Two's
// face-down state, and then disable itself.
TEST_F(KlondikeTest, OneUndoTakesBackAMoveWithTheCardItTurnedOver) {
    ClearTable();
    const CardRef hidden = Card("2C", kFaceDown);
    Column(1).Pile.AddCard(hidden);
    Column(1).Pile.AddCard(Card("6H"));
    Column(2).Pile.AddCard(Card("7S"));
    ASSERT_TRUE(table::Drag(*game, Column(1), 1, Column(2)));
    EXPECT_TRUE(hidden->FaceUp);
    EXPECT_TRUE(game->MenuItem(Command::Undo)->Enabled);
    game->RunCommand(Command::Undo);
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 2);
    EXPECT_FALSE(hidden->FaceUp);
    EXPECT_EQ(Column(2).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(host.Count(Sound::Undo), 1);
}

// After eight clicks the stock is empty, and the ninth recycles and draws in two history steps.
// The first Undo returns the three drawn cards, leaving all 24 face down in the stock. The second
// restores waste and recycle exactly, face up, with the stock showing the recycle mark again.
TEST_F(KlondikeTest, UndoAfterARecycleFirstReturnsTheTurnedCardsThenTheWholeWaste) {
    MakeMoves(8);
    const std::vector<CardRef> waste = Waste().Pile.Cards;
    const std::vector<CardRef> recycle = Recycle().Pile.Cards;
    game->StockClick();  // turn over and draw three
    game->Undo();
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    EXPECT_EQ(Stock().Pile.GetCardCount(), 24);
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    game->Undo();
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_EQ(Waste().Pile.Cards, waste);
    EXPECT_EQ(Recycle().Pile.Cards, recycle);
    for (const CardRef& card : recycle) EXPECT_TRUE(card->FaceUp);
    EXPECT_EQ(Stock().State, FS_RECYCLE);
}

// A recycle and its draw count one move; the recycle's own Undo takes none back, so
// undoing everything ends at nothing, never below. A click on an empty stock with an
// empty waste counts nothing, and its Undo takes nothing back either.
TEST_F(KlondikeTest, UndoingARecycleOrAnEmptyStockClickTakesBackNoMove) {
    MakeMoves(8);
    ASSERT_TRUE(Stock().Pile.IsEmpty());
    game->StockClick();  // turn over and draw three
    EXPECT_EQ(game->MoveCount(), 9);
    game->Undo();
    EXPECT_EQ(game->MoveCount(), 8);
    game->Undo();
    EXPECT_EQ(game->MoveCount(), 8) << "the recycle went back";
    while (!game->History().IsEmpty()) game->Undo();
    EXPECT_EQ(game->MoveCount(), 0);

    // On a cleared table the stock and the waste are both empty, so the click has nothing to turn
    // over.
    ClearTable();
    game->StockClick();
    EXPECT_EQ(game->MoveCount(), 0);
    while (!game->History().IsEmpty()) game->Undo();
    EXPECT_EQ(game->MoveCount(), 0);
}

TEST_F(KlondikeTest, AutoplaySendsAnExposedAceHomeAndEverythingThatFollows) {
    game->ToggleAutoplay();
    ClearTable();
    Column(1).Pile.AddCard(Card("2H"));
    Column(1).Pile.AddCard(Card("AC", kFaceDown));
    Column(1).Pile.AddCard(Card("9D"));
    Column(2).Pile.AddCard(Card("10S"));
    Column(3).Pile.AddCard(Card("AH", kFaceDown));
    Column(3).Pile.AddCard(Card("2C"));
    Stock().Pile.AddCard(Card("KS", kFaceDown));
    ASSERT_TRUE(table::Drag(*game, Column(1), 2, Column(2)));
    // The Ace of Clubs turned up and went home; the Two of Clubs followed from column 3,
    // which turned up the Ace of Hearts; then the Two of Hearts from column 1.
    EXPECT_EQ(game->Score(), 4);
    EXPECT_TRUE(Column(1).Pile.IsEmpty());
    EXPECT_TRUE(Column(3).Pile.IsEmpty());
    // One drag and four autoplay moves make five.
    EXPECT_EQ(game->MoveCount(), 5);
    EXPECT_EQ(host.caption, "Klondike   Score: 4");
    game->Undo();
    EXPECT_EQ(game->Score(), 3) << "each autoplay move is undone on its own";
}

TEST_F(KlondikeTest, UndoingAnAutoplayChainTurnsEveryExposedCardBackDown) {
    game->ToggleAutoplay();
    ClearTable();
    Foundation(1).Pile.AddCard(Card("AH"));
    Foundation(1).Pile.AddCard(Card("2H"));
    Recycle().Pile.AddCard(Card("9C"));
    Waste().Pile.AddCard(Card("3H"));
    const CardRef hidden = Card("KS", kFaceDown);
    Column(5).Pile.AddCard(hidden);
    Column(5).Pile.AddCard(Card("4H"));
    // The snapshot records the whole table, so the state after undoing the entire history can be
    // compared with it.
    const auto before = table::Snapshot(*game);

    // The Three goes home, the Four follows by autoplay and turns up the King,
    // and only then is the waste refilled.
    game->DoubleClick(Waste());
    ASSERT_EQ(game->Score(), 4);
    ASSERT_TRUE(hidden->FaceUp);
    while (!game->History().IsEmpty()) game->Undo();
    EXPECT_FALSE(hidden->FaceUp);
    EXPECT_EQ(table::Snapshot(*game), before);
}

// The waste card goes home, autoplay sends the column card after it and turns up the
// King beneath, and the waste refills last. One Undo takes back the column card with
// the King it turned and the refill: no column is left with a face-down card on top.
TEST_F(KlondikeTest, OneUndoNeverLeavesAFaceDownCardOnTopOfAColumn) {
    game->ToggleAutoplay();
    ClearTable();
    // Clubs Ace to Four are home, so the Five in the waste can follow and the Six in column 1
    // after it.
    for (int value = CV_ACE; value <= CV_FOUR; ++value) Foundation(1).Pile.AddCard(Card(CS_CLUBS, value));
    const CardRef five = Card("5C");
    Waste().Pile.AddCard(five);
    Recycle().Pile.AddCard(Card("10H"));
    Recycle().Pile.AddCard(Card("JH"));
    const CardRef king = Card("KH", kFaceDown);
    const CardRef six = Card("6C");
    Column(1).Pile.AddCard(king);
    Column(1).Pile.AddCard(six);
    const auto before = table::Snapshot(*game);

    game->DoubleClick(Waste());
    ASSERT_EQ(Foundation(1).Pile.Top(), six);
    ASSERT_TRUE(king->FaceUp);
    ASSERT_EQ(Waste().Pile.GetCardCount(), 2) << "the waste refilled";
    // Two moves: the Five by double-click and the Six by autoplay. Neither the refill nor the
    // turning of the King adds one.
    ASSERT_EQ(game->MoveCount(), 2);

    game->Undo();
    EXPECT_EQ(Column(1).Pile.Top(), six);
    EXPECT_FALSE(king->FaceUp);
    EXPECT_EQ(Foundation(1).Pile.Top(), five);
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    EXPECT_EQ(Recycle().Pile.GetCardCount(), 2);
    EXPECT_EQ(game->MoveCount(), 1);
    // Index 0 reaches the King under the Six.
    Press(Column(1), 0);
    EXPECT_FALSE(Column(1).DragPermitted) << "the face-down King stays where it is";

    game->Undo();
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
}

// A drag from a column while the waste stands empty over older cards refills the
// waste between the move and the card it turns: one Undo still takes back all three.
TEST_F(KlondikeTest, UndoOfAColumnMoveTakesBackTheRefillAndTheTurnedCardWithIt) {
    // Moving the Queen onto the King exposes the Two, and the waste, empty over the Ten of Hearts,
    // refills with it.
    ClearTable();
    Recycle().Pile.AddCard(Card("10H"));
    const CardRef hidden = Card("2S", kFaceDown);
    Column(2).Pile.AddCard(hidden);
    Column(2).Pile.AddCard(Card("QD"));
    Column(4).Pile.AddCard(Card("KS"));
    const auto before = table::Snapshot(*game);

    ASSERT_TRUE(table::Drag(*game, Column(2), PILE_TOP, Column(4)));
    ASSERT_TRUE(hidden->FaceUp);
    ASSERT_EQ(Waste().Pile.GetCardCount(), 1);
    game->Undo();
    EXPECT_FALSE(hidden->FaceUp);
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(game->MoveCount(), 0);
}

// A face-down card on top of a pile, however it got there, is neither lifted nor
// sent home.
TEST_F(KlondikeTest, AFaceDownTopCardIsNeitherLiftedNorSentHome) {
    ClearTable();
    Column(3).Pile.AddCard(Card("AS", kFaceDown));
    Press(Column(3), PILE_TOP);
    EXPECT_FALSE(Column(3).DragPermitted);
    game->DoubleClick(Column(3));
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(game->MoveCount(), 0);
    // With the rest of the table empty, no legal move is left at all.
    EXPECT_TRUE(game->LegalMoves().empty());
}

// The whole deck in four columns, one suit each with its Ace on top: every card is
// sent home by a double-click, and the last one wins.
TEST_F(KlondikeTest, AScriptedGamePlayedToItsWinRecordsItOnce) {
    // Each column gets one suit from King down to Ace, so double-clicks on column card / 13 + 1
    // take thirteen cards from each column in turn.
    ClearTable();
    for (int suit = 0; suit < 4; ++suit)
        for (int value = CV_KING; value >= CV_ACE; --value) Column(suit + 1).Pile.AddCard(Card(suit, value));
    for (int card = 0; card < 52; ++card) game->DoubleClick(Column(card / 13 + 1));
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(host.caption, "Klondike   Score: 52");
    EXPECT_EQ(game->MoveCount(), 52);
    // The profile section named after the game holds the statistics: one attempt, one win, a
    // current streak of one, a stored longest-streak date and no average score.
    TProfile stats("Klondike", settings.File());
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(stats.ReadInteger("GamesWon"), 1);
    EXPECT_EQ(stats.ReadBoolean("LastGame"), true);
    EXPECT_EQ(stats.ReadInteger("CurrentStreak"), 1);
    EXPECT_TRUE(stats.ReadText("LongestStreakDate").has_value());
    EXPECT_FALSE(stats.ReadText("AvgScore").has_value());
    // Closing after the win asks nothing and must not count the game a second time.
    EXPECT_TRUE(game->CloseQuery());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1) << "a won game is not recorded again";
}

// Six stock clicks start play. Answering yes to the one confirmation deals the same cards again
// without recording an attempt, and the draw mode stays locked until NewGame.
TEST_F(KlondikeTest, RestartReplaysTheSameDealAfterConfirming) {
    const auto dealt = table::Snapshot(*game);
    MakeMoves(6);
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of Klondike?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_FALSE(TProfile("Klondike", settings.File()).ReadInteger("GamesAttempted").has_value());
    EXPECT_FALSE(game->MenuItem(KlondikeGame::kDrawOne)->Enabled) << "a Restart keeps the settled draw mode";
    game->NewGame();
    EXPECT_TRUE(game->MenuItem(KlondikeGame::kDrawOne)->Enabled);
}

// Draw One takes effect before the first click, after which the other mode is disabled. The choice
// is saved under DrawThree along with autoplay, and a reopened game, here with the small layout,
// reads both back.
TEST_F(KlondikeTest, DrawModeIsSettledByTheFirstStockClickAndRemembered) {
    game->RunCommand(KlondikeGame::kDrawOne);
    EXPECT_FALSE(game->DrawThree());
    EXPECT_TRUE(game->MenuItem(KlondikeGame::kDrawOne)->Checked);
    EXPECT_FALSE(game->MenuItem(KlondikeGame::kDrawThree)->Checked);
    game->StockClick();
    EXPECT_EQ(Waste().Pile.GetCardCount(), 1);
    EXPECT_FALSE(game->MenuItem(KlondikeGame::kDrawThree)->Enabled);
    EXPECT_TRUE(game->MenuItem(KlondikeGame::kDrawOne)->Enabled);
    game->RunCommand(KlondikeGame::kDrawThree);
    EXPECT_FALSE(game->DrawThree()) << "a disabled item does nothing";
    game->ToggleAutoplay();

    Open(KlondikeSmallLayout());
    EXPECT_FALSE(game->DrawThree());
    EXPECT_TRUE(game->AutoplayOn());
    EXPECT_TRUE(game->MenuItem(Command::Autoplay)->Checked);
    EXPECT_EQ(TProfile("Klondike", settings.File()).ReadText("DrawThree"), "False");
}

TEST_F(KlondikeTest, TheLastCardHomeWinsRecordsOnceAndTheWinWindowCanDealAgain) {
    ClearTable();
    for (int suit = 0; suit < 4; ++suit)
        for (int value = CV_ACE; value <= (suit == CS_HEARTS ? CV_QUEEN : CV_KING); ++value)
            Foundation(suit + 1).Pile.AddCard(Card(suit, value));
    Column(4).Pile.AddCard(Card("KH"));
    Stock().Pile.AddCard(Card("2S", kFaceDown));
    // Five stock clicks put moves on the record before the King wins, so this game counts in the
    // statistics.
    MakeMoves(5);
    host.winAnswer = WIN_NEW_GAME;
    game->DoubleClick(Column(4));
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_TRUE(host.questions.empty()) << "a won game is abandoned without asking";
    TProfile stats("Klondike", settings.File());
    EXPECT_EQ(stats.ReadInteger("GamesWon"), 1);
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(game->MoveCount(), 0) << "the win window's New Game dealt at once";
    EXPECT_EQ(Stock().Pile.GetCardCount(), 24);
}

// A seed whose deal shows an Ace on top of one of columns 3 to 7.
std::uint32_t SeedWithAnAceOnTheRight() {
    // Tries seeds from 1 upward with its own host and settings file, dealing a probe game each
    // time, and returns the first seed that qualifies.
    TempSettings settings;
    FakeHost host;
    for (std::uint32_t seed = 1;; ++seed) {
        host.nextDealSeed = seed;
        KlondikeGame probe(KlondikeLargeLayout(), host, settings.File());
        probe.Create();
        for (int n = 3; n <= 7; ++n)
            if (probe.Columns()[static_cast<std::size_t>(n - 1)]->Pile.Top()->Value == CV_ACE) return seed;
    }
}

TEST_F(KlondikeTest, AWinInTheMiddleOfAutoplayLeavesTheNewDealAlone) {
    // The seed puts an Ace on top of a column that the unfinished outer autoplay pass has yet to
    // visit, so any card of the new deal it sent home would show in the score.
    const std::uint32_t seed = SeedWithAnAceOnTheRight();
    game->ToggleAutoplay();
    ClearTable();
    for (int suit = 0; suit < 4; ++suit)
        for (int value = CV_ACE; value <= (suit == CS_CLUBS ? CV_JACK : CV_KING); ++value)
            Foundation(suit + 1).Pile.AddCard(Card(suit, value));
    Column(1).Pile.AddCard(Card("QC"));
    Column(2).Pile.AddCard(Card("KC"));
    Stock().Pile.AddCard(Card("2S", kFaceDown));
    host.winAnswer = WIN_NEW_GAME;
    host.nextDealSeed = seed;
    // The stock click's pass sends the Queen home, and the pass that follows wins
    // with the King while the outer pass still has columns to look at.
    game->StockClick();
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(game->Score(), 0) << "nothing of the new deal went home by itself";
    // All 52 cards of the fresh deal must be on the table, none on a foundation.
    EXPECT_EQ(table::CardsOnTable(*game), 52);
    EXPECT_EQ(game->MoveCount(), 0);
}

// Spades stop at the Queen, so the waste King wins in a single move, too few to record. Undo is
// off, no attempt is stored, and neither closing nor Restart asks anything.
TEST_F(KlondikeTest, AfterAWinTheTableStaysWithUndoOffAndNothingIsAsked) {
    ClearTable();
    for (int suit = 0; suit < 4; ++suit)
        for (int value = CV_ACE; value <= (suit == CS_SPADES ? CV_QUEEN : CV_KING); ++value)
            Foundation(suit + 1).Pile.AddCard(Card(suit, value));
    Waste().Pile.AddCard(Card("KS"));
    game->DoubleClick(Waste());
    EXPECT_TRUE(game->Won());
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(Stock().State, FS_BLANK);
    EXPECT_EQ(host.caption, "Klondike   Score: 52");
    EXPECT_FALSE(TProfile("Klondike", settings.File()).ReadInteger("GamesAttempted").has_value())
        << "a win after fewer than five moves does not count";
    EXPECT_TRUE(game->CloseQuery());
    game->RunCommand(Command::Restart);
    EXPECT_TRUE(host.questions.empty());
}

// Only the King of Clubs is missing from the foundations. The fake window answers Statistics,
// which must show them once while the game stays won.
TEST_F(KlondikeTest, WinWindowStatisticsAnswerShowsTheStatistics) {
    ClearTable();
    for (int suit = 0; suit < 4; ++suit)
        for (int value = CV_ACE; value <= CV_KING; ++value)
            if (!(suit == CS_CLUBS && value == CV_KING)) Foundation(suit + 1).Pile.AddCard(Card(suit, value));
    Column(1).Pile.AddCard(Card("KC"));
    host.winAnswer = WIN_STATISTICS;
    game->DoubleClick(Column(1));
    EXPECT_EQ(host.statisticsShown, 1);
    EXPECT_TRUE(game->Won());
}

// Each command reaches its own host call, and Rules passes the help topic the test expects.
TEST_F(KlondikeTest, MenuCommandsReachTheHost) {
    game->RunCommand(Command::Rules);
    game->RunCommand(Command::Statistics);
    game->RunCommand(Command::Preferences);
    EXPECT_EQ(host.helpTopics, (std::vector<int>{1007}));
    EXPECT_EQ(host.statisticsShown, 1);
    EXPECT_EQ(host.preferencesShown, 1);
}

// The observers are attached before NewGame so they count its redraws. With animation on, a deal
// plays seven deal sounds, matching the seven rows, and redraws columns at least once for each of
// the 28 cards. With it off, no deal sound plays.
TEST_F(KlondikeTest, AnimatedDealsRedrawCardByCardAndPaceTheRows) {
    host.animation = true;
    int columnRedraws = 0;
    for (TCardPileView* column : game->Columns())
        column->SetObserver([&](TCardPileView&, RedrawKind) { ++columnRedraws; });
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Deal), 7);
    EXPECT_GE(columnRedraws, 28);
    host.animation = false;
    host.sounds.clear();
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Deal), 0);
}

// A column's height is the window height less a fixed amount per layout, 154 for the large one and
// 122 for the small one, so 600 gives 446 and 500 gives 378.
TEST_F(KlondikeTest, ResizeStretchesTheColumnsToTheBottom) {
    game->Resize(600);
    EXPECT_EQ(Column(3).Height, 600 - 154);
    Open(KlondikeSmallLayout());
    game->Resize(500);
    EXPECT_EQ(Column(3).Height, 500 - 122);
}

// A card stays in its column until it can go home or onto a card one rank higher of the
// other colour (or, a King, into an empty column). Every such card lying beneath it in
// its column holds it there for good, and the search stops at such a position.
TEST_F(KlondikeTest, APositionIsLostWhenACardLiesOverItsSuitsLowerCardAndEveryCardItBuildsOn) {
    // faceDown lays column 1's hidden cards bottom first, faceUp the visible ones above them, and
    // elsewhere column 2's cards. lost is what CannotBeWon must report.
    struct Case {
        const char* name;
        const char* faceDown;
        const char* faceUp;
        const char* elsewhere;
        bool lost;
    } cases[] = {
        {"a face-down Seven over its Six and both black Eights", "8C 8S 6H 7H", "2D", "", true},
        {"one black Eight elsewhere", "8C 6H 7H", "2D", "8S", false},
        {"the Six elsewhere", "8C 8S 7H", "2D", "6H", false},
        {"the lowest face-up card held", "8C 8S 6H", "7H", "", true},
        {"a face-up card above the lowest, which leaves with its run", "8C 6H", "8S 7H", "", false},
        {"a King, which may go to an empty column", "QS AH AD", "KS", "", false},
        {"an Ace, which goes home once uncovered", "2H", "AH", "", false},
    };
    // In the first case, the Seven of Hearts can go neither home, since its Six lies beneath it,
    // nor onto a black Eight, since both lie beneath it too, so the position is lost.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTable();
        Lay(Column(1), c.faceDown, kFaceDown);
        Lay(Column(1), c.faceUp);
        Lay(Column(2), c.elsewhere);
        EXPECT_EQ(game->CannotBeWon(), c.lost);
    }
}

// Beside the registry's row: longer rounds, drawing one in some and three in the rest,
// autoplay in others, with presses and double-clicks anywhere.
INSTANTIATE_TEST_SUITE_P(Klondike, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "DrawOneOrThreeWithPokes",
                             .game = "Klondike",
                             .rounds = 20,
                             .steps = 300,
                             .dealSeedBase = 1,
                             .playSeed = 7,
                             .pokes = true,
                             .undoReturnsTheCount = true,
                             .options = {AutoplayIn([](int round) { return round % 3 == 0; }),
                                         {KlondikeGame::kDrawOne, KlondikeGame::kDrawThree,
                                          [](int round) { return round % 4 == 1; }}},
                         }),
                         RandomPlayCaseName);

}  // namespace
