#include "games/protocol.h"

// Every drag is tried as the mouse would make it: the card pressed where a player can
// grip it, the pick-up test, the cards lifted, then each view's drop test with the
// source's pile as it stands during the drag. The table is put back exactly.
std::vector<GameMove> SolitaireGame::LegalMoves() { return LegalMovesTouching(nullptr); }

std::vector<GameMove> SolitaireGame::LegalMovesTouching(const std::function<bool(const TCardPileView&)>& touches) {
    std::vector<GameMove> moves;
    if (dragSource_ != nullptr || lifecycle_ == Lifecycle::Won || lifecycle_ == Lifecycle::Closing) return moves;
    // A game in which no pile takes a drop (Golf) has nothing to lift.
    std::vector<TCardPileView*> targets;
    std::vector<TCardPileView*> touchedTargets;
    for (const auto& view : views_) {
        if (!HasDropTest(*view)) continue;
        targets.push_back(view.get());
        if (touches && touches(*view)) touchedTargets.push_back(view.get());
    }
    if (!targets.empty())
        for (const auto& view : views_) {
            if (!view->AllowDrag || !view->Visible) continue;
            const bool allTargets = !touches || touches(*view);
            if (allTargets || !touchedTargets.empty())
                AddDragMoves(*view, allTargets ? targets : touchedTargets, moves);
        }
    for (const GameMove& click : ClickMoves()) moves.push_back(click);
    return moves;
}

void SolitaireGame::AddDragMoves(TCardPileView& source, const std::vector<TCardPileView*>& targets,
                                 std::vector<GameMove>& moves) {
    const DragRules rules = DragBehaviour();
    for (int index = source.Pile.GetCardCount() - 1; index >= 0; --index) {
        // The pick-up test reads only the picked card and the table, and is cheaper than
        // finding whether the card shows enough of itself to be gripped: it goes first.
        source.PickedCard = source.Pile.CardAt(index);
        source.DragPermitted = PickUpAllowed(source);
        if (!source.DragPermitted || !source.GripPoint(index) || !source.Lift()) continue;
        const int lifted = source.DragPile.GetCardCount();
        for (TCardPileView* target : targets) {
            const bool mayTarget = target != &source || rules.sourceMayBeTarget;
            if (mayTarget && Accepts(*target, source, source.DragPile))
                moves.push_back({GameMove::Kind::Drag, &source, lifted, target});
        }
        source.PutBack();
    }
    source.PickedCard = nullptr;
    source.DragPermitted = false;
    source.Destination = nullptr;
}
