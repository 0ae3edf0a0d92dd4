#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/shuffle.h"
#include "games/castle.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/random_play_case.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

TCardPileView& Nth(const std::vector<TCardPileView*>& group, int n) { return *group.at(static_cast<std::size_t>(n - 1)); }

using table::ClearTable;

// Foundation n is built in suit suits[n − 1] from the Ace up to tops[n − 1].
void BuildCastleFoundations(CastleGame& game, const std::vector<int>& suits, const std::vector<int>& tops) {
    for (std::size_t n = 0; n < suits.size(); ++n)
        for (int value = CV_ACE; value <= tops[n]; ++value)
            Lay(*game.Foundations()[n], {{suits[n], value}});
}

// The table keeps all 52 cards exactly once, face up; each foundation runs from its Ace
// up in one suit; the deck view stays empty.
void ExpectSoundTable(const CastleGame& game) {
    std::set<const TCard*> seen;
    for (const auto& placed : table::Snapshot(game)) {
        seen.insert(placed.card);
        ASSERT_TRUE(placed.faceUp) << placed.view;
    }
    ASSERT_EQ(seen.size(), 52u);
    ASSERT_EQ(table::CardsOnTable(game), 52);
    ASSERT_TRUE(game.DeckView().Pile.IsEmpty());
    for (const TCardPileView* foundation : game.Foundations()) {
        ASSERT_FALSE(foundation->Pile.IsEmpty()) << foundation->Name;
        for (int i = 0; i < foundation->Pile.GetCardCount(); ++i) {
            ASSERT_EQ(foundation->Pile.CardAt(i)->Value, i) << foundation->Name;
            ASSERT_EQ(foundation->Pile.CardAt(i)->Suit, foundation->Pile.Bottom()->Suit) << foundation->Name;
        }
    }
}

// Moves that send nothing home: a lone King goes back and forth between the first
// empty rows, each time to the default destination.
void ShuttleKing(CastleGame& game, int count) {
    for (int i = 0; i < count; ++i) {
        TCardPileView* from = nullptr;
        for (TCardPileView* row : game.Rows())
            if (!from && !row->Pile.IsEmpty() && row->Pile.Top()->Value == CV_KING) from = row;
        ASSERT_NE(from, nullptr);
        const int before = game.MoveCount();
        ASSERT_TRUE(table::Drag(game, *from, PILE_TOP, {nullptr}));
        ASSERT_EQ(game.MoveCount(), before + 1);
    }
}

using MovePair = std::pair<std::string, std::string>;

std::set<MovePair> Listed(CastleGame& game) {
    std::set<MovePair> pairs;
    for (const GameMove& move : game.LegalMoves()) {
        EXPECT_EQ(move.kind, GameMove::Kind::Drag);
        EXPECT_EQ(move.cardCount, 1);
        pairs.insert({move.source->Name, move.destination->Name});
    }
    return pairs;
}

// Every row's top card is carried over every view in turn: the view takes it exactly
// when the move was listed, and a listed move lands there and is taken back.
void ExpectListedMovesAreExactlyTheDropsThatLand(CastleGame& game) {
    const std::set<MovePair> listed = Listed(game);
    const auto before = table::Snapshot(game);
    for (TCardPileView* source : game.Rows()) {
        if (source->Pile.IsEmpty()) continue;
        for (const auto& target : game.Views()) {
            const bool isListed = listed.count({source->Name, target->Name}) > 0;
            const CardRef card = source->Pile.Top();
            table::Press(game, *source);
            ASSERT_TRUE(game.StartDrag(*source));
            game.DragOver(target.get());
            EXPECT_EQ(source->Destination == target.get(), isListed) << source->Name << " to " << target->Name;
            const bool moves = source->Destination != nullptr;
            game.Drop();
            if (isListed) {
                EXPECT_EQ(target->Pile.Top(), card) << source->Name << " to " << target->Name;
            }
            if (moves) game.Undo();
            ASSERT_EQ(table::Snapshot(game), before);
        }
    }
}

class CastleTest : public ::testing::Test {
protected:
    CastleTest() { Open(); }

    void Open(const GameLayout& layout = CastleLargeLayout(), std::uint32_t seed = 4711) {
        host.nextDealSeed = seed;
        game = std::make_unique<CastleGame>(layout, host, settings.File());
        game->Create();
    }

