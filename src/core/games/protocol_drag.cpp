#include "games/protocol.h"

void SolitaireGame::MouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers, int x, int y) {
    view.MouseDown(button, x, y);
    OnViewMouseDown(view, button, modifiers);
}

// Views the player can lift cards from run the pick-up test; Shift or Ctrl sends the
// top card home instead. Every other view behaves like the bare table.
void SolitaireGame::OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) {
    if (!view.AllowDrag) {
        TableMouseDown(button);
        return;
    }
    if (button == MouseButton::Middle) {
        MiddleButton(&view);
        return;
    }
    if (button != MouseButton::Left) return;
    if (modifiers.shift || modifiers.ctrl) {
        SendHome(view);
        return;
    }
    view.DragPermitted = view.PickedCard != nullptr && PickUpAllowed(view);
}

void SolitaireGame::TableMouseDown(MouseButton button) {
    if (button == MouseButton::Middle) MiddleButton(nullptr);
}

void SolitaireGame::KeyPress(char) {}

void SolitaireGame::Click(TCardPileView&) {}

void SolitaireGame::DoubleClick(TCardPileView& view) {
    if (view.AllowDrag) SendHome(view);
}

bool SolitaireGame::StartDrag(TCardPileView& view) {
    if (dragSource_ != nullptr || !view.Lift()) return false;
    dragSource_ = &view;
    DragStarted(view);
    view.Destination = DefaultDestination(view, view.DragPile);
    view.Repaint();
    return true;
}

bool SolitaireGame::Accepts(TCardPileView&, TCardPileView&, const TCardPile&) { return false; }

TCardPileView* SolitaireGame::DefaultDestination(TCardPileView&, const TCardPile&) { return nullptr; }

void SolitaireGame::CompleteDrag(TCardPileView& source, TCardPileView& destination,
                                 const TCardPile& moving) {
    CountMove();
    history_.RecordPile(&source, &destination, moving);
    AfterMoveStep();
}

bool SolitaireGame::HasDropTest(const TCardPileView& view) const {
    return view.Role == PileRole::Tableau || view.Role == PileRole::Foundation || view.Role == PileRole::FreeCell;
}

// A pile that accepts becomes the destination; one that refuses leaves it as it was,
// so the destination is the last accepting pile passed over. A game without the
// sticky destination starts afresh over every view, and the bare table refuses.
bool SolitaireGame::DragOver(TCardPileView* view) {
    if (dragSource_ == nullptr) return false;
    const DragRules rules = DragBehaviour();
    if (!rules.stickyDestination) dragSource_->Destination = nullptr;
    const bool mayTarget = view != nullptr && (view != dragSource_ || rules.sourceMayBeTarget);
    if (mayTarget && HasDropTest(*view) && Accepts(*view, *dragSource_, dragSource_->DragPile))
        dragSource_->Destination = view;
    return dragSource_->Destination != nullptr && (view == nullptr || DropLandsOver(*view));
}

// A drop on the source itself returns the cards to it; a game that lets the source
// be a target still hears of it and decides what the drop does.
void SolitaireGame::Drop() {
    TCardPileView* source = dragSource_;
    if (source == nullptr) return;
    dragSource_ = nullptr;
    TCardPileView* destination = source->Destination;
    const TCardPile moving = source->DragPile;
    source->EndDrag();
    DragEnded(*source);
    if (destination == source && !DragBehaviour().sourceMayBeTarget) destination = nullptr;
    if (destination != nullptr) CompleteDrag(*source, *destination, moving);
}

void SolitaireGame::CancelDrag() {
    if (dragSource_ == nullptr) return;
    dragSource_->Destination = nullptr;
    Drop();
}

TCardPileView* SolitaireGame::BuiltColumnThenEmptyThenFoundation(const std::vector<TCardPileView*>& columns,
                                                                const std::vector<TCardPileView*>& foundations,
                                                                TCardPileView& source, const TCardPile& moving) {
    for (TCardPileView* column : columns)
        if (!column->Pile.IsEmpty() && Accepts(*column, source, moving)) return column;
    for (TCardPileView* column : columns)
        if (Accepts(*column, source, moving)) return column;
    for (TCardPileView* foundation : foundations)
        if (Accepts(*foundation, source, moving)) return foundation;
    return nullptr;
}
