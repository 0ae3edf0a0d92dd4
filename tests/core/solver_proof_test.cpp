// The solver's verdicts on small positions, set beside a search that shares none of its
// shortcuts: every position reached by the game's listed moves is tried, with no table
// kept between searches, no piles taken as interchangeable, no move taken as forced and
// no position taken as lost before its lines end. Golf's are whole seeded deals, each
// position known by its piles' sizes and the waste's top card. Beleaguered Castle's,
// Sea Towers', FreeCell's and Klondike's are endgames of a few cards dealt at random:
// their moves can be taken back (Klondike's stock comes round again), so lines loop
// back to positions still being searched, where a position wrongly marked dead would
// show as a lost verdict on a won endgame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "games/golf.h"
#include "games/registry.h"
#include "solver/play_move.h"
#include "solver/solver.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace std::chrono_literals;

// Past this many positions the plain search gives up, and the case is not counted.
constexpr std::size_t kPlainSearchPositions = 30'000;
const solver::Limits kSolverLimits{200'000, 60s};
// So few positions that the first searches of a solve are cut short and the later ones
// lean on what the earlier ones marked dead.
const solver::Limits kRestartingLimits{3'200, 60s};

// Every card of every view with its face, the views' flags and the numbers of the game
// that change its play (Klondike's count of passes through the stock does not, and
// would make every pass a position of its own): a position known by all its cards.
std::string Described(const SolitaireGame& game) {
    std::string text;
    for (const TablePosition::View& view : game.Position().views) {
        for (const TablePosition::Card& card : view.cards) {
            text += static_cast<char>('A' + card.suit * RANK_COUNT + card.value);
            text += card.faceUp ? '+' : '-';
        }
        text += '|' + std::to_string(view.state) + (view.allowDrag ? 'd' : '.') + (view.visible ? 'v' : '.') + ';';
    }
    for (int number : game.RuleState()) text += std::to_string(number) + ',';
    return text;
}

// Whether some line of listed moves wins from where the game stands; none when the
// positions outrun the limit. The game is left somewhere along the way.
std::optional<bool> PlainSearchWins(SolitaireGame& game) {
    std::set<std::string> seen{Described(game)};
    std::vector<TablePosition> waiting{game.Position()};
    while (!waiting.empty()) {
        const TablePosition position = std::move(waiting.back());
        waiting.pop_back();
        game.SetPosition(position);
        // Laying a position out again keeps the game's views, so its moves stay good.
        const std::vector<GameMove> moves = game.LegalMoves();
        for (const GameMove& move : moves) {
            game.SetPosition(position);
            if (!solver::PlayMove(game, move)) continue;
            if (game.Won()) return true;
            if (!seen.insert(Described(game)).second) continue;
            TablePosition next = game.Position();
            if (seen.size() > kPlainSearchPositions) return std::nullopt;
            waiting.push_back(std::move(next));
        }
    }
    return false;
}

// Golf's table is known by how many cards each column and the stock still hold and by
// the waste's top card, since cards leave a column or the stock only from the top.
std::uint64_t GolfPlace(const GolfGame& golf) {
    constexpr int kBitsPerCount = 5;
    std::uint64_t place = 0;
    for (const TCardPileView* column : golf.Columns())
        place = place << kBitsPerCount | static_cast<std::uint64_t>(column->Pile.GetCardCount());
    place = place << kBitsPerCount | static_cast<std::uint64_t>(golf.StockView().Pile.GetCardCount());
    const CardRef top = golf.WasteView().Pile.Top();
    return place << kBitsPerCount * 2 | static_cast<std::uint64_t>(top ? top->FaceIndex() + 1 : 0);
}

// Whether some line of Golf's listed moves wins from where the game stands, trying every
// line to its end and taking each move back with Undo; none past `limit` positions.
std::optional<bool> GolfLinesWin(GolfGame& golf, std::unordered_set<std::uint64_t>& seen, std::size_t limit) {
    if (!seen.insert(GolfPlace(golf)).second) return false;
    if (seen.size() > limit) return std::nullopt;
    for (const GameMove& move : golf.LegalMoves()) {
        const int records = golf.History().RecordCount();
        if (!solver::PlayMove(golf, move)) continue;
        if (golf.Won()) return true;
        const std::optional<bool> wins = GolfLinesWin(golf, seen, limit);
        if (wins != false) return wins;
        while (golf.History().RecordCount() > records) golf.Undo();
    }
    return false;
}

struct Tally {
    int winnable = 0;
    int unwinnable = 0;
};

// The solver's verdict on the position the game stands in, beside the plain search's:
// the same within ample limits, and never the other one when restarts ran short.
void ExpectSameVerdict(SolitaireGame& game, const std::string& which, Tally& tally,
                       const std::function<std::optional<bool>()>& plainSearchWins) {
    const TablePosition position = game.Position();
    // Cases past the plain search's reach are not counted, nor searched by the solver.
    const std::optional<bool> wins = plainSearchWins();
    if (!wins) return;
    game.SetPosition(position);
    const solver::Result result = solver::Solve(game, kSolverLimits);
    game.SetPosition(position);
    const solver::Result restarted = solver::Solve(game, kRestartingLimits);
    ASSERT_NE(result.verdict, solver::Verdict::Unknown) << which << ": a small space, yet undecided";
    EXPECT_EQ(result.verdict == solver::Verdict::Winnable, *wins) << which;
    if (restarted.verdict != solver::Verdict::Unknown) {
        EXPECT_EQ(restarted.verdict == solver::Verdict::Winnable, *wins) << which << ", searches restarted";
    }
    ++(*wins ? tally.winnable : tally.unwinnable);
}

class SolverProofTest : public ::testing::Test {
protected:
    std::unique_ptr<SolitaireGame> Open(const char* name, std::uint32_t seed) {
        const GameEntry& entry = *FindGame(name);
        host.nextDealSeed = seed;
        auto game = entry.make(*entry.LayoutFor(CZ_LARGE), host, settings.File());
        game->Create();
        game->KeepOffTheRecord();
        return game;
    }

    TempSettings settings;
    FakeHost host;
};

// Whole deals: lost ones whose every line the plain search follows in a moment, and won
// ones, where a position wrongly taken as lost would turn the verdict.
TEST_F(SolverProofTest, GolfVerdictsOnWholeDealsAgreeWithTryingEveryLine) {
    constexpr std::size_t kGolfPositions = 400'000;
    Tally tally;
    for (std::uint32_t seed : {6, 7, 14, 16, 18, 20, 22, 30, 34, 36, 37, 38}) {
        auto game = Open("Golf", seed);
        auto& golf = dynamic_cast<GolfGame&>(*game);
        ExpectSameVerdict(golf, "Golf seed " + std::to_string(seed), tally, [&golf] {
            std::unordered_set<std::uint64_t> seen;
            return GolfLinesWin(golf, seen, kGolfPositions);
        });
        game->Close();
    }
    EXPECT_GE(tally.winnable, 3);
    EXPECT_GE(tally.unwinnable, 6);
}

// An endgame: each foundation built up by suit to a random top (from `lowestTop`), so
// that `cardsLeft` cards are away: the first of them shuffled fill the free cells, the
// next `inStock` lie face down in the stock, and the rest are dealt one by one onto
// random columns, face up.
void LayEndgame(SolitaireGame& game, std::mt19937& random, int lowestTop, int cardsLeft, int inStock) {
    const auto foundations = game.Group(PileRole::Foundation);
    const auto columns = game.Group(PileRole::Tableau);
    std::vector<int> tops(SUIT_COUNT);
    do {
        for (int& top : tops) top = std::uniform_int_distribution<int>(lowestTop, CV_KING)(random);
    } while (SUIT_COUNT * CV_KING - std::accumulate(tops.begin(), tops.end(), 0) != cardsLeft);
    table::ClearTable(game);
    std::vector<CardRef> away;
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        for (int value = CV_ACE; value <= CV_KING; ++value) {
            if (value <= tops[static_cast<std::size_t>(suit)])
                foundations.at(static_cast<std::size_t>(suit))->Pile.AddCard(notation::Card(suit, value));
            else
                away.push_back(notation::Card(suit, value));
        }
    }
    std::shuffle(away.begin(), away.end(), random);
    for (TCardPileView* cell : game.Group(PileRole::FreeCell)) {
        cell->Pile.AddCard(away.back());
        away.pop_back();
    }
    for (int k = 0; k < inStock; ++k) {
        away.back()->FaceUp = false;
        game.Group(PileRole::Stock).front()->Pile.AddCard(away.back());
        away.pop_back();
    }
    std::uniform_int_distribution<std::size_t> column(0, columns.size() - 1);
    for (const CardRef& card : away) columns[column(random)]->Pile.AddCard(card);
}

// One game's endgames, from the lowest foundation top a deal may leave and with so many
// cards away. Each game is a test of its own: they run side by side.
struct Endgames {
    const char* game;
    int lowestTop;
    int cardsLeft;
    int inStock = 0;
};

class SolverEndgameTest : public SolverProofTest, public ::testing::WithParamInterface<Endgames> {};

TEST_P(SolverEndgameTest, VerdictsWhereLinesLoopAgreeWithTryingEveryLine) {
    const Endgames& c = GetParam();
    std::mt19937 random(2024);
    Tally tally;
    for (int n = 1; n <= 14; ++n) {
        auto game = Open(c.game, 1);
        LayEndgame(*game, random, c.lowestTop, c.cardsLeft, c.inStock);
        ExpectSameVerdict(*game, std::string(c.game) + " endgame " + std::to_string(n), tally,
                          [&game] { return PlainSearchWins(*game); });
        game->Close();
    }
    EXPECT_GT(tally.winnable + tally.unwinnable, 3) << c.game << ": too few cases within the plain search's reach";
}

INSTANTIATE_TEST_SUITE_P(Endgames, SolverEndgameTest,
                         ::testing::Values(Endgames{"Beleaguered Castle", CV_ACE, 16},
                                           Endgames{"Sea Towers", CV_ACE - 1, 16},
                                           Endgames{"Free Cell", CV_ACE - 1, 14},
                                           // The stock turned round and round, three cards at a time.
                                           Endgames{"Klondike", CV_ACE, 14, 8}),
                         [](const ::testing::TestParamInfo<Endgames>& info) {
                             std::string name;
                             for (const char* c = info.param.game; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

}  // namespace