    TCardPileView& Row(int n) { return Nth(game->Rows(), n); }
    TCardPileView& Foundation(int n) { return Nth(game->Foundations(), n); }
    TProfile Section() const { return TProfile("Castle", settings.File()); }

    // Every foundation holds its Ace only; rows are laid by the test.
    void HandBuilt() {
        ClearTable(*game);
        BuildCastleFoundations(*game, {CS_SPADES, CS_HEARTS, CS_CLUBS, CS_DIAMONDS}, {CV_ACE, CV_ACE, CV_ACE, CV_ACE});
    }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<CastleGame> game;
};

TEST_F(CastleTest, TheDealPutsTheAcesUpInDeckOrderAndSixCardsInEveryRow) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 52);
    std::vector<CardRef> aces;
    std::vector<CardRef> fromTheTop;
    for (const CardRef& card : deck.Cards)
        if (card->Value == CV_ACE) aces.push_back(card);
    for (auto card = deck.Cards.rbegin(); card != deck.Cards.rend(); ++card)
        if ((*card)->Value != CV_ACE) fromTheTop.push_back(*card);

    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(Foundation(n).Pile.GetCardCount(), 1);
        EXPECT_EQ(Foundation(n).Pile.Top(), aces[static_cast<std::size_t>(n - 1)])
            << "the Ace nearest the deck's bottom goes to foundation 1";
    }
    // Sweeps across the rows from the deck's top, stepping over the Aces.
    for (int n = 1; n <= 8; ++n) {
        ASSERT_EQ(Row(n).Pile.GetCardCount(), 6) << "row " << n;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(Row(n).Pile.CardAt(k), fromTheTop[static_cast<std::size_t>(k * 8 + n - 1)]);
            EXPECT_TRUE(Row(n).Pile.CardAt(k)->FaceUp);
        }
    }
    EXPECT_TRUE(game->DeckView().Pile.IsEmpty());
    EXPECT_EQ(host.captions, (std::vector<std::string>{"Beleaguered Castle", "Beleaguered Castle"}));
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(game->MoveCount(), 0);

    // The Aces count from the first move on, even a send home that finds no place.
    TCardPileView* stuck = nullptr;
    for (TCardPileView* row : game->Rows())
        if (!stuck && row->Pile.Top()->Value != CV_TWO) stuck = row;
    ASSERT_NE(stuck, nullptr);
    game->DoubleClick(*stuck);
    EXPECT_EQ(host.caption, "Beleaguered Castle   Score: 4");
    EXPECT_EQ(game->MoveCount(), 0);
}

TEST_F(CastleTest, AnimatedDealsSoundEachAceAndEachSweepAndRestartReplaysTheDeal) {
    const auto dealt = table::Snapshot(*game);
    HandBuilt();
    Lay(Row(1), "KS");
    ShuttleKing(*game, 6);
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of Beleaguered Castle?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt) << "the same rows and the same Aces in the same order";
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_EQ(host.Count(Sound::Shuffle), 0);
    EXPECT_FALSE(Section().ReadInteger("GamesAttempted").has_value()) << "a restarted game is not recorded";

    host.animation = true;
    host.sounds.clear();
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    EXPECT_EQ(host.Count(Sound::Deal), 4 + 6);
    EXPECT_NE(table::Snapshot(*game), dealt);
    ExpectSoundTable(*game);
}

TEST_F(CastleTest, OnlyTheTopCardOfARowLifts) {
    for (int index = 0; index < 6; ++index) {
        table::Press(*game, Row(3), index);
        EXPECT_EQ(Row(3).DragPermitted, index == 5) << "card " << index;
    }
    table::Press(*game, Row(3), 2);
    EXPECT_FALSE(game->StartDrag(Row(3)));
    EXPECT_EQ(Row(3).Pile.GetCardCount(), 6);
    table::Press(*game, Foundation(1));
    EXPECT_FALSE(game->StartDrag(Foundation(1))) << "foundation cards never lift";
    table::Press(*game, Row(3));
    ASSERT_TRUE(game->StartDrag(Row(3)));
    EXPECT_EQ(Row(3).DragPile.GetCardCount(), 1);
    game->Drop();
}

