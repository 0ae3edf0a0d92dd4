// Soak: every game through many random deals of random legal and illegal actions, Undo,
// Restart, New Game and closing, with the table's invariants checked after every step
// and the statistics checked against every game that was won or given up.
//   soak [deals per game] [game ...] [--part K/N]     (default: 10000 deals, every game)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "cards/shuffle.h"
#include "games/registry.h"
#include "services/profile.h"
#include "services/statistics.h"
#include "support/fake_host.h"
#include "support/random_play.h"
#include "support/table_invariants.h"
#include "support/temp_settings.h"

namespace {

constexpr int kDefaultDeals = 10000;
constexpr int kMostStepsPerDeal = 300;
constexpr int kFailuresShownPerGame = 5;

// Answers the game as a player at random would, and keeps the ledger of what the
// statistics must hold: one game lost for each quit confirmed, one won for each win
// reached with the moves the statistics count.
class SoakHost : public FakeHost {
public:
    explicit SoakHost(std::mt19937& random) : random_(random) {}

    bool Confirm(const std::string& text) override {
        ++questionsAsked;
        const bool yes = random_() % 4 != 0;
        lastAnswer = yes;
        if (yes && text.rfind("Quit this game", 0) == 0) ++attempted;
        return yes;
    }
    int ShowWinWindow() override {
        ++wins;
        if (game != nullptr && game->MoveCount() >= game->Constants().confirmationLimit) {
            ++attempted;
            ++won;
        }
        static constexpr int kAnswers[] = {WIN_OK, WIN_NEW_GAME, WIN_STATISTICS};
        // A new deal from here is seeded too, so that every run plays the same deals.
        nextDealSeed = static_cast<std::uint32_t>(random_());
        return kAnswers[random_() % 3];
    }
    void Play(Sound) override {}

    const SolitaireGame* game = nullptr;
    int questionsAsked = 0;
    bool lastAnswer = true;
    int wins = 0;
    int attempted = 0;
    int won = 0;

private:
    std::mt19937& random_;
};

struct Figures {
    long deals = 0;
    long steps = 0;
    long failures = 0;
    int wins = 0;
    double seconds = 0;
};

class GameSoak {
public:
    GameSoak(const GameEntry& entry, std::uint32_t seed) : entry_(entry), random_(seed), host_(random_) {}

    Figures Run(int deals) {
        const auto start = std::chrono::steady_clock::now();
        for (int deal = 0; deal < deals; ++deal) {
            ++figures_.deals;
            deal_ = deal;
            if (std::string broken = PlayDeal(static_cast<std::uint32_t>(deal * 7919 + 1)); !broken.empty()) {
                Fail(broken);
                game_.reset();  // a broken table is not played on
            }
        }
        figures_.wins = host_.wins;
        figures_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return figures_;
    }

private:
    void Fail(const std::string& what) {
        if (++figures_.failures <= kFailuresShownPerGame)
            std::printf("  FAIL %s, deal %d, step %d: %s\n", entry_.listText.c_str(), deal_, step_, what.c_str());
    }

    // A window opened on the deal, or the deal started over in the window already open.
    std::string Deal(std::uint32_t seed) {
        host_.nextDealSeed = seed;
        if (!game_) {
            const _CardSize size = random_() % 2 ? CZ_SMALL : CZ_LARGE;
            game_ = entry_.make(*entry_.LayoutFor(size), host_, settings_.File());
            host_.game = game_.get();
            game_->Create();
            return {};
        }
        return StartOver(Command::NewGame);
    }

    // New Game or Restart from the menu: an unfinished game past the confirmation limit
    // is asked about, and a refusal leaves the table as it was.
    std::string StartOver(Command command) {
        const bool mustAsk = game_->MoveCount() > game_->Constants().confirmationLimit && !game_->Won();
        const auto before = table::Snapshot(*game_);
        const int asked = host_.questionsAsked;
        game_->RunCommand(command);
        const std::string name = command == Command::NewGame ? "New Game" : "Restart";
        if ((host_.questionsAsked > asked) != mustAsk) return name + (mustAsk ? " did not ask" : " asked");
        const bool refused = mustAsk && !host_.lastAnswer;
        if (refused && table::Snapshot(*game_) != before) return name + " refused, yet the table changed";
        return {};
    }

