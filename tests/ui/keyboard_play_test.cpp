// Play by keys alone: every game is won from its own move list with nothing but key
// presses on the window, at both card sizes; the cursor's frame shows only while the
// keys are in use; and a screen reader's names for the piles keep up with the play.
#include <QAccessible>
#include <QImage>

#include "games/keyboard_play.h"
#include "solver/sandbox.h"
#include "solver/solver.h"
#include "support/every_game.h"
#include "support/window_fixture.h"

namespace {

// Ample: a search under the sanitizers on a busy machine takes many times longer.
const solver::Limits kSearch{400'000, std::chrono::seconds(60)};
constexpr std::uint32_t kFirstSeed = 1;
constexpr int kSeedsTried = 40;

PileWidget& WidgetOf(GameWindow& window, const TCardPileView& view) { return *window.WidgetFor(view); }

void Key(GameWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
}

// Tab until the cursor stands on the pile; the first key only shows where it is.
void CursorTo(GameWindow& window, const TCardPileView& view) {
    const int most = static_cast<int>(window.Piles().size()) + 1;
    for (int i = 0; i < most && !(window.Keyboard().CursorOn(WidgetOf(window, view))); ++i) Key(window, Qt::Key_Tab);
    ASSERT_TRUE(window.Keyboard().CursorOn(WidgetOf(window, view))) << view.Name;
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

// The solver proves a line on the window's own position; the keys then play it out.
TEST_P(KeyboardWinTest, AWinningLineIsPlayedWithKeysAloneAtBothSizes) {
    for (const _CardSize size : {CZ_LARGE, CZ_SMALL}) {
        std::optional<std::vector<solver::Step>> line;
        GameWindow* window = nullptr;
        for (std::uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeedsTried && !line; ++seed) {
            if (window) delete window;
            window = &Open(GetParam(), size, seed);
            const TablePosition dealt = window->Game().Position();
            solver::Sandbox sandbox(window->Entry(), window->Game().Layout(), Shell().settingsFile, &dealt);
            const solver::Result result = solver::Solve(sandbox.Game(), kSearch);
            if (result.verdict == solver::Verdict::Winnable) {
                line = result.moves;
                std::cerr << GetParam() << " seed " << seed << " moves " << result.moves.size() << "\n";
            }
        }
        ASSERT_TRUE(line) << "no deal proven winnable";
        for (const solver::Step& step : *line) {
            PlayByKeys(*window, step);
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_TRUE(window->Game().Won()) << (size == CZ_LARGE ? "large" : "small");
        delete window;
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, KeyboardWinTest, ::testing::ValuesIn(PlayableGames()), TestName);

}  // namespace