TEST_F(CastleTest, DropTestsOfRowsAndFoundations) {
    struct Case {
        const char* name;
        std::pair<int, int> moving;
        bool toFoundation;  // else to row 2
        SuitsAndRanks targetHolds;
        bool accepted;
    };
    const Case cases[] = {
        {"a red Nine on a red Ten", {CS_HEARTS, CV_NINE}, false, {{CS_DIAMONDS, CV_TEN}}, true},
        {"a red Nine on a black Ten", {CS_HEARTS, CV_NINE}, false, {{CS_SPADES, CV_TEN}}, true},
        {"a Nine on the Ten of its suit", {CS_HEARTS, CV_NINE}, false, {{CS_HEARTS, CV_TEN}}, true},
        {"a Nine on a Jack", {CS_HEARTS, CV_NINE}, false, {{CS_HEARTS, CV_JACK}}, false},
        {"a Nine on an Eight", {CS_HEARTS, CV_NINE}, false, {{CS_CLUBS, CV_EIGHT}}, false},
        {"a Nine on a Nine", {CS_HEARTS, CV_NINE}, false, {{CS_CLUBS, CV_NINE}}, false},
        {"a King into an empty row", {CS_CLUBS, CV_KING}, false, {}, true},
        {"a Two into an empty row", {CS_CLUBS, CV_TWO}, false, {}, true},
        {"the next card of the suit", {CS_CLUBS, CV_FOUR}, true, {{CS_CLUBS, CV_THREE}}, true},
        {"the next rank of another suit", {CS_SPADES, CV_FOUR}, true, {{CS_CLUBS, CV_THREE}}, false},
        {"two ranks up", {CS_CLUBS, CV_FIVE}, true, {{CS_CLUBS, CV_THREE}}, false},
        {"a card below the top", {CS_CLUBS, CV_TWO}, true, {{CS_CLUBS, CV_THREE}}, false},
        {"an Ace to an empty foundation", {CS_CLUBS, CV_ACE}, true, {}, false},
        {"a Two to an empty foundation", {CS_CLUBS, CV_TWO}, true, {}, false},
    };
    for (const Case& c : cases) {
        ClearTable(*game);
        // Every other row holds an Ace, so no default destination catches a refused drop.
        for (int n = 3; n <= 8; ++n) Lay(Row(n), "AD");
        Lay(Row(2), "AD");
        TCardPileView& target = c.toFoundation ? Foundation(3) : Row(2);
        target.Pile.Empty(true);
        for (auto [suit, value] : c.targetHolds)
            for (int v = c.toFoundation ? CV_ACE : value; v <= value; ++v) Lay(target, {{suit, v}});
        Lay(Row(1), {c.moving});
        const CardRef moving = Row(1).Pile.Top();
        ASSERT_TRUE(table::Drag(*game, Row(1), PILE_TOP, target)) << c.name;
        EXPECT_EQ(Row(1).Pile.IsEmpty(), c.accepted) << c.name;
        EXPECT_EQ(target.Pile.Top() == moving, c.accepted) << c.name;
    }

    // Dropped back on its own row, the card stays and nothing counts.
    HandBuilt();
    for (int n = 2; n <= 8; ++n) Lay(Row(n), "2H");
    Lay(Row(1), "10S 9H");
    const int moves = game->MoveCount();
    ASSERT_TRUE(table::Drag(*game, Row(1), PILE_TOP, Row(1)));
    EXPECT_EQ(Row(1).Pile.GetCardCount(), 2);
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_EQ(game->History().RecordCount(), moves);
}

