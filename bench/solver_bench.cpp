// The solver on seeded deals of every game: how many deals it proves winnable, proves
// unwinnable or leaves unknown within its limits, and the median and 95th-percentile
// time a verdict takes.
//   solver_bench [deals per game] [game ...]    (default: 1000 deals, every game)
// SOLVER_MS and SOLVER_POSITIONS set the limits of one search; SOLVER_FIRST_SEED the
// first deal's seed (the deals are the seeds from there on). SOLVER_VERDICTS=1 also
// prints each deal's seed, verdict and time, to be set beside another solver's.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_arguments.h"
#include "cards/shuffle.h"
#include "solver/sandbox.h"
#include "solver/solver.h"
#include "support/temp_settings.h"

namespace {

constexpr int kDefaultDeals = 1000;

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    const BenchArguments arguments(argc, argv, kDefaultDeals);
    solver::Limits limits;
    limits.maxTime = std::chrono::milliseconds(EnvironmentNumber("SOLVER_MS", 1000));
    limits.maxPositions = EnvironmentNumber("SOLVER_POSITIONS", 1'000'000);
    const auto firstSeed = static_cast<std::uint32_t>(EnvironmentNumber("SOLVER_FIRST_SEED", 1));
    const bool eachDeal = EnvironmentNumber("SOLVER_VERDICTS", 0) != 0;
    const char* const verdictNames[] = {"winnable", "unwinnable", "unknown"};

    std::printf("%-20s %6s %9s %11s %8s %10s %10s %12s\n", "game", "deals", "winnable", "unwinnable", "unknown",
                "median ms", "p95 ms", "positions/s");
    for (const GameEntry* entry : arguments.games) {
        TempSettings settings;
        int counts[3] = {};
        std::vector<double> times;
        double positions = 0, seconds = 0;
        for (int deal = 0; deal < arguments.count; ++deal) {
            // The program's own solver window, which records nothing and shows nothing.
            solver::Sandbox sandbox(*entry, *entry->LayoutFor(CZ_LARGE), settings.File(),
                                    firstSeed + static_cast<std::uint32_t>(deal));
            SolitaireGame& game = sandbox.Game();

            const auto start = std::chrono::steady_clock::now();
            const solver::Result result = solver::Solve(game, limits);
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++counts[static_cast<int>(result.verdict)];
            times.push_back(elapsed * 1000);
            if (eachDeal)
                std::printf("deal %u %s %.1f (%lld positions, %d replays)\n",
                            firstSeed + static_cast<std::uint32_t>(deal), verdictNames[static_cast<int>(result.verdict)],
                            elapsed * 1000, static_cast<long long>(result.positions), result.replays);
            positions += static_cast<double>(result.positions);
            seconds += elapsed;
        }
        std::printf("%-20s %6d %9d %11d %8d %10.1f %10.1f %12.0f\n", entry->listText.c_str(), arguments.count,
                    counts[0], counts[1], counts[2], Percentile(times, 0.5), Percentile(times, 0.95),
                    seconds > 0 ? positions / seconds : 0);
        std::fflush(stdout);
    }
}
