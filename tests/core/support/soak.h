#pragma once

#include <algorithm>
#include <cstdlib>

// Random play runs a few rounds by default, so CI stays quick;
// TABLEWISE_SOAK_ROUNDS sets a longer run.
inline int SoakRounds(int usual) {
    const char* rounds = std::getenv("TABLEWISE_SOAK_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : usual;
}