TEST_F(CastleTest, TheDestinationIsTheLastAcceptingPileElseARowWithCardsBeforeAnEmptyOneBeforeAFoundation) {
    HandBuilt();
    Lay(Row(1), "6C");
    Lay(Row(3), "JD 2H");
    Lay(Row(5), "7S");
    Lay(Row(6), "7H");
    Lay(Row(7), "5C");
    Lay(Row(8), "QD");

    // Passed over the Seven of Hearts, then a refusing row, released over the table.
    ASSERT_TRUE(table::Drag(*game, Row(1), PILE_TOP, {&Row(6), &Row(8), nullptr}));
    EXPECT_EQ(Row(6).Pile.Top()->Value, CV_SIX);

    // Released at once: the first row with cards that takes it, not the empty row 1.
    ASSERT_TRUE(table::Drag(*game, Row(7), PILE_TOP, {nullptr}));
    EXPECT_EQ(Row(6).Pile.Top()->Value, CV_FIVE);

    // No row with cards takes the Queen: the first empty row does.
    ASSERT_TRUE(table::Drag(*game, Row(8), PILE_TOP, {nullptr}));
    EXPECT_EQ(Row(1).Pile.Top()->Value, CV_QUEEN);

    // The Two of Hearts fits its foundation, yet the empty row 2 comes first; once no
    // row is empty the foundation takes it.
    ASSERT_TRUE(table::Drag(*game, Row(3), PILE_TOP, {nullptr}));
    EXPECT_EQ(Row(2).Pile.Top()->Value, CV_TWO);
    for (int n : {4, 7, 8}) Lay(Row(n), "KC");
    ASSERT_TRUE(table::Drag(*game, Row(2), PILE_TOP, {nullptr}));
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 2);
    EXPECT_EQ(game->MoveCount(), 5);

    // Nothing takes the Seven of Spades: it goes back, uncounted and unrecorded.
    Lay(Row(2), "KC");
    ASSERT_TRUE(table::Drag(*game, Row(5), PILE_TOP, {nullptr, &Row(3)}));
    EXPECT_EQ(Row(5).Pile.Top()->Value, CV_SEVEN);
    EXPECT_EQ(game->MoveCount(), 5);
    EXPECT_EQ(game->History().RecordCount(), 5);
    EXPECT_TRUE(host.sounds.empty()) << "drags are silent, even to a foundation";
}

TEST_F(CastleTest, SendHomeFindsTheFoundationOfTheSuitWhereverItStands) {
    HandBuilt();
    Lay(Foundation(2), "2H");
    Lay(Row(1), "3H");  // Hearts are on foundation 2, not beside row 1
    Lay(Row(2), "2C");
    Lay(Row(3), "2D");
    Lay(Row(4), "2S");
    Lay(Row(6), "5S");

    struct Case {
        const char* how;
        int row;
        int foundation;
    };
    const Case cases[] = {{"double-click", 1, 2}, {"shift", 2, 3}, {"ctrl", 3, 4}, {"middle button", 4, 1}};
    for (const Case& c : cases) {
        const std::string how = c.how;
        const CardRef card = Row(c.row).Pile.Top();
        if (how == "double-click") game->DoubleClick(Row(c.row));
        if (how == "shift") table::Press(*game, Row(c.row), PILE_TOP, Modifiers{true, false});
        if (how == "ctrl") table::Press(*game, Row(c.row), PILE_TOP, Modifiers{false, true});
        if (how == "middle button") game->MouseDown(Row(c.row), MouseButton::Middle, {}, 2, 2);
        EXPECT_FALSE(game->StartDrag(Row(c.row))) << how << " starts no drag";
        EXPECT_TRUE(Row(c.row).Pile.IsEmpty()) << how;
        EXPECT_EQ(Foundation(c.foundation).Pile.Top(), card) << how;
    }
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(host.Count(Sound::Autoplay), 4);
    EXPECT_EQ(game->History().RecordCount(), 4);

    // A card that fits nowhere stays and counts nothing, but the caption catches up.
    game->Undo();
    host.caption.clear();
    game->DoubleClick(Row(6));
    EXPECT_EQ(Row(6).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 3);
    EXPECT_EQ(host.caption, "Beleaguered Castle   Score: 8");
    // An empty row has nothing to send, and the after-move step does not run.
    host.caption.clear();
    game->DoubleClick(Row(5));
    EXPECT_EQ(host.caption, "");
    // Foundations are not sent from.
    game->DoubleClick(Foundation(2));
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 3);
}

