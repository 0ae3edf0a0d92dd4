/*
 * Tests for the Queen of Italy solitaire game. A fixture builds the game on a fake host with
 * temporary settings and a fixed deal seed, so every test starts from the same dealt table. Most
 * tests first choose a base card by pressing a planted Heart in column 1 and then clear the table.
 * They lay chosen cards with the notation helpers and drive presses, drags, double-clicks, stock
 * clicks and undos. Each test then checks the piles, move counts, history records, sounds, the
 * caption score and the statistics stored in the settings file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "cards/shuffle.h"
#include "games/queen_italy.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

class QueenItalyTest : public ::testing::Test {
protected:
    // Each test starts with a freshly dealt game on the large layout.
    QueenItalyTest() { Open(); }

    // Calling Open again replaces the game held in the unique_ptr; the settings file stays the
    // same, so anything the old game stored is read by the new one.
    void Open(const GameLayout& layout = QueenItalyLargeLayout()) {
        // The seed is set before the game is made, so each Open deals the same cards and a Restart
        // can be compared against an earlier snapshot.
        host.nextDealSeed = 20261211;
        game = std::make_unique<QueenItalyGame>(layout, host, settings.File());
        game->Create();
    }

    // The dealt card of column 1 becomes a Heart of `value`, and the player chooses it.
    void ChooseBase(int value) {
        // Column 1's dealt card is swapped for a known Heart, so the chosen base value is the one
        // the test asked for.
        Column(1).Pile.Empty(false);
        Column(1).Pile.AddCard(Card(CS_HEARTS, value));
        table::Press(*game, Column(1));
        // A fatal assertion here only leaves this helper; the calling test keeps running after a
        // failure.
        ASSERT_TRUE(game->BaseChosen());
    }

    // A table of the test's own making, with the base already chosen.
    void StartWithBase(int value) {
        ChooseBase(value);
        // The base is chosen before the table is cleared, so the emptied table already has a base
        // and accepts ordinary play.
        table::ClearTable(*game);
    }

    void Press(TCardPileView& view, int index = PILE_TOP, Modifiers modifiers = {}) {
        table::Press(*game, view, index, modifiers);
    }

    // Lifts the top card and passes it over `target`: whether the target took it.
    bool Takes(TCardPileView& source, TCardPileView& target) {
        // The press selects the top card first; StartDrag refuses when the press did not permit a
        // drag, and then nothing is dropped.
        Press(source);
        if (!game->StartDrag(source)) return false;
        game->DragOver(&target);
        // The hovered pile counts as taking the card only if the game set it as the source's
        // destination, and this is read before Drop ends the drag.
        const bool taken = source.Destination == &target;
        game->Drop();
        return taken;
    }

    // Before the base is chosen the listed clicks are on the dealt columns; after that only the
    // stock's click is seen. So this is used after the base to ask whether the stock can be
    // clicked.
    bool StockClickListed() {
        for (const GameMove& move : game->LegalMoves())
            if (move.kind == GameMove::Kind::Click) return true;
        return false;
    }

    void Clicks(int count) {
        for (int i = 0; i < count; ++i) game->StockClick();
    }

    // Columns and foundations are numbered from 1 in the tests; n - 1 gives the vector index, so
    // column 9 is element 8.
    TCardPileView& Column(int n) { return *game->Columns()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Foundation(int n) { return *game->Foundations()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& Waste() { return game->WasteView(); }
    TCardPileView& Terrace() { return game->TerraceView(); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<QueenItalyGame> game;
};

TEST_F(QueenItalyTest, ADealLaysTheTerraceFourColumnsAndLeavesEightyNineInTheStock) {
    const TCardPile& deck = game->DealtDeck();
    // 104 cards: 11 go to the terrace and 4 to the columns, leaving 104 - 11 - 4 = 89 in the
    // stock.
    ASSERT_EQ(deck.GetCardCount(), 104);
    ASSERT_EQ(Terrace().Pile.GetCardCount(), 11);
    for (int i = 0; i < 11; ++i) {
        // Terrace card 0 is deck card 103, the deck's top, so the terrace is taken off the top in
        // order.
        EXPECT_EQ(Terrace().Pile.CardAt(i), deck.CardAt(103 - i)) << "the terrace comes off the stock's top";
        EXPECT_TRUE(Terrace().Pile.CardAt(i)->FaceUp);
    }
    for (int n = 1; n <= 9; ++n) {
        ASSERT_EQ(Column(n).Pile.GetCardCount(), n <= 4 ? 1 : 0) << "column " << n;
        if (n <= 4) {
            // Column n gets deck card 93 - n: column 1 gets card 92 and column 4 gets card 89.
            // That leaves cards 0 to 88 face down, with card 88 on top.
            EXPECT_EQ(Column(n).Pile.Top(), deck.CardAt(93 - n));
            EXPECT_TRUE(Column(n).Pile.Top()->FaceUp);
        }
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 89);
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(88));
    // The stock's hint shows its card count as text.
    EXPECT_TRUE(Stock().ShowHint);
    EXPECT_EQ(Stock().Hint, "89");
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(Foundation(n).Pile.IsEmpty());
    EXPECT_EQ(host.caption, "Queen of Italy");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->BaseChosen());
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
}

// Before a base is chosen, stock clicks, keys, middle clicks, double-clicks, modified presses and
// terrace drags all leave the table, move count and sounds as dealt.
TEST_F(QueenItalyTest, UntilTheBaseIsChosenOnlyADealtColumnCardPlays) {
    const auto dealt = table::Snapshot(*game);
    game->StockClick();
    game->KeyPress(' ');
    game->TableMouseDown(MouseButton::Middle);
    game->MouseDown(Terrace(), MouseButton::Middle, {}, 2, 2);
    game->DoubleClick(Terrace());
    Press(Terrace(), PILE_TOP, Modifiers{true, false});
    Press(Terrace());
    EXPECT_FALSE(Terrace().DragPermitted);
    EXPECT_FALSE(game->StartDrag(Terrace()));
    Press(Column(5));
    EXPECT_FALSE(game->BaseChosen()) << "a press on an empty column chooses nothing";
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_TRUE(host.sounds.empty());

    std::vector<GameMove> choices;
    // Only a click on each of the four dealt column cards is listed.
    for (int n = 1; n <= 4; ++n) choices.push_back({GameMove::Kind::Click, &Column(n)});
    EXPECT_EQ(game->LegalMoves(), choices);
}

TEST_F(QueenItalyTest, ChoosingASevenStartsTheFirstFoundationAndFillsTheEmptyColumns) {
    const CardRef seven = Card("7S");
    // A Seven planted in column 3 shows that any dealt column, not just column 1, can give the
    // base.
    Column(3).Pile.Empty(false);
    Column(3).Pile.AddCard(seven);
    const std::vector<CardRef> stock = Stock().Pile.Cards;
    const CardRef firstColumn = Column(1).Pile.Top();

    Press(Column(3));
    EXPECT_TRUE(game->BaseChosen());
    EXPECT_EQ(game->BaseValue(), CV_SEVEN);
    EXPECT_EQ(Foundation(1).Pile.Cards, (std::vector<CardRef>{seven}));
    EXPECT_FALSE(game->StartDrag(Column(3))) << "the press that chooses lifts nothing";
    // Column 3 first, then 5 to 9, each from the stock's top.
    const int filled[] = {3, 5, 6, 7, 8, 9};
    for (std::size_t k = 0; k < 6; ++k) {
        TCardPileView& column = Column(filled[k]);
        ASSERT_EQ(column.Pile.GetCardCount(), 1);
        // The k-th filled column gets the stock's k-th card counted down from the top.
        EXPECT_EQ(column.Pile.Top(), stock[stock.size() - 1 - k]);
        EXPECT_TRUE(column.Pile.Top()->FaceUp);
    }
    EXPECT_EQ(Column(1).Pile.Top(), firstColumn);
    EXPECT_EQ(Stock().Pile.GetCardCount(), 83);
    EXPECT_EQ(Stock().Hint, "83");
    EXPECT_EQ(game->MoveCount(), 0) << "the choice is no move";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled) << "and cannot be taken back";
    EXPECT_TRUE(game->History().IsEmpty());

    // A later press on a column only selects its card for a drag; Foundation 1 keeps its single
    // base card.
    Press(Column(1));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1) << "the base is chosen once";
    EXPECT_TRUE(Column(1).DragPermitted);
    EXPECT_EQ(game->LegalMoves().back(), (GameMove{GameMove::Kind::Click, &Stock()}));
}

TEST_F(QueenItalyTest, AnimatedDealsAndTheBaseChoicePlayTheDealSoundForEachCard) {
    host.animation = true;
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    // Five deal sounds for the four column cards plus one after the terrace; choosing the base
    // adds one for each of the six cards it deals.
    EXPECT_EQ(host.Count(Sound::Deal), 5) << "once after the terrace, once for each column card";
    host.sounds.clear();
    Press(Column(2));
    EXPECT_EQ(host.Count(Sound::Deal), 6);
    host.animation = false;
    host.sounds.clear();
    // With animation off, neither the deal nor the base choice plays a deal sound.
    game->NewGame();
    Press(Column(2));
    EXPECT_EQ(host.Count(Sound::Deal), 0);
}

TEST_F(QueenItalyTest, FoundationsStartAtTheBaseAndRunRoundTheCornerToThirteenCards) {
    StartWithBase(CV_SEVEN);
    // With base Seven, an empty foundation refuses Six, Eight, Ace and King.
    for (int value : {CV_SIX, CV_EIGHT, CV_ACE, CV_KING}) {
        Lay(Column(1), {{CS_CLUBS, value}});
        EXPECT_FALSE(Takes(Column(1), Foundation(1))) << "value " << value;
        // A refused card may have dropped into some other empty column, so every column is emptied
        // before the next value is tried.
        Column(1).Pile.Empty(true);
        for (int n = 2; n <= 9; ++n) Column(n).Pile.Empty(true);
    }
    for (int suit : {CS_CLUBS, CS_DIAMONDS}) {
        Lay(Column(1), {{suit, CV_SEVEN}});
        // The Seven of Clubs opens foundation 1 and the Seven of Diamonds opens foundation 2: each
        // new base card goes to the next empty foundation.
        EXPECT_TRUE(Takes(Column(1), Foundation(suit == CS_CLUBS ? 1 : 2))) << "any Seven opens a foundation";
    }

    // Hearts from the Seven up through the King, the Ace and on to the Six.
    for (int value : {CV_SEVEN, CV_EIGHT, CV_NINE, CV_TEN, CV_JACK, CV_QUEEN, CV_KING, CV_ACE, CV_TWO, CV_THREE,
                      CV_FOUR, CV_FIVE, CV_SIX}) {
        // Each Heart is double-clicked home in turn. Foundation 3 takes the thirteen cards from
        // Seven up to King, then Ace and on to Six.
        Lay(Column(1), {{CS_HEARTS, value}});
        game->DoubleClick(Column(1));
        ASSERT_TRUE(Column(1).Pile.IsEmpty()) << "value " << value;
    }
    ASSERT_EQ(Foundation(3).Pile.GetCardCount(), 13);
    EXPECT_EQ(Foundation(3).Pile.Top()->Value, CV_SIX);
    Lay(Column(1), "7H");
    // No listed move targets a foundation that already holds thirteen cards.
    for (const GameMove& move : game->LegalMoves())
        EXPECT_NE(move.destination, &Foundation(3)) << "a full foundation takes nothing more";
    game->DoubleClick(Column(1));
    EXPECT_EQ(Foundation(4).Pile.GetCardCount(), 1) << "a second Seven of Hearts opens the next empty one";
}

TEST_F(QueenItalyTest, ColumnsBuildDownInAlternatingColoursWithAKingOnAnAce) {
    // Each case plants an optional card in column 2 and moves one card from a column, the waste or
    // the terrace onto it.
    struct Case {
        const char* name;
        std::optional<std::pair<int, int>> top;  // the target column's card; none: empty
        std::pair<int, int> moving;
        const char* from;  // "column", "waste" or "terrace"
        bool taken;
    };
    // The cases show a column taking a card one lower in the other colour, with a King going on an
    // Ace. Any column or waste card can fill an empty column, and the terrace never feeds a
    // column.
    const Case cases[] = {
        {"black King on a red Ace", {{CS_HEARTS, CV_ACE}}, {CS_SPADES, CV_KING}, "column", true},
        {"red King on a red Ace", {{CS_HEARTS, CV_ACE}}, {CS_DIAMONDS, CV_KING}, "column", false},
        {"black King on a red Two", {{CS_HEARTS, CV_TWO}}, {CS_CLUBS, CV_KING}, "waste", false},
        {"red Nine on a black Ten", {{CS_CLUBS, CV_TEN}}, {CS_HEARTS, CV_NINE}, "column", true},
        {"red Nine on a red Ten", {{CS_DIAMONDS, CV_TEN}}, {CS_HEARTS, CV_NINE}, "column", false},
        {"red Eight on a black Ten", {{CS_CLUBS, CV_TEN}}, {CS_HEARTS, CV_EIGHT}, "column", false},
        {"red Jack on a black Ten", {{CS_CLUBS, CV_TEN}}, {CS_HEARTS, CV_JACK}, "column", false},
        {"red Ace on a black Two", {{CS_SPADES, CV_TWO}}, {CS_DIAMONDS, CV_ACE}, "waste", true},
        {"black Queen on a red King", {{CS_DIAMONDS, CV_KING}}, {CS_CLUBS, CV_QUEEN}, "waste", true},
        {"a waste Queen to an empty column", std::nullopt, {CS_CLUBS, CV_QUEEN}, "waste", true},
        {"a column Three to an empty column", std::nullopt, {CS_HEARTS, CV_THREE}, "column", true},
        {"a terrace Nine on a black Ten", {{CS_CLUBS, CV_TEN}}, {CS_HEARTS, CV_NINE}, "terrace", false},
        {"a terrace card to an empty column", std::nullopt, {CS_HEARTS, CV_NINE}, "terrace", false},
    };
    // With base Four, the 5C fillers cannot go home and take no card used in these cases.
    StartWithBase(CV_FOUR);
    for (const Case& c : cases) {
        table::ClearTable(*game);
        const std::string from = c.from;
        // Every other column holds a card nothing here builds on, so a refused card
        // has nowhere else to land and comes back.
        for (int n = 1; n <= 9; ++n)
            if (n != 2 && !(n == 1 && from == "column")) Lay(Column(n), "5C");
        if (c.top) Lay(Column(2), {*c.top});
        TCardPileView& source = from == "waste" ? Waste() : from == "terrace" ? Terrace() : Column(1);
        Lay(source, {c.moving});
        EXPECT_EQ(Takes(source, Column(2)), c.taken) << c.name;
        // A taken card adds one to column 2; a refused one leaves column 2 as it was and goes back
        // to its source.
        EXPECT_EQ(Column(2).Pile.GetCardCount(), (c.top ? 1 : 0) + (c.taken ? 1 : 0)) << c.name;
        EXPECT_EQ(source.Pile.IsEmpty(), c.taken) << c.name;
    }
}

TEST_F(QueenItalyTest, OnlyTheTopCardOfAColumnTheWasteOrTheTerraceIsLifted) {
    StartWithBase(CV_FOUR);
    Lay(Column(1), "10C 9H");
    Lay(Waste(), "2C 3C");
    Lay(Terrace(), "2S 3S");
    Lay(Foundation(1), "4H");
    // A face-down card on the stock, so the stock is not empty when pressed.
    Stock().Pile.AddCard(Card("KH", kFaceDown));
    for (TCardPileView* pile : {&Column(1), &Waste(), &Terrace()}) {
        // Pressing the card below the top, index 0, permits no drag on any of the three sources.
        Press(*pile, 0);
        EXPECT_FALSE(pile->DragPermitted) << pile->Name;
        Press(*pile);
        EXPECT_TRUE(pile->DragPermitted) << pile->Name;
    }
    // Foundations and the stock never start a drag.
    for (TCardPileView* pile : {&Foundation(1), &Stock()}) {
        Press(*pile);
        EXPECT_FALSE(game->StartDrag(*pile)) << pile->Name;
    }
}

TEST_F(QueenItalyTest, ReleasedOverTheTableACardGoesToABuiltColumnThenAnEmptyOneThenAFoundation) {
    StartWithBase(CV_SEVEN);
    // Columns 3 to 9 get a 5C, and column 6 then a 7C on top. Column 2 stays empty, and column 1
    // is emptied again once its card is played.
    for (int n = 3; n <= 9; ++n) Lay(Column(n), "5C");
    Lay(Column(6), "7C");
    Lay(Column(1), "6H");
    Lay(Waste(), "10D");
    Lay(Terrace(), "9S 7S");

    // Released over nothing, the 6H goes onto the 7C in column 6 rather than into the empty column
    // 2.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, {nullptr}));
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 3) << "the built column, though column 2 is empty and earlier";
    // The 10D has no column to build on, so it fills the first empty column, column 1.
    ASSERT_TRUE(table::Drag(*game, Waste(), 0, {nullptr}));
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 1) << "then the first empty column";
    // The terrace 7S is passed over the empty column 2, which never takes terrace cards, and then
    // released; it goes home to foundation 1.
    ASSERT_TRUE(table::Drag(*game, Terrace(), 1, {&Column(2), nullptr}));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1) << "a terrace Seven skips the empty column for home";
    ASSERT_TRUE(table::Drag(*game, Terrace(), 0, {&Column(2), nullptr}));
    EXPECT_EQ(Terrace().Pile.GetCardCount(), 1) << "a terrace Nine has nowhere to go and comes back";
    // Three of the four drags moved a card; one card reached a foundation, so the score is 1.
    EXPECT_EQ(game->MoveCount(), 3);
    EXPECT_EQ(host.caption, "Queen of Italy   Score: 1");
}

TEST_F(QueenItalyTest, AfterARedealTheNextCardWaitsUntilTheWasteIsPlayed) {
    StartWithBase(CV_SEVEN);
    const CardRef a = Card("2C", kFaceDown), b = Card("3C", kFaceDown),
                  c = Card("4C", kFaceDown);
    // a, b and c are added in that order, so c is the stock's top and is turned first.
    for (const CardRef& card : {a, b, c}) Stock().Pile.AddCard(card);

    Clicks(3);
    // Three clicks turn c, then b, then a onto the waste. The stock is left empty with its hint
    // hidden and its state showing a redeal is possible.
    EXPECT_EQ(Waste().Pile.Cards, (std::vector<CardRef>{c, b, a})) << "the first pass piles up";
    EXPECT_FALSE(Stock().ShowHint);
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_EQ(game->MoveCount(), 3);

    // The waste goes back to the stock, reversed to a, b, c, and c is turned again. The stock's
    // state then shows no further redeal.
    game->StockClick();  // takes the waste back and turns its first card again
    EXPECT_TRUE(game->Redealt());
    EXPECT_EQ(Waste().Pile.Cards, (std::vector<CardRef>{c}));
    EXPECT_EQ(Stock().Pile.Cards, (std::vector<CardRef>{a, b}));
    EXPECT_FALSE(a->FaceUp || b->FaceUp);
    EXPECT_EQ(Stock().State, FS_BLANK);
    EXPECT_EQ(Stock().Hint, "2");
    // Four moves are the three turns plus the turn after the redeal. The redeal adds a fifth
    // history record without counting as a move.
    EXPECT_EQ(game->MoveCount(), 4) << "the redeal itself is no move";
    EXPECT_EQ(game->History().RecordCount(), 5);

    game->StockClick();
    // While the turned card waits on the waste the click does nothing. It adds no record, plays no
    // sound and is not listed; the four stock sounds are the earlier turns.
    EXPECT_EQ(Waste().Pile.GetCardCount(), 1) << "nothing turns while the card waits on the waste";
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(game->History().RecordCount(), 5);
    EXPECT_EQ(host.Count(Sound::Stock), 4);
    EXPECT_FALSE(StockClickListed());

    // Playing the waste card to the empty column 1 lets the stock be clicked again, which turns b.
    // The drag and the click bring the count to six moves.
    ASSERT_TRUE(table::Drag(*game, Waste(), 0, Column(1)));
    ASSERT_EQ(game->LegalMoves().back(), (GameMove{GameMove::Kind::Click, &Stock()}));
    game->StockClick();
    EXPECT_EQ(Waste().Pile.Cards, (std::vector<CardRef>{b}));
    EXPECT_EQ(game->MoveCount(), 6);

    // Back to the first pass: the redeal goes back with an Undo of its own.
    for (int i = 0; i < 3; ++i) game->Undo();
    EXPECT_EQ(Stock().Pile.Cards, (std::vector<CardRef>{a, b, c}));
    EXPECT_TRUE(game->Redealt());
    // A fourth undo takes back the redeal itself. The three cards return face up to the waste, and
    // the four undo sounds are one per undo.
    game->Undo();
    EXPECT_FALSE(game->Redealt());
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_EQ(Waste().Pile.Cards, (std::vector<CardRef>{c, b, a}));
    for (const CardRef& card : {a, b, c}) EXPECT_TRUE(card->FaceUp);
    EXPECT_EQ(game->MoveCount(), 3) << "three cards turned are still on the waste";
    EXPECT_EQ(host.Count(Sound::Undo), 4);
}

// With the stock and the waste both played out there is nothing to redeal: the click
// leaves no record that an Undo would take back for nothing.
TEST_F(QueenItalyTest, AnEmptyStockWithAnEmptyWasteHasNothingToRedeal) {
    StartWithBase(CV_SEVEN);
    Lay(Column(1), "KC");
    // The stock and the waste are both empty after the table was cleared.
    game->StockClick();
    EXPECT_TRUE(game->History().IsEmpty());
    EXPECT_FALSE(game->Redealt());
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_FALSE(StockClickListed());
}

// A first pass can pile the whole stock onto the waste; its fan must still end on the
// card in play rather than run past the window's edge.
TEST_F(QueenItalyTest, ALongFirstPassClosesUpTheWasteFanToKeepTheTopCardInView) {
    for (const GameLayout* layout : {&QueenItalyLargeLayout(), &QueenItalySmallLayout()}) {
        // Each layout is run on its own freshly dealt game.
        Open(*layout);
        ChooseBase(CV_SEVEN);
        const float spread = Waste().XOffset;
        // 83 clicks turn every card left in the stock after the base choice onto the waste.
        Clicks(83);
        const int top = Waste().Pile.GetCardCount() - 1;
        ASSERT_EQ(top, 82);
        EXPECT_LT(Waste().XOffset, spread);
        // The fan closes up only enough to put the top card's right edge within one pixel of the
        // waste's width.
        EXPECT_LE(Waste().CardRect(top).right, Waste().Width);
        EXPECT_GE(Waste().CardRect(top).right, Waste().Width - 1) << "no closer than it must";
        // The press picks the top card, so the squeezed fan still lets the card in play be lifted.
        Press(Waste());
        EXPECT_EQ(Waste().PickedCard, Waste().Pile.Top());
        // 43 undos leave 40 cards on the waste, and the original spread comes back.
        for (int i = 0; i < 43; ++i) game->Undo();
        EXPECT_EQ(Waste().XOffset, spread) << "a shorter waste fans out again";
    }
}

TEST_F(QueenItalyTest, SendHomeOpensAFoundationWithABaseCardAndOtherwiseFollowsSuit) {
    StartWithBase(CV_SEVEN);
    // Foundation 1 holds 7H 8H, and Foundation 2 holds the Seven of Spades up to the King.
    Lay(Foundation(1), "7H 8H");
    Lay(Foundation(2), "7S");
    for (int value = CV_EIGHT; value <= CV_KING; ++value) Foundation(2).Pile.AddCard(Card(CS_SPADES, value));
    Lay(Terrace(), "9H");
    Lay(Column(3), "7C");
    Lay(Waste(), "AS");
    Lay(Column(4), "5D");

    // A double-click sends the terrace 9H onto the 8H.
    game->DoubleClick(Terrace());
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 3);
    // A modified press sends the 7C home at once, opening foundation 3, so no drag starts.
    Press(Column(3), PILE_TOP, Modifiers{true, false});
    EXPECT_FALSE(game->StartDrag(Column(3)));
    EXPECT_EQ(Foundation(3).Pile.GetCardCount(), 1) << "a Seven opens the first empty foundation";
    // A press with the other modifier sends the Ace of Spades onto foundation 2's King, as the run
    // wraps round.
    Press(Waste(), PILE_TOP, Modifiers{false, true});
    EXPECT_EQ(Foundation(2).Pile.Top()->Value, CV_ACE) << "an Ace goes on its King";
    EXPECT_EQ(game->MoveCount(), 3);
    EXPECT_EQ(host.Count(Sound::Autoplay), 3);

    game->DoubleClick(Column(4));
    EXPECT_EQ(Column(4).Pile.GetCardCount(), 1) << "no foundation takes a Five yet";
    EXPECT_EQ(game->MoveCount(), 3);
    // A double-click on an empty column does nothing.
    game->DoubleClick(Column(9));
    EXPECT_EQ(game->MoveCount(), 3);
    // Score 12 is the card count on the foundations: 3 + 8 + 1.
    EXPECT_EQ(host.caption, "Queen of Italy   Score: 12");
}

TEST_F(QueenItalyTest, AutoplaySendsTheTerraceThenTheColumnsThenTheWasteHome) {
    // Autoplay can be toggled before the base is chosen, and it stays on for the play below.
    game->ToggleAutoplay();
    StartWithBase(CV_SEVEN);
    Lay(Foundation(1), "7H");
    Lay(Terrace(), "2C 8H");
    Lay(Column(2), "9H");
    Lay(Column(5), "10H");
    Stock().Pile.AddCard(Card("JH", kFaceDown));

    // The click turns the JH onto the waste. Autoplay then sends home 8H from the terrace, 9H from
    // column 2, 10H from column 5 and JH from the waste, which makes five moves with the click.
    game->StockClick();
    EXPECT_EQ(game->Score(), 5);
    EXPECT_EQ(Foundation(1).Pile.Top()->Value, CV_JACK);
    EXPECT_EQ(game->MoveCount(), 5);
    // The terrace keeps its 2C, which has no foundation to go to.
    EXPECT_EQ(Terrace().Pile.GetCardCount(), 1);

    // Each card went home as its own move, the waste's last.
    game->Undo();
    EXPECT_EQ(Waste().Pile.GetCardCount(), 1);
    // Each undo takes back one card sent home, in reverse order; after two undos the score is 5 -
    // 2 = 3.
    game->Undo();
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->Score(), 3);
}

// Eight suits of thirteen cards stand in eight columns, each with its Seven on top:
// double-clicks send all 104 home, and the last one wins.
TEST_F(QueenItalyTest, AScriptedGamePlayedToItsWinRecordsItOnce) {
    StartWithBase(CV_SEVEN);
    // Bottom to top: the Six down to the Ace, the King down to the Seven.
    const int run[] = {CV_SIX,  CV_FIVE,  CV_FOUR, CV_THREE, CV_TWO,   CV_ACE,  CV_KING,
                       CV_QUEEN, CV_JACK, CV_TEN,  CV_NINE,  CV_EIGHT, CV_SEVEN};
    // Column n gets suit (n - 1) % SUIT_COUNT, so the suit pattern repeats across the eight
    // columns. Each column's Seven is on top, and every run goes down from it.
    for (int n = 1; n <= 8; ++n)
        for (int value : run) Column(n).Pile.AddCard(Card((n - 1) % SUIT_COUNT, value));
    for (int n = 1; n <= 8; ++n)
        for (int k = 0; k < 13; ++k) game->DoubleClick(Column(n));
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(host.caption, "Queen of Italy   Score: 104");
    EXPECT_EQ(game->MoveCount(), 104);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(Foundation(n).Pile.GetCardCount(), 13);
    TProfile stats("QueenItaly", settings.File());
    // The win is stored once, in the game's own section of the settings file.
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(stats.ReadInteger("GamesWon"), 1);
    EXPECT_TRUE(game->LegalMoves().empty());
    EXPECT_TRUE(game->CloseQuery());
    // New Game after a win asks nothing and does not count another attempt yet.
    game->RunCommand(Command::NewGame);
    EXPECT_TRUE(host.questions.empty()) << "a won game is left without asking";
    EXPECT_EQ(stats.ReadInteger("GamesAttempted"), 1);
    EXPECT_FALSE(game->BaseChosen());
}

TEST_F(QueenItalyTest, RestartDealsTheSameCardsWithTheBaseToChooseAgain) {
    const auto dealt = table::Snapshot(*game);
    // Pressing column 2 chooses the base, and six clicks turn stock cards so there is play to
    // undo.
    Press(Column(2));
    Clicks(6);
    // The host's answers are used in order, one for each confirmation asked.
    host.confirmAnswers = {false};
    game->RunCommand(Command::Restart);
    EXPECT_TRUE(game->BaseChosen()) << "a cancelled Restart changes nothing";
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions.back(), "Restart this game of Queen of Italy?");
    // An accepted Restart brings back the very same deal with no base chosen and no moves.
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_FALSE(game->BaseChosen());
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_EQ(host.Count(Sound::Restart), 1);
}

TEST_F(QueenItalyTest, AutoplayIsRememberedInTheGamesOwnSection) {
    EXPECT_FALSE(game->AutoplayOn());
    game->RunCommand(Command::Autoplay);
    // Autoplay is stored as the text True under the game's section.
    EXPECT_EQ(TProfile("QueenItaly", settings.File()).ReadText("Autoplay"), "True");
    // A game reopened on the same settings file reads autoplay back as on and checks its menu
    // item.
    Open(QueenItalySmallLayout());
    EXPECT_TRUE(game->AutoplayOn());
    EXPECT_TRUE(game->MenuItem(Command::Autoplay)->Checked);
    game->RunCommand(Command::Rules);
    EXPECT_EQ(host.helpTopics, (std::vector<int>{1010}));
}

TEST_F(QueenItalyTest, ResizeStretchesTheColumnsAndKeepsTheStockAndWasteAlongTheBottom) {
    struct Case {
        const GameLayout* layout;
        int clientHeight, columnHeight, bottomRowTop, terraceTop;
    };
    // Each case gives a layout, the client height passed to Resize, and the column height and pile
    // tops expected for that height.
    for (const Case& c : {Case{&QueenItalyLargeLayout(), 800, 373, 652, 8},
                          Case{&QueenItalySmallLayout(), 600, 267, 484, 8}}) {
        Open(*c.layout);
        game->Resize(c.clientHeight);
        for (TCardPileView* column : game->Columns()) EXPECT_EQ(column->Height, c.columnHeight);
        EXPECT_EQ(Stock().Top, c.bottomRowTop);
        EXPECT_EQ(Waste().Top, c.bottomRowTop);
        EXPECT_EQ(Terrace().Top, c.terraceTop);
        // Foundation 8's top depends only on the card size of the layout.
        EXPECT_EQ(Foundation(8).Top, c.layout->cardSize == CZ_LARGE ? 139 : 107);
    }
}

// Each move becomes "source>destination" for a drop or "source click" for a click. A set drops
// duplicates, so callers also compare the move count.
std::set<std::string> Described(const std::vector<GameMove>& moves) {
    std::set<std::string> described;
    for (const GameMove& move : moves)
        described.insert(move.source->Name + (move.destination ? ">" + move.destination->Name : " click"));
    return described;
}

TEST_F(QueenItalyTest, LegalMovesListEveryDropAndClickThatPlaysAndNothingElse) {
    StartWithBase(CV_SEVEN);
    Lay(Foundation(1), "7H");
    Lay(Terrace(), "9C 8H");
    Lay(Column(1), "JC 9D");
    Lay(Column(2), "10C");
    Lay(Column(3), "AD");
    Lay(Column(4), "KS");
    for (int n = 5; n <= 8; ++n) Lay(Column(n), "3H");
    Lay(Waste(), "2S");
    Stock().Pile.AddCard(Card("5C", kFaceDown));

    // Expected moves: 9D onto 10C, and KS onto the AD as a King on an Ace. The waste 2S can go on
    // each 3H, the terrace 8H home onto the 7H, and the stock can be clicked. Every column and the
    // waste can fill the empty column 9; the terrace can go nowhere but home.
    const std::set<std::string> expected = {
        "TableauPileView1>TableauPileView2", "TableauPileView4>TableauPileView3",
        "DiscardPileView>TableauPileView5",  "DiscardPileView>TableauPileView6",
        "DiscardPileView>TableauPileView7",  "DiscardPileView>TableauPileView8",
        "TerracePileView>FoundPile1",        "DeckPileView click",
        "TableauPileView1>TableauPileView9", "TableauPileView2>TableauPileView9",
        "TableauPileView3>TableauPileView9", "TableauPileView4>TableauPileView9",
        "TableauPileView5>TableauPileView9", "TableauPileView6>TableauPileView9",
        "TableauPileView7>TableauPileView9", "TableauPileView8>TableauPileView9",
        "DiscardPileView>TableauPileView9",
    };
    const std::vector<GameMove> moves = game->LegalMoves();
    EXPECT_EQ(Described(moves), expected);
    EXPECT_EQ(moves.size(), expected.size());
    // Each drop lists one card and each click lists none.
    for (const GameMove& move : moves) EXPECT_EQ(move.cardCount, move.kind == GameMove::Kind::Drag ? 1 : 0);

    // Every listed drop lands where it says; the table is put back after each.
    for (const GameMove& move : moves) {
        // Clicks are skipped: only drops are checked by passing the card over its listed
        // destination.
        if (move.kind != GameMove::Kind::Drag) continue;
        EXPECT_TRUE(Takes(*move.source, *move.destination)) << move.source->Name << " to " << move.destination->Name;
        // Each drop is undone, so every listed move is tried from the same table.
        game->Undo();
    }
    EXPECT_EQ(game->MoveCount(), 0);
    // After all the undos no move is left counted, and the same moves are listed again.
    EXPECT_EQ(Described(game->LegalMoves()), expected);
}

}  // namespace
