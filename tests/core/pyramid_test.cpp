/*
 * Drives the Pyramid game as a player would, with presses, drags, clicks, double-clicks, keys and
 * stock turns, and checks its views, counts, label, caption, sounds and saved statistics. The
 * fixture deals from a fixed seed into a large layout, with fresh settings and a fake host that
 * records what the game shows and plays. Tests overwrite pile contents with Put and Lay, then
 * check pairing to thirteen, Kings going alone, the covering rule, three stock passes,
 * whole-action undo, lost-position detection and a full win. Pyramid views run from 1 at the apex
 * to 28, and 22 to 28 form the bottom row. A random-play suite adds checks made after every step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/shuffle.h"
#include "games/pyramid.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

// Indexed by Pass() minus one, so it covers passes 1 to 3.
const char* const kPassLabels[] = {"First Pass", "Second Pass", "Third Pass"};

// Plays a listed move through the mouse, as the player would make it.
void PlayMove(SolitaireGame& game, const GameMove& move) {
    // The source is pressed first in either case; a click then finishes the move, while a drag
    // must start and be accepted over its destination before it drops.
    TCardPileView& source = *move.source;
    table::Press(game, source);
    if (move.kind == GameMove::Kind::Click) {
        game.Click(source);
        return;
    }
    // A failed ASSERT here leaves only this helper, so callers check HasFatalFailure to stop.
    ASSERT_TRUE(game.StartDrag(source));
    ASSERT_TRUE(game.DragOver(move.destination));
    game.Drop();
}

// Public, so that tables of cases can set up and act on the fixture.
class PyramidTest : public ::testing::Test {
  public:
    // Each test begins with a game already dealt.
    PyramidTest() { Open(); }

    // Replaces the game with a new one on the same host and settings; the host's seed is set
    // before each deal, so every Open starts from the same seed. The host's records are not
    // cleared and carry over.
    void Open(const GameLayout& layout = PyramidLargeLayout()) {
        host.nextDealSeed = 20261211;
        game = std::make_unique<PyramidGame>(layout, host, settings.File());
        game->Create();
    }

    // Pyramid views by number, 1 being the apex.
    TCardPileView& P(int n) { return game->PyramidView(n); }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& PlayPile() { return game->PlayView(); }
    TCardPileView& Waste() { return game->WasteView(); }
    TCardPileView& Discard() { return game->DiscardView(); }
    // A new profile on each call, so each read goes to the file as it stands.
    TProfile Section() const { return TProfile("Pyramid", settings.File()); }

    // Puts a card of our choosing in place of a view's cards; availability stays as it is.
    // Puts the cards in place of what the view held, written or counted through.
    static void Put(TCardPileView& view, std::string_view cards) {
        view.Pile.Empty(true);
        Lay(view, cards);
    }
    static void Put(TCardPileView& view, const SuitsAndRanks& cards) {
        view.Pile.Empty(true);
        Lay(view, cards);
    }

    // Drags the top card over a single pile, where nullptr is the bare table. The test asserts the
    // result even where no pair forms, so it does not tell whether cards went.
    bool Drag(TCardPileView& from, TCardPileView* over) {
        return table::Drag(*game, from, PILE_TOP, std::vector<TCardPileView*>{over});
    }

    // The AllowDrag flag of views 1 to 28, where index n-1 holds view n.
    std::vector<bool> Availability() {
        std::vector<bool> free;
        for (int n = 1; n <= PyramidGame::kPyramidCards; ++n) free.push_back(P(n).AllowDrag);
        return free;
    }

    // The pyramid views of the given numbers hold Kings, which a double-click removes.
    void MakeKings(const std::vector<int>& views) {
        // The suit is n modulo the suit count, so neighbouring Kings differ in suit.
        for (int n : views) Put(P(n), {{n % SUIT_COUNT, CV_KING}});
    }

    void TurnStock(int times) {
        for (int i = 0; i < times; ++i) game->TurnStock();
    }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<PyramidGame> game;
};

TEST_F(PyramidTest, ADealLaysTwentyEightCardsFromTheDeckTopWithOnlyTheBottomRowFree) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 52);
    for (int n = 1; n <= 28; ++n) {
        ASSERT_EQ(P(n).Pile.GetCardCount(), 1) << n;
        // View n holds deck card 52-n: view 1 takes CardAt(51) and view 28 takes CardAt(24),
        // leaving CardAt(0) to CardAt(23) for the stock, with 23 on top.
        EXPECT_EQ(P(n).Pile.Top(), deck.CardAt(52 - n)) << n;
        EXPECT_TRUE(P(n).Pile.Top()->FaceUp) << n;
        EXPECT_TRUE(P(n).Visible) << n;
        // Only the bottom row, views 22 to 28, starts free to drag.
        EXPECT_EQ(P(n).AllowDrag, n >= 22) << n;
        EXPECT_TRUE(P(n).ManualDrop) << n;
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 24);
    EXPECT_EQ(Stock().Pile.Top(), deck.CardAt(23));
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_TRUE(Stock().ShowHint);
    // The hint shows the stock's count as text.
    EXPECT_EQ(Stock().Hint, "24");
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_EQ(Stock().YOffset, 0.6f);
    EXPECT_TRUE(PlayPile().Pile.IsEmpty() && Waste().Pile.IsEmpty() && Discard().Pile.IsEmpty());
    EXPECT_TRUE(PlayPile().ManualDrop && Waste().ManualDrop);
    EXPECT_FALSE(Stock().ManualDrop || Discard().ManualDrop);
    EXPECT_EQ(host.label, "First Pass");
    EXPECT_EQ(game->Pass(), 1);
    EXPECT_EQ(host.caption, "Pyramid");
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    // Pyramid offers no Autoplay item.
    EXPECT_EQ(game->MenuItem(Command::Autoplay), nullptr);

    // The small stock keeps its narrower sideways step; the deal sets the same depth.
    Open(PyramidSmallLayout());
    EXPECT_EQ(Stock().XOffset, 0.5f);
    EXPECT_EQ(Stock().YOffset, 0.6f);
    EXPECT_EQ(Waste().YOffset, 0.5f);
}

TEST_F(PyramidTest, TwoFreeCardsAddingUpToThirteenGoToTheDiscardPileTogether) {
    struct Case {
        const char* name;
        int moving, target;
        bool removed;
    } cases[] = {
        {"Queen on Ace", CV_QUEEN, CV_ACE, true},  {"Ace on Queen", CV_ACE, CV_QUEEN, true},
        {"Six on Seven", CV_SIX, CV_SEVEN, true},  {"Jack on Two", CV_JACK, CV_TWO, true},
        {"Queen on Two", CV_QUEEN, CV_TWO, false}, {"Seven on Seven", CV_SEVEN, CV_SEVEN, false},
        {"King on Ace", CV_KING, CV_ACE, false},   {"Ace on King", CV_ACE, CV_KING, false},
    };
    for (const Case& c : cases) {
        Open();
        // Each case reopens the game, so discards from earlier cases do not carry over.
        Put(P(22), {{CS_HEARTS, c.moving}});
        Put(P(23), {{CS_CLUBS, c.target}});
        const CardRef moving = P(22).Pile.Top();
        const CardRef target = P(23).Pile.Top();
        ASSERT_TRUE(Drag(P(22), &P(23))) << c.name;
        // The discard pile gets the moving card first, then its target.
        EXPECT_EQ(Discard().Pile.Cards == (std::vector<CardRef>{moving, target}), c.removed)
            << c.name;
        EXPECT_EQ(P(22).Pile.Top() == moving, !c.removed) << c.name;
        EXPECT_EQ(P(22).Visible && P(23).Visible, !c.removed) << c.name;
        EXPECT_EQ(game->MoveCount(), c.removed ? 1 : 0) << c.name;
        // One pair puts the score at 2, since the score counts discarded cards.
        EXPECT_EQ(host.caption, c.removed ? "Pyramid   Score: 2" : "Pyramid") << c.name;
    }
}

TEST_F(PyramidTest, ADropLandsOnlyOnAFreePartnerUnderThePointer) {
    Put(P(22), "QH");
    Put(P(16), "AC");  // pairs, but cards 22 and 23 still overlap it
    Put(P(23), "AS");
    const std::vector<bool> free = Availability();
    struct Case {
        const char* name;
        std::vector<TCardPileView*> over;
    } cases[] = {
        {"a covered partner", {&P(16)}},
        {"the bare table", {nullptr}},
        {"the stock", {&Stock()}},
        {"the discard pile, which takes Kings only", {&Discard()}},
        {"a partner passed over, then the table", {&P(23), nullptr}},
    };
    for (const Case& c : cases) {
        // The last pile in the list is where the drop lands; every case ends off a free partner.
        ASSERT_TRUE(table::Drag(*game, P(22), PILE_TOP, c.over)) << c.name;
        EXPECT_EQ(P(22).Pile.GetCardCount(), 1) << c.name;
        EXPECT_TRUE(P(22).Visible) << c.name;
        EXPECT_TRUE(Discard().Pile.IsEmpty()) << c.name;
        EXPECT_EQ(Availability(), free) << c.name;
    }
    // Drops that pair nothing neither count nor leave a record.
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_TRUE(game->History().IsEmpty());

    // While its card is dragged the view is away, and the card beneath it shows.
    table::Press(*game, P(22));
    ASSERT_TRUE(game->StartDrag(P(22)));
    EXPECT_FALSE(P(22).Visible);
    EXPECT_EQ(P(22).Destination, nullptr) << "no default destination";
    EXPECT_TRUE(game->DragOver(&P(23)));
    EXPECT_FALSE(game->DragOver(&P(16))) << "each pile over which the card passes decides afresh";
    EXPECT_TRUE(game->DragOver(&P(23)));
    game->Drop();
    // The pair went, and both views hide; a pair with a pyramid partner plays AutoplayAsync.
    EXPECT_FALSE(P(22).Visible || P(23).Visible);
    EXPECT_EQ(host.Count(Sound::AutoplayAsync), 1);
}

TEST_F(PyramidTest, ACardIsFreedOnlyWhenBothCardsOverlappingItAreGone) {
    // View 16 in row 6 lies under 22 and 23, and 17 under 23 and 24, so one King gone frees
    // neither.
    MakeKings({22, 23});
    game->DoubleClick(P(22));
    EXPECT_FALSE(P(16).AllowDrag) << "card 23 still overlaps 16";
    table::Press(*game, P(16));
    // A covered card cannot start a drag.
    EXPECT_FALSE(game->StartDrag(P(16)));
    game->DoubleClick(P(23));
    EXPECT_TRUE(P(16).AllowDrag);
    EXPECT_FALSE(P(17).AllowDrag) << "card 24 still overlaps 17";
    EXPECT_EQ(Discard().Pile.GetCardCount(), 2);

    // The apex: whichever of 2 and 3 goes last frees it.
    for (const std::vector<int>& lastTwo : {std::vector<int>{2, 3}, std::vector<int>{3, 2}}) {
        Open();
        std::vector<int> rows;
        for (int n = 28; n >= 1; --n) rows.push_back(n);
        MakeKings(rows);
        // With every view a King, removing bottom-up from 28 to 4 frees each view before it is
        // reached; only 2 and 3 are left over the apex.
        for (int n = 28; n >= 4; --n) {
            ASSERT_TRUE(P(n).AllowDrag) << n;
            game->DoubleClick(P(n));
        }
        game->DoubleClick(P(lastTwo[0]));
        EXPECT_FALSE(P(1).AllowDrag) << lastTwo[0] << " gone";
        game->DoubleClick(P(1));
        EXPECT_EQ(P(1).Pile.GetCardCount(), 1) << "a covered King stays";
        game->DoubleClick(P(lastTwo[1]));
        EXPECT_TRUE(P(1).AllowDrag);
        game->DoubleClick(P(1));
        EXPECT_EQ(Discard().Pile.GetCardCount(), 28);
        // Each removal counts one move: 28 Kings, 28 moves.
        EXPECT_EQ(game->MoveCount(), 28);
    }
}

TEST_F(PyramidTest, KingsGoAloneByDragDoubleClickOrShiftClick) {
    MakeKings({22, 24, 25});
    Put(P(23), "QC");
    ASSERT_TRUE(Drag(P(22), &Discard()));
    EXPECT_FALSE(P(22).Visible);
    // A King dragged to the discard pile plays Autoplay, while the double-click and the
    // Shift-click below stay silent.
    EXPECT_EQ(host.Count(Sound::Autoplay), 1);
    game->DoubleClick(P(24));
    // The first modifier is Shift, which removes the King on the press itself.
    table::Press(*game, P(25), PILE_TOP, Modifiers{true, false});
    EXPECT_FALSE(game->StartDrag(P(25))) << "a Shift-click never starts a drag";
    EXPECT_EQ(Discard().Pile.GetCardCount(), 3);
    EXPECT_EQ(host.Count(Sound::Autoplay), 1) << "a King removed by a click is silent";
    EXPECT_EQ(game->MoveCount(), 3);

    // Neither a Queen nor a covered King goes.
    game->DoubleClick(P(23));
    MakeKings({10});
    game->DoubleClick(P(10));
    EXPECT_EQ(Discard().Pile.GetCardCount(), 3);
    EXPECT_EQ(game->MoveCount(), 3);

    // A King turned from the stock goes from the play pile, and from the waste.
    Put(Stock(), "2H KH KS");
    game->TurnStock();
    game->DoubleClick(PlayPile());
    game->TurnStock();
    game->TurnStock();
    ASSERT_EQ(Waste().Pile.Top()->Value, CV_KING);
    ASSERT_TRUE(Drag(Waste(), &Discard()));
    EXPECT_EQ(Discard().Pile.GetCardCount(), 5);
}

TEST_F(PyramidTest, StockAndWasteCardsPairWithEachOtherAndWithThePyramid) {
    Put(P(28), "5C");
    // Turned in this order: Four, Eight, Nine, Six.
    Put(Stock(), "6C 9C 8C 4C");
    // The Four is turned to the play pile, the Eight pushes it to the waste, then the Nine pushes
    // the Eight there, leaving Four and Eight on the waste and the Nine in play.
    TurnStock(3);  // the Nine on the play pile, the Eight above the Four on the waste

    // The waste's top card is dragged onto the Four that now shows beneath it: no pair.
    ASSERT_TRUE(Drag(Waste(), &Waste()));
    EXPECT_EQ(Waste().Pile.GetCardCount(), 2);
    // The Nine onto the waste's Eight: no pair; the Eight onto the pyramid's Five: a pair.
    ASSERT_TRUE(Drag(PlayPile(), &Waste()));
    EXPECT_EQ(PlayPile().Pile.GetCardCount(), 1);
    // 8 + 5 = 13, so the Eight and the pyramid's Five go.
    ASSERT_TRUE(Drag(Waste(), &P(28)));
    EXPECT_EQ(Discard().Pile.GetCardCount(), 2);
    EXPECT_EQ(host.Count(Sound::AutoplayAsync), 1) << "the partner was a pyramid card";
    // The Nine onto the Four, now on top of the waste.
    ASSERT_TRUE(Drag(PlayPile(), &Waste()));
    EXPECT_EQ(Discard().Pile.GetCardCount(), 4);
    EXPECT_EQ(host.Count(Sound::Autoplay), 1) << "the partner was the waste card";
    EXPECT_TRUE(Waste().Pile.IsEmpty() && PlayPile().Pile.IsEmpty());

    // A waste card onto the one beneath it.
    Put(Waste(), "10H 3H");
    const std::vector<CardRef> pair = Waste().Pile.Cards;
    ASSERT_TRUE(Drag(Waste(), &Waste()));
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    // The discard pile held 4 cards, so the dragged 3H lands at index 4 and its partner 10H on
    // top.
    EXPECT_EQ(Discard().Pile.Top(), pair[0]) << "the dragged card first, then its partner";
    EXPECT_EQ(Discard().Pile.CardAt(4), pair[1]);
    // Undo puts both back in their first order.
    game->Undo();
    EXPECT_EQ(Waste().Pile.Cards, pair);
}

TEST_F(PyramidTest, ThreePassesThroughTheStockAndTheLabelFollows) {
    const std::vector<CardRef> stock = Stock().Pile.Cards;
    game->TurnStock();
    // The turned card is the stock's top, now face up, and the hint drops to 23.
    EXPECT_EQ(PlayPile().Pile.Top(), stock.back());
    EXPECT_TRUE(PlayPile().Pile.Top()->FaceUp);
    EXPECT_EQ(Stock().Hint, "23");
    EXPECT_EQ(host.Count(Sound::Stock), 1);
    EXPECT_EQ(game->MoveCount(), 1);
    game->KeyPress(' ');
    game->MouseDown(P(3), MouseButton::Middle, {}, 2, 2);
    game->MouseDown(Discard(), MouseButton::Middle, {}, 2, 2);
    game->TableMouseDown(MouseButton::Middle);
    table::Press(*game, Stock());
    game->Click(Stock());
    EXPECT_EQ(game->MoveCount(), 6)
        << "space, the middle button anywhere and a stock click each turn";
    // After six turns the waste's top is the fifth card turned.
    EXPECT_EQ(Waste().Pile.Top(), stock[stock.size() - 5]);

    // Six plus 18 turns empty the stock, yet passes remain, so the stock still shows recycle.
    TurnStock(18);
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_FALSE(Stock().ShowHint);
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    EXPECT_EQ(host.label, "First Pass");
    // A turn on the empty stock starts pass two: the cards return face down in the same order and
    // the first is turned again, with a sound but no move counted.
    game->TurnStock();
    EXPECT_EQ(host.label, "Second Pass");
    EXPECT_EQ(game->Pass(), 2);
    EXPECT_EQ(game->MoveCount(), 24) << "a new pass is not a move";
    EXPECT_EQ(host.Count(Sound::Stock), 25);
    EXPECT_TRUE(Waste().Pile.IsEmpty());
    EXPECT_EQ(PlayPile().Pile.Top(), stock.back())
        << "the second pass turns the cards in the same order";
    EXPECT_EQ(Stock().Pile.Cards, std::vector<CardRef>(stock.begin(), stock.end() - 1));
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(Stock().Hint, "23");

    // The 24th turn of pass two starts pass three; 23 more empty the stock for good.
    TurnStock(24);
    EXPECT_EQ(host.label, "Third Pass");
    TurnStock(23);
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_EQ(Stock().State, FS_BLANK) << "no pass is left";
    const int moves = game->MoveCount();
    const int records = game->History().RecordCount();
    const std::size_t sounds = host.sounds.size();
    // With no pass left, a turn moves only the play card to the waste. This leaves one record, but
    // no move is counted and no sound plays.
    game->TurnStock();
    EXPECT_TRUE(PlayPile().Pile.IsEmpty());
    EXPECT_EQ(Waste().Pile.GetCardCount(), 24);
    EXPECT_EQ(game->History().RecordCount(), records + 1) << "the play card's move to the waste";
    const std::vector<GameMove> listed = game->LegalMoves();
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const GameMove& m) {
        return m.kind == GameMove::Kind::Click;
    })) << "nothing left to turn";
    // Now nothing is left, and a turn does nothing at all.
    game->TurnStock();
    EXPECT_EQ(game->History().RecordCount(), records + 1);
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_EQ(host.sounds.size(), sounds) << "no sound when nothing is turned";
}

// Each kind of action, done and undone: the table, the move count, the pass and the
// free cards are as before, and the undo sounds once.
TEST_F(PyramidTest, OneUndoTakesBackOneWholeAction) {
    // setUp and act are captureless lambdas, which convert to these function pointers.
    struct Case {
        const char* name;
        void (*setUp)(PyramidTest&);
        void (*act)(PyramidTest&);
        int movesCounted;
    };
    const Case cases[] = {
        {"a stock turn", [](PyramidTest& t) { t.TurnStock(2); },
         [](PyramidTest& t) { t.game->TurnStock(); }, 1},
        {"a new pass", [](PyramidTest& t) { t.TurnStock(24); },
         [](PyramidTest& t) { t.game->TurnStock(); }, 0},
        {"a last-pass click that moves only the play card", [](PyramidTest& t) { t.TurnStock(72); },
         [](PyramidTest& t) { t.game->TurnStock(); }, 0},
        {"a pyramid pair",
         [](PyramidTest& t) {
             Put(t.P(22), "QH");
             Put(t.P(23), "AC");
         },
         [](PyramidTest& t) { t.Drag(t.P(22), &t.P(23)); }, 1},
        {"a King by double-click", [](PyramidTest& t) { t.MakeKings({28}); },
         [](PyramidTest& t) { t.game->DoubleClick(t.P(28)); }, 1},
        {"a play card paired with a pyramid card",
         [](PyramidTest& t) {
             // The stock's 2C is turned first and pairs with the Jack, 11 + 2 = 13.
             Put(t.P(25), "JH");
             Put(t.Stock(), "3C 2C");
             t.game->TurnStock();
         },
         [](PyramidTest& t) { t.Drag(t.PlayPile(), &t.P(25)); }, 1},
    };
    for (const Case& c : cases) {
        Open();
        c.setUp(*this);
        const auto before = table::Snapshot(*game);
        const std::vector<bool> free = Availability();
        const int moves = game->MoveCount();
        const int pass = game->Pass();
        const std::string label = host.label;
        const _PileBitmap stockState = Stock().State;
        c.act(*this);
        // The act must change the table, or the undo would prove nothing.
        ASSERT_NE(table::Snapshot(*game), before) << c.name;
        ASSERT_EQ(game->MoveCount(), moves + c.movesCounted) << c.name;
        const int undoSounds = host.Count(Sound::Undo);
        game->RunCommand(Command::Undo);
        EXPECT_EQ(table::Snapshot(*game), before) << c.name;
        EXPECT_EQ(game->MoveCount(), moves) << c.name;
        EXPECT_EQ(game->Pass(), pass) << c.name;
        EXPECT_EQ(host.label, label) << c.name;
        EXPECT_EQ(Availability(), free) << c.name;
        // No case removes a pyramid card for good, so all 28 show again.
        for (int n = 1; n <= 28; ++n) EXPECT_TRUE(P(n).Visible) << c.name << " view " << n;
        EXPECT_EQ(host.Count(Sound::Undo), undoSounds + 1) << c.name;
        // After undo, the hint shows the count exactly while the stock holds cards.
        EXPECT_EQ(Stock().ShowHint, !Stock().Pile.IsEmpty()) << c.name;
        if (Stock().ShowHint) {
            EXPECT_EQ(Stock().Hint, std::to_string(Stock().Pile.GetCardCount())) << c.name;
        }
        EXPECT_EQ(Stock().State, stockState) << c.name;
    }
}

TEST_F(PyramidTest, UndoAfterAPairCoversTheCardsItHadFreed) {
    Put(P(22), "QH");
    Put(P(23), "AC");
    ASSERT_TRUE(Drag(P(22), &P(23)));
    ASSERT_TRUE(P(16).AllowDrag);
    game->Undo();
    // Undo covers view 16 again under the returned pair.
    EXPECT_FALSE(P(16).AllowDrag);
    EXPECT_TRUE(P(22).AllowDrag && P(23).AllowDrag);
    EXPECT_EQ(P(22).Pile.Top()->Value, CV_QUEEN);
    EXPECT_EQ(host.caption, "Pyramid");
    // Undo is greyed again once the only record is undone.
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
}

// A table where every card has its partner: in the pyramid a King or pairs in each
// row, in the stock pairs turned one after the other.
void LayWinnableTable(PyramidGame& game) {
    for (const auto& view : game.Views()) view->Pile.Empty(true);
    std::vector<CardRef> pyramidPairs, stockPairs;
    for (int value = CV_ACE; value <= CV_SIX; ++value)
        for (int suit = 0; suit < SUIT_COUNT; ++suit) {
            // Suits below 2 feed the pyramid and the others the stock, each card followed at once
            // by its partner: 6 values × 2 suits × 2 gives 24 cards for each side.
            auto& pairs = suit < 2 ? pyramidPairs : stockPairs;
            pairs.push_back(Card(suit, value));
            pairs.push_back(Card(suit, CV_QUEEN - value));
        }
    std::size_t next = 0;
    for (int n = 1; n <= 28; ++n) {
        // Views 1, 4, 11 and 22 start the rows of 1, 3, 5 and 7 cards; a King there leaves an even
        // count of cards, which pair within the row.
        const bool king = n == 1 || n == 4 || n == 11 || n == 22;
        game.PyramidView(n).Pile.AddCard(king ? Card(n % SUIT_COUNT, CV_KING)
                                              : pyramidPairs[next++]);
    }
    // Laid in reverse and face down, so the first pair listed is turned first, one card right
    // after its partner.
    for (auto it = stockPairs.rbegin(); it != stockPairs.rend(); ++it) {
        (*it)->FaceUp = false;
        game.StockView().Pile.AddCard(*it);
    }
}

// Played from the listed moves alone, a removal whenever one is listed.
// A card goes only beside a free partner, and the cards under it stay covered while it
// stays: a card whose every partner left lies under it can never go.
TEST_F(PyramidTest, APositionIsLostWhenACardLiesOverEveryPartnerLeft) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> pyramid;
        const char* stock;
        const char* waste;
        bool lost;
    } cases[] = {
        {"a Six over the only Seven", {{21, "7C"}, {28, "6H"}}, "", "", true},
        {"a Six over the apex's Seven", {{1, "7C"}, {28, "6H"}}, "", "", true},
        {"a Six beside the Seven", {{27, "7C"}, {28, "6H"}}, "", "", false},
        {"a Six over a Seven, another Seven in the stock", {{21, "7C"}, {28, "6H"}}, "7D", "", false},
        {"a Six over a Seven, another Seven on the waste", {{21, "7C"}, {28, "6H"}}, "", "7D", false},
        {"a Seven over its only Six", {{6, "6H"}, {28, "7C"}}, "", "", true},
        {"a King alone", {{21, "KC"}, {28, "KH"}}, "", "", false},
        {"a Six and a Seven it does not overlap", {{19, "7C"}, {28, "6H"}}, "", "", false},
        {"five Sixes over the apex's Seven, more than a deck holds",
         {{1, "7C"}, {22, "6H"}, {23, "6D"}, {24, "6S"}, {25, "6C"}, {26, "6H"}}, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table::ClearTable(*game);
        for (const auto& [n, card] : c.pyramid) Put(P(n), card);
        // Stock cards are laid face down, as the deal leaves them.
        Lay(Stock(), c.stock, kFaceDown);
        Lay(Waste(), c.waste);
        EXPECT_EQ(game->CannotBeWon(), c.lost);
    }
}

TEST_F(PyramidTest, AGamePlayedToItsWinShowsFiftyTwoAndRecordsItOnce) {
    LayWinnableTable(*game);
    for (int step = 0; step < 200 && !game->Won(); ++step) {
        const std::vector<GameMove> listed = game->LegalMoves();
        ASSERT_FALSE(listed.empty()) << "stuck at step " << step;
        const auto drag = std::find_if(listed.begin(), listed.end(), [](const GameMove& m) {
            return m.kind == GameMove::Kind::Drag;
        });
        // Drags are preferred over clicks, so a pair or King goes before the stock turns.
        PlayMove(*game, drag != listed.end() ? *drag : listed.front());
        // PlayMove's ASSERTs end only PlayMove, so the test stops here.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(game->Won());
    // A score of 52 means every card was discarded.
    EXPECT_EQ(host.caption, "Pyramid   Score: 52");
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(Stock().State, FS_BLANK);
    EXPECT_EQ(game->Pass(), 3);
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);

    // Nothing more is recorded or asked; a New Game deals at once.
    game->DoubleClick(PlayPile());
    game->TurnStock();
    EXPECT_TRUE(game->LegalMoves().empty());
    EXPECT_TRUE(game->CloseQuery());
    game->RunCommand(Command::NewGame);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.winWindows, 1);
    // A New Game after a win is not counted as another attempt.
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(host.label, "First Pass");
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    for (int n = 1; n <= 28; ++n) EXPECT_TRUE(P(n).Visible && P(n).Pile.GetCardCount() == 1) << n;
}

// --- random play over the listed moves ---

// Beside the registry's row: longer rounds. Every card once; a pyramid view shows
// exactly while it holds its card, and that card is free exactly when the two
// overlapping it are gone; the stock face down, the rest face up; the pass and its label
// agree, and the score counts the discards. Undoing everything returns the first pass.
void ExpectPyramidStep(const StepSeen& seen) {
    // A reference cast throws if the game is not Pyramid.
    const auto& game = dynamic_cast<const PyramidGame&>(seen.game);
    for (int n = 1; n <= 28; ++n) {
        const TCardPileView& view = game.PyramidView(n);
        ASSERT_LE(view.Pile.GetCardCount(), 1) << n;
        ASSERT_EQ(view.Visible, !view.Pile.IsEmpty()) << n;
        if (view.Pile.IsEmpty()) continue;
        ASSERT_TRUE(view.Pile.Top()->FaceUp) << n;
        bool covered = false;
        // A view is free exactly when every view CoveringViews lists for it is empty.
        for (int k : PyramidGame::CoveringViews(n)) covered |= !game.PyramidView(k).Pile.IsEmpty();
        ASSERT_EQ(view.AllowDrag, !covered) << n;
    }
    for (const CardRef& card : game.StockView().Pile.Cards) ASSERT_FALSE(card->FaceUp);
    for (const TCardPileView* view : {&game.PlayView(), &game.WasteView(), &game.DiscardView()})
        for (const CardRef& card : view->Pile.Cards) ASSERT_TRUE(card->FaceUp) << view->Name;
    ASSERT_LE(game.PlayView().Pile.GetCardCount(), 1);
    ASSERT_GE(game.Pass(), 1);
    ASSERT_LE(game.Pass(), 3);
    ASSERT_EQ(seen.host.label, kPassLabels[game.Pass() - 1]);
    // The score equals the number of discarded cards.
    ASSERT_EQ(game.Score(), game.DiscardView().Pile.GetCardCount());
}

void ExpectFirstPass(SolitaireGame& game) {
    // After everything is undone, the game is back in the first pass.
    EXPECT_EQ(dynamic_cast<PyramidGame&>(game).Pass(), 1);
}

// Pairs and Kings are played, not only the stock: some six discards a round.
INSTANTIATE_TEST_SUITE_P(Pyramid, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "PassesAndDiscards",
                             .game = "Pyramid",
                             .rounds = 8,
                             .steps = 400,
                             .dealSeedBase = 5,
                             .playSeed = 0,
                             .undoReturnsTheCount = true,
                             .options = {},
                             .afterStep = ExpectPyramidStep,
                             .afterUndoingAll = ExpectFirstPass,
                             .scoreRisesPerRound = 6,
                         }),
                         RandomPlayCaseName);

}  // namespace