TEST_F(CastleTest, AutoplaySendsUpEveryCardThatFitsEachAsItsOwnUndo) {
    game->RunCommand(Command::Autoplay);
    EXPECT_TRUE(game->MenuItem(Command::Autoplay)->Checked);
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), true);
    HandBuilt();
    Lay(Row(1), "2H 9C");
    Lay(Row(2), "3S 3H");
    Lay(Row(7), "10S");
    Lay(Row(8), "4C 2S");  // fits already, left until a move

    // Moving the Nine away exposes the Two of Hearts: it goes up, the Three of Hearts
    // follows, then the Two and Three of Spades.
    ASSERT_TRUE(table::Drag(*game, Row(1), PILE_TOP, Row(7)));
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 3);
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 3);
    EXPECT_EQ(game->Score(), 8);
    EXPECT_EQ(game->MoveCount(), 5);
    EXPECT_EQ(game->History().RecordCount(), 5);
    EXPECT_EQ(host.Count(Sound::Autoplay), 4);

    game->RunCommand(Command::Undo);
    EXPECT_EQ(Row(2).Pile.Top()->Suit, CS_SPADES) << "the Three of Spades is back";
    EXPECT_EQ(game->Score(), 7) << "and stays back: no autoplay follows an undo";
    EXPECT_EQ(host.caption, "Beleaguered Castle   Score: 7");
    EXPECT_EQ(host.Count(Sound::Undo), 1);
    for (int i = 0; i < 4; ++i) game->Undo();
    EXPECT_EQ(Row(1).Pile.Top()->Value, CV_NINE);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);

    // Switched off, the next move sends nothing; a later window reads the switch back.
    game->ToggleAutoplay();
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), false);
    ASSERT_TRUE(table::Drag(*game, Row(1), PILE_TOP, Row(7)));
    EXPECT_EQ(game->Score(), 4);
    game->ToggleAutoplay();
    Open();
    EXPECT_TRUE(game->AutoplayOn());
    EXPECT_TRUE(game->MenuItem(Command::Autoplay)->Checked);
    EXPECT_EQ(game->Score(), 0) << "no autoplay after a deal";
    for (TCardPileView* row : game->Rows()) EXPECT_EQ(row->Pile.GetCardCount(), 6);
}

// Three Queens and four Kings left: a drag, then each kind of send home.
TEST_F(CastleTest, AScriptedWinIsRecordedOnceAndAsksNothingAfterwards) {
    ClearTable(*game);
    BuildCastleFoundations(*game, {CS_DIAMONDS, CS_CLUBS, CS_SPADES, CS_HEARTS}, {CV_QUEEN, CV_QUEEN, CV_JACK, CV_QUEEN});
    Lay(Row(1), "KC");
    Lay(Row(2), "KS QS");
    Lay(Row(5), "KD");
    Lay(Row(8), "KH");

    ASSERT_TRUE(table::Drag(*game, Row(2), PILE_TOP, Foundation(3)));
    game->DoubleClick(Row(2));
    table::Press(*game, Row(1), PILE_TOP, Modifiers{true, false});
    table::Press(*game, Row(5), PILE_TOP, Modifiers{false, true});
    EXPECT_FALSE(game->Won());
    EXPECT_TRUE(host.statisticsShown == 0 && host.winWindows == 0);
    host.winAnswer = WIN_STATISTICS;
    game->MouseDown(Row(8), MouseButton::Middle, {}, 2, 2);

    EXPECT_TRUE(game->Won());
    EXPECT_EQ(game->Score(), 52);
    EXPECT_EQ(host.caption, "Beleaguered Castle   Score: 52");
    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(host.statisticsShown, 1) << "the win window's second answer shows the statistics";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1) << "five moves: the win counts";
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
    EXPECT_EQ(game->LegalMoves().size(), 0u);

    EXPECT_TRUE(game->CloseQuery());
    game->RunCommand(Command::Restart);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
}

// The last King goes up by autoplay in the middle of a pass; the win window deals
// anew, and the rest of that pass must leave the new deal alone, even where a Two
// lies on top of a row with its Ace already home.
TEST_F(CastleTest, AWinDuringAutoplayLeavesTheNewDealAsDealt) {
    std::uint32_t twoOnTop = 0;
    for (std::uint32_t seed = 1; twoOnTop == 0; ++seed) {
        host.nextDealSeed = seed;
        FakeHost trialHost;
        CastleGame trial(CastleLargeLayout(), trialHost, settings.File());
        trial.Create();
        for (TCardPileView* row : trial.Rows())
            if (row != trial.Rows().front() && row->Pile.Top()->Value == CV_TWO) twoOnTop = seed;
    }
    game->ToggleAutoplay();
    ClearTable(*game);
    BuildCastleFoundations(*game, {CS_SPADES, CS_HEARTS, CS_CLUBS, CS_DIAMONDS}, {CV_QUEEN, CV_JACK, CV_QUEEN, CV_QUEEN});
    Lay(Row(1), "KC QH");
    Lay(Row(2), "KH");
    Lay(Row(3), "KD");
    Lay(Row(4), "KS");
    host.winAnswer = WIN_NEW_GAME;
    host.nextDealSeed = twoOnTop;
    game->DoubleClick(Row(1));

    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
    EXPECT_FALSE(game->Won());
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_TRUE(game->History().IsEmpty());
    EXPECT_EQ(host.caption, "Beleaguered Castle");
    for (TCardPileView* row : game->Rows()) EXPECT_EQ(row->Pile.GetCardCount(), 6) << row->Name;
    ExpectSoundTable(*game);
}

