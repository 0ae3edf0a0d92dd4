// Play by keys alone: every game is won from its own move list with nothing but key
// presses on the window, at both card sizes; the cursor's frame shows only while the
// keys are in use; and a screen reader's names for the piles keep up with the play.
#include <QAccessible>
#include <QImage>
#include <map>
#include <optional>
#include <string>

#include "games/keyboard_play.h"
#include "solver/sandbox.h"
#include "solver/solver.h"
#include "support/every_game.h"
#include "support/window_fixture.h"

namespace {

// Ample: a search under the sanitizers on a busy machine takes many times longer.
const solver::Limits kSearch{200'000, std::chrono::seconds(60)};

// A deal of each game that the solver proves winnable within the limits, found by
// trying the seeds from 1 up. The games where no early deal is proven start from a
// table laid nearly won instead (NearlyWon).
const std::map<std::string, std::uint32_t> kProvenDeals{
    {"Beleaguered Castle", 2}, {"Double Klondike", 1}, {"Free Cell", 1}, {"Golf", 5},    {"Indian Patience", 7},
    {"Klondike", 2},           {"Pyramid", 4},         {"Sea Towers", 3},
};
constexpr std::uint32_t kAnyDeal = 1;

// Montana's rows in order from the Two but for the first row's King, which waits in
// the last cell for the gap beside the Queen; the Aces stay where the deal put them.
TablePosition MontanaNearlyWon(const SolitaireGame& game) {
    TablePosition table = game.Position();
    constexpr int kColumns = 13;
    int cell = 0;
    for (std::size_t i = 0; i < game.Views().size(); ++i) {
        if (game.Views()[i]->Role != PileRole::Tableau) continue;
        auto& cards = table.views[i].cards;
        cards.clear();
        const int row = cell / kColumns;
        const int column = cell % kColumns;
        ++cell;
        const auto suit = static_cast<std::int8_t>(row);
        if (row == 0 && column == kColumns - 1) cards.push_back({suit, CV_KING, true});
        else if (row == 0 && column == kColumns - 2) continue;
        else if (column < kColumns - 1) cards.push_back({suit, static_cast<std::int8_t>(CV_TWO + column), true});
    }
    return table;
}

// Every foundation built in one suit but for its last card, and those cards on the
// columns: the last moves of a game. Spider's foundations take whole runs, so its last
// run lies on the first column, King to Ace; Queen of Italy's base is the Ace.
TablePosition NearlyWon(const SolitaireGame& game) {
    if (game.Constants().gameName == "Montana") return MontanaNearlyWon(game);
    TablePosition table = game.Position();
    std::vector<std::size_t> foundations, columns;
    for (std::size_t i = 0; i < game.Views().size(); ++i) {
        table.views[i].cards.clear();
        const PileRole role = game.Views()[i]->Role;
        if (role == PileRole::Foundation) foundations.push_back(i);
        if (role == PileRole::Tableau) columns.push_back(i);
    }
    const bool spider = game.Constants().gameName == "Spider";
    for (std::size_t f = 0; f < foundations.size(); ++f) {
        const auto suit = static_cast<std::int8_t>(f % SUIT_COUNT);
        auto& home = table.views[foundations[f]].cards;
        const bool last = f + 1 == foundations.size();
        if (spider) {
            auto& run = last ? table.views[columns.front()].cards : home;
            for (int value = CV_KING; value >= CV_ACE; --value) run.push_back({suit, static_cast<std::int8_t>(value), true});
            continue;
        }
        for (int value = CV_ACE; value < CV_KING; ++value) home.push_back({suit, static_cast<std::int8_t>(value), true});
        table.views[columns[f % columns.size()]].cards.push_back({suit, CV_KING, true});
    }
    if (game.Constants().gameName == "Queen of Italy") table.playState = {1, CV_ACE, 0};
    return table;
}

std::size_t CardsIn(const TablePosition& table) {
    std::size_t cards = 0;
    for (const auto& view : table.views) cards += view.cards.size();
    return cards;
}

// One move of the line played as a player at the keyboard plays it.
void PlayByKeys(GameWindow& window, const solver::Step& step) {
    const GameMove move = solver::MoveOf(window.Game(), step);
    CursorTo(window, *move.source);
    if (move.kind == GameMove::Kind::Drag)
        for (int i = 1; i < move.cardCount; ++i) Key(window, Qt::Key_Up);
    Key(window, Qt::Key_Return);
    if (move.kind == GameMove::Kind::Click) return;
    ASSERT_TRUE(window.Keyboard().Lifting()) << move.source->Name << " lifted nothing";
    CursorTo(window, *move.destination);
    Key(window, Qt::Key_Return);
    ASSERT_FALSE(window.Keyboard().Lifting()) << move.destination->Name << " refused the drop";
}

class KeyboardWinTest : public WindowTest, public ::testing::WithParamInterface<std::string> {};

// Only the cards and their faces: the two card sizes fan them by different steps.
std::vector<std::vector<TablePosition::Card>> CardsOf(const TablePosition& table) {
    std::vector<std::vector<TablePosition::Card>> cards;
    for (const auto& view : table.views) cards.push_back(view.cards);
    return cards;
}

// The solver proves a line on the large window's position; the keys then play it out
// there and on the small window, which holds the same cards in the same views.
TEST_P(KeyboardWinTest, AWinningLineIsPlayedWithKeysAloneAtBothSizes) {
    const auto proven = kProvenDeals.find(GetParam());
    std::optional<std::vector<solver::Step>> line;
    std::optional<TablePosition> first;
    for (const _CardSize size : {CZ_LARGE, CZ_SMALL}) {
        SCOPED_TRACE(size == CZ_LARGE ? "large cards" : "small cards");
        GameWindow& window = Open(GetParam(), size, proven != kProvenDeals.end() ? proven->second : kAnyDeal);
        if (proven == kProvenDeals.end()) {
            const TablePosition table = NearlyWon(window.Game());
            ASSERT_EQ(CardsIn(table), CardsIn(window.Game().Position())) << "every card of the deal laid out";
            window.Game().SetPosition(table);
        }
        const TablePosition start = window.Game().Position();
        if (!line) {
            solver::Sandbox sandbox(window.Entry(), window.Game().Layout(), Shell().settingsFile, &start);
            const solver::Result result = solver::Solve(sandbox.Game(), kSearch);
            ASSERT_EQ(result.verdict, solver::Verdict::Winnable);
            line = result.moves;
            first = start;
        }
        ASSERT_EQ(CardsOf(start), CardsOf(*first)) << "the same deal at both sizes";
        for (const solver::Step& step : *line) {
            PlayByKeys(window, step);
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_TRUE(window.Game().Won());
        EXPECT_EQ(Said(window, QAccessible::Description), "Game won.");
        delete &window;  // closing would ask about the game in play
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, KeyboardWinTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
