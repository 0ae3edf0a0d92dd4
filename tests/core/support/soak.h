#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// Random play runs a few rounds by default, so CI stays quick; TABLEWISE_SOAK_ROUNDS
// sets a longer run. Every random-play test (named "...RandomPlay...") takes its
// rounds from here and reports them as its property "soak_rounds", so that a run with
// the knob set can tell whether it reached every one.
inline int SoakRounds(int usual) {
    const char* rounds = std::getenv("TABLEWISE_SOAK_ROUNDS");
    const int count = rounds ? std::max(1, std::atoi(rounds)) : usual;
    ::testing::Test::RecordProperty("soak_rounds", count);
    return count;
}
