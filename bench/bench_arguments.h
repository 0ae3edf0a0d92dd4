#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "games/registry.h"

// The command line of the long runs: a count first, then the games by their launcher
// names (every playable game when none is named; an unknown name is skipped).
// "--part K/N" among them keeps the Kth of every N games, so that a long run can be
// split into parts that run side by side.
struct BenchArguments {
    BenchArguments(int argc, char** argv, int usualCount)
        : count(argc > 1 ? std::max(1, std::atoi(argv[1])) : usualCount) {
        int part = 1;
        int parts = 1;
        bool named = false;
        for (int i = 2; i < argc; ++i) {
            if (std::string_view(argv[i]) == "--part" && i + 1 < argc) {
                std::sscanf(argv[++i], "%d/%d", &part, &parts);
                continue;
            }
            named = true;
            if (const GameEntry* entry = FindGame(argv[i])) games.push_back(entry);
        }
        if (!named)
            for (const GameEntry& entry : GameRegistry())
                if (entry.Playable()) games.push_back(&entry);
        if (parts > 1) KeepPart(part, parts);
    }

    int count;
    std::vector<const GameEntry*> games;

private:
    void KeepPart(int part, int parts) {
        std::vector<const GameEntry*> kept;
        for (std::size_t i = 0; i < games.size(); ++i)
            if (static_cast<int>(i % static_cast<std::size_t>(parts)) == part - 1) kept.push_back(games[i]);
        games = std::move(kept);
    }
};
