#include "solver/children.h"

#include <algorithm>

#include "solver/play_move.h"
#include "solver/progress.h"

namespace solver {
namespace {

bool GoesHome(const GameMove& move) {
    return move.destination && move.destination->Role == PileRole::Foundation;
}

// The lowest rank of a card not on a foundation; every card below it is home.
int LowestRankAway(const SolitaireGame& game) {
    int lowest = RANK_COUNT;
    for (const auto& view : game.Views())
        if (view->Role != PileRole::Foundation)
            for (const CardRef& card : view->Pile.Cards)
                lowest = std::min(lowest, static_cast<int>(card->Value));
    return lowest;
}

bool NothingAwayBuildsOn(const SolitaireGame& game, const TCard& base) {
    for (const auto& view : game.Views())
        if (view->Role != PileRole::Foundation)
            for (const CardRef& card : view->Pile.Cards)
                if (game.MayBuildOn(*card, base)) return false;
    return true;
}

// A single card from a column or a free cell to a foundation, of the lowest rank still
// away or one that no card still away builds on, in a game where that is safe.
bool SafeHome(const SolitaireGame& game, const GameMove& move, int lowestAway) {
    if (lowestAway < 0 || !GoesHome(move) || move.cardCount != 1) return false;
    const PileRole from = move.source->Role;
    if (from != PileRole::Tableau && from != PileRole::FreeCell) return false;
    const CardRef card = move.source->Pile.Top();
    return card && (card->Value == lowestAway || NothingAwayBuildsOn(game, *card));
}

std::vector<int> Counts(const SolitaireGame& game) {
    std::vector<int> counts;
    for (const auto& view : game.Views()) counts.push_back(view->Pile.GetCardCount());
    return counts;
}

// After a move home: its source one card shorter, the foundation one longer, and every
// other pile as it was (no refill, no autoplay, no stock turned).
bool OnlyOneCardLeft(const SolitaireGame& game, const GameMove& move, const std::vector<int>& counts) {
    const auto& views = game.Views();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const TCardPileView* view = views[i].get();
        const int change = view->Pile.GetCardCount() - counts[i];
        if (change != (view == move.source ? -1 : view == move.destination ? 1 : 0)) return false;
    }
    return true;
}

}  // namespace

bool UndoBackTo(SolitaireGame& game, int recordsBefore) {
    const bool recorded = game.History().RecordCount() > recordsBefore;
    while (game.History().RecordCount() > recordsBefore) {
        const int records = game.History().RecordCount();
        game.Undo();
        if (game.History().RecordCount() >= records) break;
    }
    return recorded && game.History().RecordCount() == recordsBefore;
}

bool StepBack(SolitaireGame& game, const PositionKey& key, int recordsBefore,
              const std::function<bool()>& restore) {
    // Every game's Undo gives back exactly the position before its move (a test plays
    // every game's moves and takes each back): only a move that left no record, or one
    // Undo cannot take back, needs checking, and perhaps the position laid out again.
    if (UndoBackTo(game, recordsBefore)) return true;
    if (KeyOf(game) == key) return true;
    return restore() && KeyOf(game) == key;
}

Children ListChildren(SolitaireGame& game, const PositionKey& key, const ChildRules& rules) {
    Children children;
    std::vector<GameMove> moves = game.LegalMoves();
    std::stable_partition(moves.begin(), moves.end(), GoesHome);
    const int lowestAway = game.HomeSafeOnceLowerRanksAre() ? LowestRankAway(game) : -1;
    for (const GameMove& move : moves) {
        const int recordsBefore = game.History().RecordCount();
        const Step step = StepOf(game, move);
        const bool safe = SafeHome(game, move, lowestAway);
        const std::vector<int> counts = safe ? Counts(game) : std::vector<int>{};
        if (!PlayMove(game, move)) {
            if (StepBack(game, key, recordsBefore, rules.restore)) continue;
            children.broken = true;
            return children;
        }
        if (game.Won()) {
            children.win = step;
            return children;
        }
        const PositionKey childKey = KeyOf(game);
        const bool fresh = !rules.known(childKey) && !game.CannotBeWon() &&
                           std::none_of(children.fresh.begin(), children.fresh.end(),
                                        [&childKey](const Child& c) { return c.key == childKey; });
        const bool forced = safe && OnlyOneCardLeft(game, move, counts);
        if (forced) children.fresh.clear();
        if (fresh) children.fresh.push_back({move, Progress(game), childKey});
        if (!StepBack(game, key, recordsBefore, rules.restore)) {
            children.broken = true;
            return children;
        }
        if (forced) return children;
    }
    return children;
}

}  // namespace solver
