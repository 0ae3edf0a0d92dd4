#pragma once

#include <cstdint>
#include <string>

#include "support/free_cell_play.h"
#include "support/random_play_case.h"

// The random-play row FreeCell and Sea Towers share, with the invariants both keep.
namespace free_cell_play {

// After each step of random play: the table stays sound.
inline void ExpectSoundStep(const StepSeen& seen) {
    ExpectSoundTable(dynamic_cast<const FreeCellGame&>(seen.game), DECK_SIZE);
}

// Beside the registry's row: longer rounds with double-clicks and middle presses
// anywhere, autoplay in a third of them.
inline RandomPlayCase FreeCellFamilyRow(const std::string& game, std::uint32_t dealSeedStep,
                                        std::uint32_t dealSeedBase, std::uint32_t playSeed) {
    return {.name = game + " WithPokes",
            .game = game,
            .rounds = 24,
            .steps = 400,
            .dealSeedStep = dealSeedStep,
            .dealSeedBase = dealSeedBase,
            .playSeed = playSeed,
            .pokes = true,
            .undoReturnsTheCount = true,
            .options = {AutoplayIn([](int round) { return round % 3 == 0; })},
            .afterStep = ExpectSoundStep};
}

}  // namespace free_cell_play
