/*
 * Tests Golf through a fixture that opens a GolfGame on a fixed deal seed, with a FakeHost that
 * records captions, sounds, questions and win windows, and a temporary settings file that the game
 * reads and writes under its Golf section. Each test either plays the dealt table or clears it and
 * lays chosen cards with the notation helpers. It then drives the game through presses, clicks,
 * keys, menu commands and Undo, and checks piles, face-up state, stock hints, the caption's score,
 * move counts and stored settings. The King Stops option is read when a window opens, so tests
 * that vary it store it first and reopen. A parameterised case runs the shared RandomPlayTest over
 * Golf with step checks defined here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "cards/shuffle.h"
#include "games/golf.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

// One command value serves both as the menu item the tests check and run, and as the option the
// random-play case switches per round.
constexpr Command kKingStopsItem = GolfGame::kKingStopsSequence;

class GolfTest : public ::testing::Test {
protected:
    // Every test starts from a freshly created game on the large layout.
    GolfTest() { Open(); }

    void Open(const GameLayout& layout = GolfLargeLayout()) {
        // A fixed seed makes every opened window deal the same table, so the deck positions
        // checked below repeat.
        host.nextDealSeed = 20261211;
        game = std::make_unique<GolfGame>(layout, host, settings.File());
        game->Create();
        // Sounds and questions from Create are discarded, so each test's expectations see only
        // what it triggers itself.
        host.sounds.clear();
        host.questions.clear();
    }

    // A window opened with the King option already stored.
    void OpenWithKingStops(bool on) {
        // Written before Open because the game reads the option from its Golf section when it is
        // created, and Open replaces the current game.
        Section().WriteBoolean("KingStopsSequence", on);
        Open();
    }

    void ClearTable() { table::ClearTable(*game); }

    void Press(TCardPileView& view, int index = PILE_TOP) { table::Press(*game, view, index); }

    // Columns are numbered from 1 as on the table, so Column(1) is the first entry of Columns().
    TCardPileView& Column(int n) { return *game->Columns()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& Waste() { return game->WasteView(); }
    TMenuItem& KingItem() { return *game->MenuItem(kKingStopsItem); }
    // A new profile object on the same settings file at each call, so reads see what the game has
    // stored by then.
    TProfile Section() const { return TProfile("Golf", settings.File()); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<GolfGame> game;
};

TEST_F(GolfTest, TheDealLaysSevenColumnsOfFiveAndTurnsTheFirstStockCard) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 52);
    for (int n = 1; n <= 7; ++n) {
        ASSERT_EQ(Column(n).Pile.GetCardCount(), 5) << "column " << n;
        for (const CardRef& card : Column(n).Pile.Cards) EXPECT_TRUE(card->FaceUp);
    }
    // Five passes across the columns, each card from the top of the deck.
    EXPECT_EQ(Column(1).Pile.Bottom(), deck.CardAt(51));
    // Cards come from deck index 51 downward: the first pass gives columns 1 to 7 indices 51 to
    // 45, the second starts at 44, and the fifth ends on column 7 at 51 - 34 = 17.
    EXPECT_EQ(Column(7).Pile.Bottom(), deck.CardAt(45));
    EXPECT_EQ(Column(1).Pile.CardAt(1), deck.CardAt(44));
    EXPECT_EQ(Column(7).Pile.Top(), deck.CardAt(17));
    // The next card, index 16, is turned onto the waste, leaving indices 15 down to 0 as the
    // sixteen-card stock.
    ASSERT_EQ(Waste().Pile.GetCardCount(), 1);
    EXPECT_EQ(Waste().Pile.Top(), deck.CardAt(16));
    EXPECT_TRUE(Waste().Pile.Top()->FaceUp);
    ASSERT_EQ(Stock().Pile.GetCardCount(), 16);
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(15));
    EXPECT_TRUE(Stock().ShowHint);
    EXPECT_EQ(Stock().Hint, "16");

    // The caption's score is the waste's card count, here 1, and that first turn already counts as
    // one move that Undo can take back.
    EXPECT_EQ(host.caption, "Golf   Score: 1");
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_TRUE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_TRUE(KingItem().Enabled);
    EXPECT_TRUE(KingItem().Checked);
    EXPECT_TRUE(game->KingStops());

    // The window's first deal is quiet; later deals sound, the first turn included.
    host.animation = true;
    game->NewGame();
    // Shuffle, one Deal per pass of five, then the Stock sound of the deal's own turn.
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Shuffle, Sound::Deal, Sound::Deal, Sound::Deal, Sound::Deal,
                                               Sound::Deal, Sound::Stock}));
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_EQ(host.caption, "Golf   Score: 1");
}

TEST_F(GolfTest, UndoingTheDealsOwnTurnPutsTheCardBackFaceDown) {
    const CardRef first = Waste().Pile.Top();
    // Undoing the deal's turn puts its card back on the stock's top face down, so the stock holds
    // 17 again.
    game->RunCommand(Command::Undo);
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    ASSERT_EQ(Stock().Pile.GetCardCount(), 17);
    EXPECT_EQ(Stock().Pile.Top(), first);
    EXPECT_FALSE(first->FaceUp);
    EXPECT_EQ(Stock().Hint, "17");
    // With no card on the waste the caption drops its score part, and the move count of 0 disables
    // Undo.
    EXPECT_EQ(host.caption, "Golf");
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Undo});

    // With the waste empty no column card plays or lifts; only the stock plays.
    for (int n = 1; n <= 7; ++n) {
        Press(Column(n));
        EXPECT_FALSE(Column(n).DragPermitted);
        EXPECT_EQ(Column(n).Pile.GetCardCount(), 5);
    }
    // A move pairs a kind with the view it acts on; only the stock click is offered here.
    EXPECT_EQ(game->LegalMoves(), (std::vector<GameMove>{{GameMove::Kind::Click, &Stock()}}));
    game->Click(Stock());
    EXPECT_EQ(Waste().Pile.Top(), first);
    EXPECT_TRUE(first->FaceUp);
    EXPECT_EQ(host.caption, "Golf   Score: 1");
}

TEST_F(GolfTest, AColumnCardPlaysWhenItIsOneRankAboveOrBelowTheWaste) {
    // Ranks do not wrap: with King Stops off an Ace and a King still never follow each other, and
    // with it on nothing plays onto a King.
    struct Case {
        const char* name;
        int waste, card;
        bool kingStops, plays;
    } cases[] = {
        {"a Six on a Seven", CV_SEVEN, CV_SIX, true, true},
        {"an Eight on a Seven", CV_SEVEN, CV_EIGHT, true, true},
        {"a Seven on a Seven", CV_SEVEN, CV_SEVEN, true, false},
        {"a Nine on a Seven", CV_SEVEN, CV_NINE, true, false},
        {"a Two on an Ace", CV_ACE, CV_TWO, true, true},
        {"a King on an Ace", CV_ACE, CV_KING, false, false},
        {"an Ace on a Two", CV_TWO, CV_ACE, true, true},
        {"a King on a Queen", CV_QUEEN, CV_KING, true, true},
        {"a Queen on a King that stops", CV_KING, CV_QUEEN, true, false},
        {"a Queen on a King", CV_KING, CV_QUEEN, false, true},
        {"a Jack on a King", CV_KING, CV_JACK, false, false},
        {"an Ace on a King", CV_KING, CV_ACE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens with its option stored, then clears the table so only the laid cards
        // take part.
        OpenWithKingStops(c.kingStops);
        ClearTable();
        Lay(Waste(), {{CS_CLUBS, c.waste}});
        Lay(Column(3), {{CS_SPADES, CV_FIVE}, {CS_HEARTS, c.card}});
        Lay(Stock(), "10D", false);
        const CardRef card = Column(3).Pile.Top();
        const int moves = game->MoveCount();
        Press(Column(3));
        // A successful press moves the card onto the waste, counts one move and raises the score
        // from 1 to 2.
        EXPECT_EQ(Waste().Pile.Top() == card, c.plays);
        EXPECT_EQ(Column(3).Pile.GetCardCount(), c.plays ? 1 : 2);
        EXPECT_EQ(game->MoveCount(), moves + (c.plays ? 1 : 0));
        EXPECT_EQ(host.caption, c.plays ? "Golf   Score: 2" : "Golf   Score: 1");
        EXPECT_TRUE(host.sounds.empty()) << "playing a column card is silent";
        if (c.plays) {
            EXPECT_TRUE(card->FaceUp);
            continue;
        }
        // A card that does not play may be lifted, but every pile refuses it.
        EXPECT_TRUE(Column(3).DragPermitted);
        // The lifted card is offered to the waste, column 4 and no pile at all; each refusal
        // leaves it on column 3 with no move counted.
        ASSERT_TRUE(table::Drag(*game, Column(3), 1, {&Waste(), &Column(4), nullptr}));
        EXPECT_EQ(Column(3).Pile.Top(), card);
        EXPECT_EQ(Waste().Pile.GetCardCount(), 1);
        EXPECT_EQ(game->MoveCount(), moves);
    }
}

TEST_F(GolfTest, OnlyAColumnsTopCardPlaysOrLifts) {
    ClearTable();
    Lay(Waste(), "7C");
    Lay(Column(1), "8S 10H");
    // Index 0 presses the covered Eight, which is one rank above the waste's Seven yet neither
    // plays nor may be dragged.
    Press(Column(1), 0);
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 2) << "the Eight fits but is covered";
    EXPECT_FALSE(Column(1).DragPermitted);
    EXPECT_FALSE(game->StartDrag(Column(1)));

    // Shift or Ctrl send nothing home in Golf: the press plays as any other.
    Lay(Column(2), "6H");
    // Modifiers{true, false} sets one modifier flag; the Six still plays onto the Seven as a plain
    // press would.
    table::Press(*game, Column(2), PILE_TOP, Modifiers{true, false});
    EXPECT_EQ(Waste().Pile.Top()->Value, CV_SIX);
    // Column 1's Ten is not next to the Six now on the waste, and the double-click leaves it in
    // place.
    game->DoubleClick(Column(1));
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 2);
}

TEST_F(GolfTest, TheKingOptionIsSettledByTheFirstPressAndRemembered) {
    // The option starts on, so this first run turns it off and stores it as the text False.
    game->RunCommand(kKingStopsItem);
    EXPECT_FALSE(KingItem().Checked);
    EXPECT_FALSE(game->KingStops());
    EXPECT_EQ(Section().ReadText("KingStopsSequence"), "False");

    // A press on a covered card plays nothing and still settles the option.
    Press(Column(2), 0);
    // The press played nothing, so the count stays at the deal's 1, yet the item is now disabled.
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_FALSE(KingItem().Enabled);
    game->RunCommand(kKingStopsItem);
    EXPECT_FALSE(KingItem().Checked) << "a disabled item does nothing";

    // Restart reopens the option; the next stock turn closes it, and undoing that turn leaves it
    // closed.
    game->Restart();
    EXPECT_TRUE(KingItem().Enabled);
    game->StockClick();
    EXPECT_FALSE(KingItem().Enabled);
    game->Undo();
    EXPECT_FALSE(KingItem().Enabled) << "undo does not give the option back";

    // New Game reopens it too, and the space key, which turns the stock, closes it again.
    game->NewGame();
    EXPECT_TRUE(KingItem().Enabled);
    game->KeyPress(' ');
    EXPECT_FALSE(KingItem().Enabled);

    // Another window reads the stored choice; an absent value means on.
    Open();
    EXPECT_FALSE(KingItem().Checked);
    EXPECT_FALSE(game->KingStops());
    // With the stored value removed, the next window falls back to King Stops on.
    Section().WriteNone("KingStopsSequence");
    Open();
    EXPECT_TRUE(KingItem().Checked);
    EXPECT_TRUE(game->KingStops());
}

TEST_F(GolfTest, TheStockTurnsByClickMiddleButtonAndSpaceUntilItIsEmpty) {
    const CardRef columnTop = Column(4).Pile.Top();
    std::vector<std::function<void()>> turns = {
        [&] { game->Click(Stock()); },
        [&] { game->KeyPress(' '); },
        [&] { game->MouseDown(Column(4), MouseButton::Middle, {}, 2, 2); },
        [&] { game->MouseDown(Waste(), MouseButton::Middle, {}, 2, 2); },
        [&] { game->MouseDown(Stock(), MouseButton::Middle, {}, 2, 2); },
        [&] { game->TableMouseDown(MouseButton::Middle); },
    };
    // The deal left 16 in the stock; each of the six ways below turns one card, so after the
    // deal's own turn the move count runs from 2 to 7.
    int stock = 16;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const CardRef next = Stock().Pile.Top();
        turns[i]();
        --stock;
        EXPECT_EQ(Waste().Pile.Top(), next) << "turn " << i;
        EXPECT_TRUE(next->FaceUp);
        EXPECT_EQ(Stock().Pile.GetCardCount(), stock);
        EXPECT_EQ(Stock().Hint, std::to_string(stock));
        EXPECT_EQ(game->MoveCount(), 2 + static_cast<int>(i));
        EXPECT_EQ(host.caption, "Golf   Score: " + std::to_string(2 + i));
    }
    // The middle press on column 4 turned the stock instead of playing that column's top card.
    EXPECT_EQ(Column(4).Pile.Top(), columnTop) << "the middle button plays no column card";
    EXPECT_EQ(host.Count(Sound::Stock), 6);

    // A left press on the stock or the waste does nothing by itself.
    Press(Stock());
    Press(Waste());
    // Still 10: the six turns took the stock from 16 to 10, and the two left presses added none.
    EXPECT_EQ(Stock().Pile.GetCardCount(), 10);

    while (!Stock().Pile.IsEmpty()) game->Click(Stock());
    // The count hint is hidden once the stock is empty.
    EXPECT_FALSE(Stock().ShowHint);
    const int moves = game->MoveCount();
    const std::size_t sounds = host.sounds.size();
    // Clicks and spaces on the empty stock add no move and no sound; the waste keeps its dealt
    // card plus all 16 turned ones, 17.
    game->Click(Stock());
    game->KeyPress(' ');
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_EQ(host.sounds.size(), sounds);
    EXPECT_EQ(Waste().Pile.GetCardCount(), 17);
}

TEST_F(GolfTest, EachUndoTakesBackOnePlayOrTurn) {
    ClearTable();
    // The card laid last is on top, so the Two of Diamonds is turned first.
    Lay(Stock(), "KS 2D", false);
    Lay(Waste(), "7C");
    Lay(Column(5), "9H 8H");
    // The Eight plays on the Seven and a stock turn follows; from the cleared table's count of 1
    // this makes 3 moves.
    Press(Column(5));
    game->StockClick();
    ASSERT_EQ(Waste().Pile.GetCardCount(), 3);
    ASSERT_EQ(game->MoveCount(), 3);

    // The first Undo puts the turned card face down on the stock again, and the score falls to 2.
    game->Undo();
    EXPECT_EQ(Stock().Pile.GetCardCount(), 2);
    EXPECT_FALSE(Stock().Pile.Top()->FaceUp);
    EXPECT_EQ(Stock().Hint, "2");
    EXPECT_EQ(host.caption, "Golf   Score: 2");
    game->Undo();
    // The second restores the Eight face up on column 5 and the Seven on top of the waste, back to
    // one move.
    EXPECT_EQ(Column(5).Pile.Top()->Value, CV_EIGHT);
    EXPECT_TRUE(Column(5).Pile.Top()->FaceUp);
    EXPECT_EQ(Waste().Pile.Top()->Value, CV_SEVEN);
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_EQ(host.caption, "Golf   Score: 1");
    EXPECT_EQ(host.Count(Sound::Undo), 2);
}

// A whole deck laid for a win: an Ace on the waste, 35 column cards that play in turn
// up to the Queen, down to the Ace, up again and down to a Ten, and the other 16 in
// the stock. Column c holds plays 5c-4 (its top card) to 5c.
void LayWinningDeal(TCardPileView& waste, const std::vector<TCardPileView*>& columns, TCardPileView& stock) {
    // ranks is the play order: 12 ranks from Ace up to Queen, 11 from Jack down to Ace, 11 from
    // Two up to Queen, then Jack and Ten, 36 in all, each one rank from the one before.
    std::vector<int> ranks;
    for (int v = CV_ACE; v <= CV_QUEEN; ++v) ranks.push_back(v);
    for (int v = CV_JACK; v >= CV_ACE; --v) ranks.push_back(v);
    for (int v = CV_TWO; v <= CV_QUEEN; ++v) ranks.push_back(v);
    ranks.push_back(CV_JACK);
    ranks.push_back(CV_TEN);
    // used counts the copies of each rank taken so far, and that count is the suit given to the
    // next copy, so no card is made twice.
    std::array<int, 13> used{};
    std::vector<CardRef> chain;
    for (int v : ranks) chain.push_back(std::make_shared<TCard>(used[static_cast<std::size_t>(v)]++, v, true));
    ASSERT_EQ(chain.size(), 36u);
    // chain[0], the Ace, starts the waste.
    waste.Pile.AddCard(chain[0]);
    // Column c, counted from 0, gets chain[5c+5] at the bottom up to chain[5c+1] on top, so five
    // presses on each of columns 1 to 7 play chain[1] to chain[35] in order.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t k = 5; k >= 1; --k) columns[c]->Pile.AddCard(chain[c * 5 + k]);
    // The stock takes, in rank order, each suit a rank has left: all four Kings, two Aces, two
    // Queens and one each of Two to Nine, 16 cards face down.
    for (int v = CV_ACE; v <= CV_KING; ++v)
        for (int suit = used[static_cast<std::size_t>(v)]; suit < 4; ++suit)
            stock.Pile.AddCard(std::make_shared<TCard>(suit, v, false));
    ASSERT_EQ(stock.Pile.GetCardCount(), 16);
}

TEST_F(GolfTest, ClearingTheColumnsDoesNotWinUntilTheStockIsTurnedToo) {
    ClearTable();
    LayWinningDeal(Waste(), game->Columns(), Stock());
    // Each press plays the column's top card and adds one card to the waste.
    for (int n = 1; n <= 7; ++n)
        for (int k = 0; k < 5; ++k) {
            const int before = Waste().Pile.GetCardCount();
            Press(Column(n));
            ASSERT_EQ(Waste().Pile.GetCardCount(), before + 1) << "column " << n << " play " << k;
        }
    // 36 is the waste's Ace plus 35 played cards; there is no win while 16 cards remain in the
    // stock.
    EXPECT_EQ(host.caption, "Golf   Score: 36");
    EXPECT_FALSE(game->Won());
    EXPECT_EQ(game->LegalMoves(), (std::vector<GameMove>{{GameMove::Kind::Click, &Stock()}}));
    // Fifteen turns leave one stock card and still no win.
    for (int k = 0; k < 15; ++k) game->StockClick();
    EXPECT_FALSE(game->Won());
    EXPECT_EQ(host.winWindows, 0);

    // The sixteenth turn puts all 52 cards on the waste, which wins, opens one win window,
    // disables Undo and stores one game won out of one attempted.
    game->StockClick();
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.caption, "Golf   Score: 52");
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(Section().ReadInteger("GamesWon").value_or(0), 1);
    EXPECT_EQ(Section().ReadInteger("GamesAttempted").value_or(0), 1);
    EXPECT_TRUE(game->LegalMoves().empty());
    EXPECT_EQ(Waste().Pile.GetCardCount(), 52) << "the finished table stays in view";

    // After a win a new game asks nothing and records nothing more.
    game->NewGame();
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(Section().ReadInteger("GamesAttempted").value_or(0), 1);
}

// The win window's New Game deals from inside the winning click: the fresh deal keeps
// its King option open.
TEST_F(GolfTest, ANewGameFromTheWinWindowLeavesTheOptionOpen) {
    ClearTable();
    LayWinningDeal(Waste(), game->Columns(), Stock());
    for (int n = 1; n <= 7; ++n)
        for (int k = 0; k < 5; ++k) Press(Column(n));
    // Fifteen turns leave the last stock card, and the host will answer the win window with New
    // Game.
    for (int k = 0; k < 15; ++k) game->StockClick();
    host.winAnswer = WIN_NEW_GAME;
    // The space key makes the winning sixteenth turn.
    game->KeyPress(' ');
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_FALSE(game->Won());
    // The fresh deal: 16 in the stock after its own turn, one move, and the King item enabled
    // again.
    EXPECT_EQ(Stock().Pile.GetCardCount(), 16);
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_TRUE(KingItem().Enabled);
}

TEST_F(GolfTest, LegalMovesAreTheStockAndEveryColumnTopThatFits) {
    ClearTable();
    // With the Seven on the waste, column 1's Six and column 3's Eight fit; column 2's top Nine
    // and column 5's Seven do not.
    Lay(Waste(), "7C");
    Lay(Column(1), "6H");
    Lay(Column(2), "8S 9S");
    Lay(Column(3), "8D");
    Lay(Column(5), "7H");
    Lay(Stock(), "KC", false);
    const auto click = [](TCardPileView& view) { return GameMove{GameMove::Kind::Click, &view}; };
    // The stock comes first, then the fitting columns in column order.
    EXPECT_EQ(game->LegalMoves(), (std::vector<GameMove>{click(Stock()), click(Column(1)), click(Column(3))}));

    // Unlisted columns give nothing to any pile.
    for (int n : {2, 5})
        for (const auto& target : game->Views()) {
            // Each drag completes and leaves the waste at its single card, and no move is counted.
            ASSERT_TRUE(table::Drag(*game, Column(n), PILE_TOP, *target));
            EXPECT_EQ(Waste().Pile.GetCardCount(), 1);
        }
    EXPECT_EQ(game->MoveCount(), 1);

    // With the stock turned out, a King on the waste that stops leaves nothing to do.
    game->StockClick();
    EXPECT_TRUE(game->LegalMoves().empty());
}

// Each column card needs a card it follows straight before it, and no card is followed
// twice; stock cards need none. A search stops at a position shown lost this way.
TEST_F(GolfTest, APositionIsLostWhenItsColumnCardsOutnumberTheCardsTheyCouldFollow) {
    // A column string lists one column's cards from bottom to top; in "3H 2S" the Two plays on the
    // waste's Ace and then the Three on the Two.
    struct Case {
        const char* name;
        const char* waste;
        std::vector<const char*> columns;
        const char* stock;
        bool kingStops, lost;
    } cases[] = {
        {"a Two with every Ace and Three gone", "9C", {"2H"}, "", true, true},
        {"a Two on the waste's Ace", "AC", {"2H"}, "", true, false},
        {"a Two whose Three is still to come", "9C", {"2H"}, "3D", true, false},
        {"two Twos and one Three to follow", "9C", {"2H", "2S"}, "3D", true, true},
        {"two Twos, an Ace on the waste and a Three to come", "AC", {"2H", "2S"}, "3D", true, false},
        {"a Two and a Four with one Three between them", "9C", {"2H", "4S"}, "3D", true, true},
        {"a Two and a Four with a Three and a Five", "9C", {"2H", "4S"}, "3D 5C", true, false},
        {"column cards that follow one another", "AC", {"3H 2S"}, "", true, false},
        {"a Queen with only a King to come, the King stopping", "9C", {"QH"}, "KD", true, true},
        {"a Queen with only a King to come", "9C", {"QH"}, "KD", false, false},
        {"a Queen on the waste's King, the King stopping", "KC", {"QH"}, "", true, true},
        {"stock cards alone", "9C", {}, "5D 7H", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reopened game and a cleared table holding only its waste, its
        // columns from 1 on and its stock.
        OpenWithKingStops(c.kingStops);
        ClearTable();
        Lay(Waste(), c.waste);
        for (std::size_t n = 0; n < c.columns.size(); ++n) Lay(Column(static_cast<int>(n) + 1), c.columns[n]);
        Lay(Stock(), c.stock, kFaceDown);
        EXPECT_EQ(game->CannotBeWon(), c.lost);
    }
}

TEST_F(GolfTest, TheSmallTableDealsAndPlaysAlike) {
    Open(GolfSmallLayout());
    EXPECT_EQ(Stock().Hint, "16");
    // Small-layout columns start 24 across and stand 80 apart, so column 7 sits at 24 + 480 = 504.
    EXPECT_EQ(Column(7).Left, 24 + 80 * 6);
    EXPECT_EQ(host.caption, "Golf   Score: 1");
}

// Beside the registry's row: longer rounds, King Stops in a third of them. The columns
// and the waste stay face up and the stock face down; every listed click lays one card
// on the waste and counts one move; undoing the deal's own turn too leaves the stock full.
void ExpectGolfStep(const StepSeen& seen) {
    // The random-play harness hands over the base game type; the cast reaches Golf's own views and
    // score.
    const auto& game = dynamic_cast<const GolfGame&>(seen.game);
    for (const auto& placed : table::Snapshot(game))
        ASSERT_EQ(placed.faceUp, placed.view != game.StockView().Name) << placed.view;
    // Only a step taken from the listed legal moves is checked further.
    if (seen.played.kind != PlayedStep::Kind::Listed) return;
    // The score counts the waste's cards.
    EXPECT_EQ(game.WasteView().Pile.GetCardCount(), game.Score());
    // Each listed step, a column play or a stock turn, adds one card to the waste, one point and
    // one move.
    EXPECT_EQ(game.Score(), seen.played.scoreBefore + 1);
    EXPECT_EQ(game.MoveCount(), seen.played.movesBefore + 1);
}

void ExpectStockFullAgain(SolitaireGame& game) {
    // With every move undone, the deal's own turn included, the stock holds all 17 cards and the
    // count is 0.
    EXPECT_EQ(dynamic_cast<GolfGame&>(game).StockView().Pile.GetCardCount(), 17);
    EXPECT_EQ(game.MoveCount(), 0);
}

// King Stops is on in each round whose number is divisible by 3 and off in the rest, and some
// round is expected to end unwon.
INSTANTIATE_TEST_SUITE_P(Golf, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "KingStopsOrNot",
                             .game = "Golf",
                             .rounds = 24,
                             .steps = 300,
                             .dealSeedStep = 104729,
                             .dealSeedBase = 3,
                             .playSeed = 11,
                             .undoReturnsTheCount = true,
                             .options = {{kKingStopsItem, kKingStopsItem, [](int round) { return round % 3 == 0; }}},
                             .afterStep = ExpectGolfStep,
                             .afterUndoingAll = ExpectStockFullAgain,
                             .someRoundUnwon = true,
                         }),
                         RandomPlayCaseName);

}  // namespace