TEST_F(CastleTest, LegalMovesListEveryDropThatLandsAndNoOther) {
    HandBuilt();
    Lay(Foundation(4), "2D");
    Lay(Row(1), "5C 9H");
    Lay(Row(2), "10S");
    Lay(Row(3), "3D");
    Lay(Row(5), "10D 2C");
    Lay(Row(6), "8C");
    Lay(Row(7), "KH");
    Lay(Row(8), "QS");
    const std::string r = "TableauPileView";
    const std::string f = "FoundationPileView";
    EXPECT_EQ(Listed(*game), (std::set<MovePair>{
                                 {r + "1", r + "2"}, {r + "1", r + "4"},
                                 {r + "2", r + "4"},
                                 {r + "3", r + "4"}, {r + "3", f + "4"},
                                 {r + "5", r + "3"}, {r + "5", r + "4"}, {r + "5", f + "3"},
                                 {r + "6", r + "1"}, {r + "6", r + "4"},
                                 {r + "7", r + "4"},
                                 {r + "8", r + "4"}, {r + "8", r + "7"},
                             }));
    ExpectListedMovesAreExactlyTheDropsThatLand(*game);
    EXPECT_EQ(game->MoveCount(), 0);
    game->NewGame();
    ExpectListedMovesAreExactlyTheDropsThatLand(*game);
}

// Beside the registry's row: longer rounds with presses and double-clicks anywhere, and
// every listed move recorded as listed: its source, its destination and its card.
void ExpectCastleStep(const StepSeen& seen) {
    const auto& game = dynamic_cast<const CastleGame&>(seen.game);
    ExpectSoundTable(game);
    if (seen.played.kind != PlayedStep::Kind::Listed) return;
    const TCardUndo& history = game.History();
    const int record = seen.played.recordsBefore;
    ASSERT_GT(history.RecordCount(), record);
    const auto index = static_cast<std::size_t>(record);
    EXPECT_EQ(history.Sources[index], seen.played.move.source);
    EXPECT_EQ(history.Targets[index], seen.played.move.destination);
    EXPECT_EQ(history.Piles[index]->Top(), seen.played.lowestMoved);
}

INSTANTIATE_TEST_SUITE_P(Castle, RandomPlayTest,
                         ::testing::Values(RandomPlayCase{
                             .name = "RecordsAsListedWithPokes",
                             .game = "Beleaguered Castle",
                             .rounds = 24,
                             .steps = 300,
                             .dealSeedBase = 5,
                             .playSeed = 23,
                             .pokes = true,
                             .undoReturnsTheCount = true,
                             .options = {AutoplayIn([](int round) { return round % 3 == 0; })},
                             .afterStep = ExpectCastleStep,
                         }),
                         RandomPlayCaseName);

TEST_F(CastleTest, BothTablesAreOfOneFixedSizeAndTheRowsDoNotStretch) {
    for (const GameLayout* layout : {&CastleLargeLayout(), &CastleSmallLayout()}) {
        Open(*layout);
        EXPECT_EQ(layout->sizing, WindowSizing::Fixed);
        const int height = Row(1).Height;
        game->Resize(900);
        EXPECT_EQ(Row(1).Height, height);
        EXPECT_GT(Row(5).XOffset, 0.0f) << "the rows fan to the right";
        EXPECT_EQ(Row(5).YOffset, 0.0f);
    }
    EXPECT_EQ(CastleLargeLayout().placementSection, "Castle");
    EXPECT_EQ(CastleSmallLayout().placementSection, "sCastle");
}

}  // namespace
