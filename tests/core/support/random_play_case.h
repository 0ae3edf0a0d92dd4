#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "games/protocol.h"
#include "support/every_game.h"
#include "support/fake_host.h"
#include "support/random_play.h"
#include "support/temp_settings.h"

// An option a game is played with in some rounds, set once the round is dealt: `on`
// ticks it, `off` unticks it (the same command for an item that toggles).
struct RoundOption {
    Command on;
    Command off;
    std::function<bool(int round)> onIn{};
};

// Autoplay on in half the rounds, where the game has it.
inline RoundOption AutoplayIn(std::function<bool(int round)> rounds) {
    return {Command::Autoplay, Command::Autoplay, std::move(rounds)};
}

// A command of the game's own played beside the moves: whenever nothing is listed, and
// once in `oneIn` steps from step `fromStep` on, while its menu item is enabled.
struct SideCommand {
    Command command = Command::None;
    unsigned oneIn = 0;
    int fromStep = 0;
};

// What a game's own checks are handed after each step.
struct StepSeen {
    SolitaireGame& game;
    const FakeHost& host;
    const PlayedStep& played;
    int step;
};

// One row of the random-play test: a game, how its rounds are dealt and played, and the
// checks it adds to those every game keeps (table_invariants.h and the UndoTrail).
struct RandomPlayCase {
    std::string name;  // the row's name in the test list
    std::string game;  // the launcher's name
    int rounds = 4;    // unless TABLEWISE_SOAK_ROUNDS says otherwise
    int steps = 250;
    // Round r deals seed r × dealSeedStep + dealSeedBase and plays from playSeed + r.
    std::uint32_t dealSeedStep = 7919;
    std::uint32_t dealSeedBase = 11;
    std::uint32_t playSeed = 2026;
    bool pokes = false;  // presses, clicks and double-clicks anywhere besides
    // Undoing everything returns the move count too (Spider's Undo keeps its moves).
    bool undoReturnsTheCount = false;
    std::vector<RoundOption> options = {AutoplayIn([](int round) { return round % 4 < 2; })};
    SideCommand sideCommand{};
    // Checks of the game's own after each step and after everything is undone; they
    // report through gtest assertions.
    std::function<void(const StepSeen&)> afterStep{};
    std::function<void(SolitaireGame&)> afterUndoingAll{};
    // What the rounds together must have played, so that a row cannot pass by doing
    // nothing: listed drags and clicks, and moves that raised the score, per round.
    int dragsPerRound = 0;
    int clicksPerRound = 0;
    int scoreRisesPerRound = 0;
    bool someRoundUnwon = false;
};

// In the test list: the game, and the row's name where it is the game's own row.
inline void PrintTo(const RandomPlayCase& row, std::ostream* os) {
    *os << row.game;
    if (row.name != row.game) *os << ", " << row.name;
}

inline std::string RandomPlayCaseName(const ::testing::TestParamInfo<RandomPlayCase>& info) {
    return CaseName(info.param.name);
}

// Every game's rows are played by the one test in random_play_test.cpp; a game's test
// file instantiates its own rows beside the registry's.
class RandomPlayTest : public ::testing::TestWithParam<RandomPlayCase> {
protected:
    void Open(int round);
    void PlayRound(int round);
    void SetOption(const RoundOption& option, int round);
    bool PlaySideCommand(RandomPlayer& player, int step);

    struct Tally {
        int drags = 0;
        int clicks = 0;
        int scoreRises = 0;
        int wins = 0;
    };

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<SolitaireGame> game;
    Tally tally;
};
