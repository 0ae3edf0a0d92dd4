/*
 * Moves single cards between views for the games, repainting both ends and recording each move in
 * the undo history. TransferTopCard only moves the card; the other movers add fitting, repainting
 * and ConcludeCardMove, which records, counts the move and may play a sound. A flip is recorded
 * with the same view as source and target, and TakeBackFlip undoes it by restoring the record,
 * then turning the top card down.
 */
#include "games/protocol.h"

// The steps the games take alike, each written once: the game decides when a step
// applies, the step does it the same way everywhere.

void SolitaireGame::FlipExposedCard(TCardPileView& pile) {
    const CardRef top = pile.Pile.Top();
    if (!top || top->FaceUp) return;
    top->FaceUp = true;
    pile.Repaint();
    // A flip is recorded but not counted as a move.
    history_.RecordCard(&pile, &pile, top);
}

UndoRecord SolitaireGame::LatestRecord() {
    history_.Peek();
    return {history_.LastSource, history_.LastTarget, history_.LastCards};
}

void SolitaireGame::TakeBackFlip() {
    // The source is read before TakeBackOneRecord drops the record.
    history_.Peek();
    TCardPileView* pile = history_.LastSource;
    TakeBackOneRecord();
    if (const CardRef top = pile->Pile.Top()) top->FaceUp = false;
    pile->Repaint();
}

CardRef SolitaireGame::TransferTopCard(TCardPileView& from, TCardPileView& to) {
    const CardRef card = from.Pile.Top();
    // No empty check here: callers pass a pile with a top card; TurnStockCard checks first.
    from.Pile.RemoveCard(card);
    to.Pile.AddCard(card);
    return card;
}

void SolitaireGame::ConcludeCardMove(TCardPileView& from, TCardPileView& to, const CardRef& card,
                                     std::optional<Sound> sound) {
    history_.RecordCard(&from, &to, card);
    CountMove();
    // The sound plays after the record, so the logged count includes this move.
    if (sound) Play(*sound);
}

void SolitaireGame::MoveTopCard(TCardPileView& from, TCardPileView& to) {
    const CardRef card = TransferTopCard(from, to);
    from.Repaint();
    FitBeforeShowing(to);
    to.Repaint();
    ConcludeCardMove(from, to, card, std::nullopt);
}

void SolitaireGame::SendTopCardHome(TCardPileView& from, TCardPileView& home, bool withSound) {
    const CardRef card = TransferTopCard(from, home);
    FitBeforeShowing(home);
    home.Repaint();
    from.Repaint();
    ConcludeCardMove(from, home, card, withSound ? std::optional(Sound::Autoplay) : std::nullopt);
}

bool SolitaireGame::TurnStockCard(TCardPileView& stock, TCardPileView& onto, bool withSound) {
    // An empty stock turns nothing and records nothing.
    if (stock.Pile.IsEmpty()) return false;
    const CardRef card = TransferTopCard(stock, onto);
    card->FaceUp = true;
    stock.Repaint();
    FitBeforeShowing(onto);
    onto.Repaint();
    ConcludeCardMove(stock, onto, card, withSound ? std::optional(Sound::Stock) : std::nullopt);
    return true;
}

void SolitaireGame::TakeBackStockTurn() {
    history_.Peek();
    // Cards are turned down before the record is restored, so they return to the stock face down.
    for (const CardRef& card : history_.LastCards->Cards) card->FaceUp = false;
    TakeBackOneRecord();
}