    // Closing the window: an unfinished game from the confirmation limit on is asked
    // about; a window let go is closed and gone.
    std::string CloseWindow() {
        const bool mustAsk = game_->MoveCount() >= game_->Constants().confirmationLimit && !game_->Won();
        const int asked = host_.questionsAsked;
        const bool closes = game_->CloseQuery();
        if ((host_.questionsAsked > asked) != mustAsk) return mustAsk ? "closing did not ask" : "closing asked";
        if (closes) {
            game_->Close();
            game_.reset();
        }
        return {};
    }

    // The statistics in the settings file hold exactly the games won and given up.
    std::string StatisticsRecorded() {
        TProfile profile(entry_.constants.settingsSection, settings_.File());
        const int attempted = profile.ReadInteger(kGamesAttemptedKey).value_or(0);
        const int won = profile.ReadInteger(kGamesWonKey).value_or(0);
        if (attempted == host_.attempted && won == host_.won) return {};
        return "statistics hold " + std::to_string(attempted) + " played, " + std::to_string(won) + " won; " +
               std::to_string(host_.attempted) + " and " + std::to_string(host_.won) + " were finished";
    }

    std::string PlayDeal(std::uint32_t seed) {
        step_ = 0;
        if (std::string broken = Deal(seed); !broken.empty()) return broken;
        if (std::string broken = invariants::SoundTable(*game_); !broken.empty()) return "dealt: " + broken;
        if (TMenuItem* autoplay = game_->MenuItem(Command::Autoplay); autoplay && random_() % 3 == 0)
            game_->RunCommand(Command::Autoplay);
        RandomPlayer player(*game_, seed);
        const int steps = 1 + static_cast<int>(random_() % kMostStepsPerDeal);
        for (step_ = 1; step_ <= steps && !game_->Won(); ++step_) {
            ++figures_.steps;
            const int records = host_.questionsAsked + host_.wins;
            if (std::string broken = Act(player); !broken.empty()) return broken;
            if (std::string broken = invariants::SoundTable(*game_); !broken.empty()) return broken;
            if (host_.questionsAsked + host_.wins != records)
                if (std::string broken = StatisticsRecorded(); !broken.empty()) return broken;
            if (player.Stuck()) break;
        }
        if (!game_->Won() && random_() % 2)
            if (std::string broken = player.UndoAll(); !broken.empty()) return broken;
        if (random_() % 3 == 0)
            if (std::string broken = CloseWindow(); !broken.empty()) return broken;
        return StatisticsRecorded();
    }

    std::string Act(RandomPlayer& player) {
        const unsigned dice = random_() % 100;
        if (dice < 2) {
            std::string broken = StartOver(Command::Restart);
            player.Trail().Restart();
            return broken;
        }
        if (dice < 4) {
            // Any command of the menu, the game's own options among them.
            const MenuTable& menu = game_->Menu();
            const TMenuItem& item = menu[random_() % menu.size()];
            if (item.IsSeparator()) return {};
            host_.nextDealSeed = static_cast<std::uint32_t>(random_());
            game_->RunCommand(item.Cmd);
            if (item.Cmd == Command::Restart) player.Trail().Restart();
            else if (item.Cmd != Command::Undo) player.Trail().Note();
            return {};
        }
        if (dice < 5) return player.UndoAll();
        return player.Step(true);
    }

    const GameEntry& entry_;
    std::mt19937 random_;
    SoakHost host_;
    TempSettings settings_;
    std::unique_ptr<SolitaireGame> game_;
    Figures figures_;
    int deal_ = 0;
    int step_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const BenchArguments arguments(argc, argv, kDefaultDeals);
    const int deals = arguments.count;
    const std::vector<const GameEntry*>& games = arguments.games;

    Figures total;
    std::printf("%-20s %8s %10s %9s %6s %9s\n", "game", "deals", "steps", "failures", "wins", "seconds");
    for (const GameEntry* entry : games) {
        const Figures f = GameSoak(*entry, 20261212).Run(deals);
        std::printf("%-20s %8ld %10ld %9ld %6d %9.1f\n", entry->listText.c_str(), f.deals, f.steps, f.failures,
                    f.wins, f.seconds);
        std::fflush(stdout);
        total.deals += f.deals;
        total.steps += f.steps;
        total.failures += f.failures;
        total.wins += f.wins;
        total.seconds += f.seconds;
    }
    std::printf("%-20s %8ld %10ld %9ld %6d %9.1f\n", "all games", total.deals, total.steps, total.failures, total.wins,
                total.seconds);
    std::printf("deals played: %ld, failures: %ld\n", total.deals, total.failures);
    return total.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
