/*
 * Plays one GameMove through the game's own mouse handling: a press, then either Click, or
 * StartDrag, DragOver and Drop.
 */
#include "solver/play_move.h"

namespace solver {
namespace {

void Press(SolitaireGame& game, TCardPileView& view, int index) {
    const auto [x, y] = view.PressPoint(index < 0 ? 0 : index);
    game.MouseDown(view, MouseButton::Left, {}, x, y);
}

}  // namespace

bool PlayMove(SolitaireGame& game, const GameMove& move) {
    TCardPileView& source = *move.source;
    if (move.kind == GameMove::Kind::Click) {
        Press(game, source, source.Pile.GetCardCount() - 1);
        game.Click(source);
        return true;
    }
    // The press falls on the lowest card moved: with 5 cards and 2 moved, index 3.
    Press(game, source, source.Pile.GetCardCount() - move.cardCount);
    if (!game.StartDrag(source)) return false;
    const bool lands = game.DragOver(move.destination) && source.Destination == move.destination;
    game.Drop();
    return lands;
}

}  // namespace solver
