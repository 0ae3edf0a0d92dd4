#include "games/solver_assistant.h"

#include <sys/resource.h>
#include <unistd.h>

#include <random>

#include "games/registry.h"
#include "solver/position_key.h"
#include "solver/sandbox.h"

namespace {

using namespace std::chrono_literals;

// A hint answers within moments. A deal that resists a short budget is passed over for
// the next: the deals that are proven at all are mostly proven fast (in Golf and
// Pyramid most proofs take well under half a second, while a search that fails can take
// seconds), so short budgets reach a proven deal sooner. With 350 ms (and a solve's
// searches never shorter than the solver allows) at least 95 of 100 New Games in a row
// were dealt within 2 s in every game whose deals are proven at all; 300 ms was better
// for Pyramid and 400 ms for Indian Patience.
const solver::Limits kHintLimits{400'000, 1500ms};
const solver::Limits kDealLimits{300'000, 350ms};
// The lowest priority a thread can take.
constexpr int kBackgroundNice = 19;

}  // namespace

void SolverAssistant::Job::Stop() {
    if (cancel) cancel->store(true);
    if (thread.joinable()) thread.join();
    cancel.reset();
}

SolverAssistant::SolverAssistant(const GameEntry& entry, const GameLayout& layout, std::filesystem::path settingsFile,
                                 SolitaireGame& game)
    : entry_(entry), layout_(layout), settingsFile_(std::move(settingsFile)), game_(game) {}

SolverAssistant::~SolverAssistant() {
    hintJob_.Stop();
    dealJob_.Stop();
}

// --- hints ---

void SolverAssistant::RequestHint(ShowHint show, std::function<void()> none) {
    const solver::PositionKey key = solver::KeyOf(game_);
    if (const auto step = hintLine_ ? hintLine_->NextFrom(key) : std::nullopt) {
        hintJob_.Stop();
        hintKey_.reset();
        showHint_ = nullptr;
        noHint_ = nullptr;
        show(*step, hintLine_->verdict);
        return;
    }
    showHint_ = std::move(show);
    noHint_ = std::move(none);
    if (hintKey_ == key) return;  // that search is still on its way
    hintJob_.Stop();
    hintKey_ = key;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    hintJob_.cancel = cancel;
    hintJob_.thread = std::thread([this, cancel, key, position = game_.Position()] {
        solver::Sandbox sandbox(entry_, layout_, settingsFile_, &position);
        solver::HintLine line = solver::FindHint(sandbox.Game(), kHintLimits, cancel.get());
        if (cancel->load()) return;
        QMetaObject::invokeMethod(
            this, [this, key, line = std::move(line)]() mutable { HintFound(key, std::move(line)); },
            Qt::QueuedConnection);
    });
}

void SolverAssistant::HintFound(const solver::PositionKey& key, solver::HintLine line) {
    if (hintKey_ != key) return;
    hintJob_.Stop();  // its thread has ended; this joins it
    hintKey_.reset();
    hintLine_ = std::move(line);
    auto show = std::exchange(showHint_, nullptr);
    auto none = std::exchange(noHint_, nullptr);
    if (!(solver::KeyOf(game_) == key)) return;
    if (const auto step = hintLine_->NextFrom(key)) {
        if (show) show(*step, hintLine_->verdict);
    } else if (none) {
        none();
    }
}

// --- winnable deals ---

void SolverAssistant::KeepWinnableDealReady(bool on) {
    keepDealReady_ = on;
    if (!on) {
        ++dealGeneration_;
        dealJob_.Stop();
        provenSeeds_.clear();
        pendingDeal_ = nullptr;
        return;
    }
    if (provenSeeds_.size() < kPoolSize && !dealJob_.cancel) SearchWinnableDeal();
}

void SolverAssistant::OptionsChanged() {
    if (!keepDealReady_) return;
    ++dealGeneration_;
    dealJob_.Stop();
    provenSeeds_.clear();
    SearchWinnableDeal();
}

std::optional<std::uint32_t> SolverAssistant::TakeWinnableDeal() {
    if (provenSeeds_.empty()) return std::nullopt;
    const std::uint32_t seed = provenSeeds_.front();
    provenSeeds_.pop_front();
    if (keepDealReady_ && !dealJob_.cancel) SearchWinnableDeal();
    return seed;
}

void SolverAssistant::WhenWinnableDealReady(std::function<void()> deal) {
    if (!provenSeeds_.empty()) {
        deal();
        return;
    }
    pendingDeal_ = std::move(deal);
    KeepWinnableDealReady(true);
}

// Deals one seed after another on a sandbox until the search proves one winnable.
void SolverAssistant::SearchWinnableDeal() {
    dealJob_.Stop();
    const int generation = ++dealGeneration_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    dealJob_.cancel = cancel;
    dealJob_.thread = std::thread([this, cancel, generation, seeds = std::random_device{}()] {
        // The player's own work comes first: the pool fills on what the machine spares.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
        std::mt19937 nextSeed(seeds);
        while (!cancel->load()) {
            const std::uint32_t seed = nextSeed();
            solver::Sandbox sandbox(entry_, layout_, settingsFile_, seed);
            if (solver::Solve(sandbox.Game(), kDealLimits, cancel.get()).verdict != solver::Verdict::Winnable)
                continue;
            QMetaObject::invokeMethod(
                this, [this, seed, generation] { WinnableDealFound(seed, generation); }, Qt::QueuedConnection);
            return;
        }
    });
}

void SolverAssistant::WinnableDealFound(std::uint32_t seed, int generation) {
    if (generation != dealGeneration_ || !keepDealReady_) return;
    dealJob_.Stop();  // its thread has ended; this joins it
    provenSeeds_.push_back(seed);
    if (auto deal = std::exchange(pendingDeal_, nullptr)) deal();
    if (keepDealReady_ && provenSeeds_.size() < kPoolSize && !dealJob_.cancel) SearchWinnableDeal();
}
