#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "solver/hint.h"

struct GameEntry;
struct GameLayout;
class SolitaireGame;

// The solver's work for one game window, always on a thread of its own so that the
// window never waits: the search behind a hint, and, with winnable deals only, a few
// deals proven winnable before the player asks for them (searched one core's worth at
// a time, at the lowest priority, and not at all once the pool is full). Each search
// plays on a sandbox game of its own (solver/sandbox.h); only plain data crosses
// between the threads, and the answers come back through the window's event loop. Closing the
// window cancels whatever is running and waits for it, which a cancel makes prompt.
class SolverAssistant : public QObject {
    Q_OBJECT
public:
    // The game is the window's and outlives the assistant.
    SolverAssistant(const GameEntry& entry, const GameLayout& layout, std::filesystem::path settingsFile,
                    SolitaireGame& game);
    ~SolverAssistant() override;

    // What a hint shows: the move, and what the search knows of the game from here.
    using ShowHint = std::function<void(const solver::Step&, solver::Verdict)>;

    // The hint for the game as it stands: `show` hears the move at once when a line
    // found earlier knows this position, else once a search has run; `none` hears when
    // there is no move at all. A newer request replaces an unanswered one, and an answer
    // for a position the player has left since is dropped.
    void RequestHint(ShowHint show, std::function<void()> none);

    // How many proven deals are kept ready.
    static constexpr std::size_t kPoolSize = 3;

    // Keeps a pool of deals proven winnable ready while `on`; turning it off drops them.
    void KeepWinnableDealReady(bool on);
    bool WinnableDealReady() const { return !provenSeeds_.empty(); }
    std::size_t WinnableDealsReady() const { return provenSeeds_.size(); }
    // Whether a search for the next proven deal is running.
    bool SeekingWinnableDeal() const { return static_cast<bool>(dealJob_.cancel); }
    // The oldest proven deal, taken from the pool, which then fills again.
    std::optional<std::uint32_t> TakeWinnableDeal();
    // Runs `deal` as soon as a winnable deal is ready (at once if one is); a newer wish
    // replaces an older one.
    void WhenWinnableDealReady(std::function<void()> deal);
    bool WaitingForWinnableDeal() const { return static_cast<bool>(pendingDeal_); }
    // Forgets the wish; the search for the next proven deal goes on.
    void DropWinnableDealWish() { pendingDeal_ = nullptr; }
    // The player's options changed: a deal proven under the old ones may not hold.
    void OptionsChanged();

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cancel;
        void Stop();
    };

    void HintFound(const solver::PositionKey& key, solver::HintLine line);
    void SearchWinnableDeal();
    void WinnableDealFound(std::uint32_t seed, int generation);

    const GameEntry& entry_;
    const GameLayout& layout_;
    const std::filesystem::path settingsFile_;
    SolitaireGame& game_;

    Job hintJob_;
    // The position the running search started from.
    std::optional<solver::PositionKey> hintKey_;
    std::optional<solver::HintLine> hintLine_;
    ShowHint showHint_;
    std::function<void()> noHint_;

    Job dealJob_;
    bool keepDealReady_ = false;
    // Counts the deal searches started, so that an answer from an abandoned one is ignored.
    int dealGeneration_ = 0;
    std::deque<std::uint32_t> provenSeeds_;
    std::function<void()> pendingDeal_;
};
