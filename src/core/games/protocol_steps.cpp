#include "games/protocol.h"

// The steps the games take alike, each written once: the game decides when a step
// applies, the step does it the same way everywhere.

void SolitaireGame::FlipExposedCard(TCardPileView& pile) {
    const CardRef top = pile.Pile.Top();
    if (!top || top->FaceUp) return;
    top->FaceUp = true;
    pile.Repaint();
    history_.RecordCard(&pile, &pile, top);
}

void SolitaireGame::TakeBackFlip() {
    history_.Peek();
    TCardPileView* pile = history_.LastSource;
    TakeBackOneRecord();
    if (const CardRef top = pile->Pile.Top()) top->FaceUp = false;
    pile->Repaint();
}
