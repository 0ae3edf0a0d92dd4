#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "games/registry.h"

// The command line of the long runs: a count first, then the games by their launcher
// names (every playable game when none is named; an unknown name is skipped).
struct BenchArguments {
    BenchArguments(int argc, char** argv, int usualCount)
        : count(argc > 1 ? std::max(1, std::atoi(argv[1])) : usualCount) {
        for (int i = 2; i < argc; ++i)
            if (const GameEntry* entry = FindGame(argv[i])) games.push_back(entry);
        if (argc <= 2)
            for (const GameEntry& entry : GameRegistry())
                if (entry.Playable()) games.push_back(&entry);
    }

    int count;
    std::vector<const GameEntry*> games;
};
