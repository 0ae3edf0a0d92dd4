/*
 * Undo, when redoKept_ is set, snapshots the table before the move is taken back and pushes it on
 * the redo stack; Redo pops and lays it out. Each sound played outside undo and redo is logged
 * with the history's record count at that moment. Undo moves the entries for records it took back
 * into the step, and Redo replays them. Any other history change clears the redo stack;
 * steppingThroughHistory_ keeps undo and redo from clearing it.
 */
#include "games/protocol.h"

#include <utility>

// Redo lays the table out again as it stood before the undo, from the same card
// objects, and gives the history back the records the undo took: the cards, counts,
// menu and caption are then exactly what the move left, and the next Undo takes it
// back as the first one did.

void SolitaireGame::Play(Sound sound) {
    // Sounds played while stepping through history are not logged, so a replay does not log them
    // twice.
    if (!steppingThroughHistory_) soundLog_.emplace_back(history_.RecordCount(), sound);
    host_.Play(sound);
}

SolitaireGame::RedoStep SolitaireGame::TakeRedoStep() {
    RedoStep step;
    for (const auto& view : views_) {
        RedoStep::ViewState& saved = step.views.emplace_back();
        // The same card objects are kept, so their face flags, which later moves change, are saved
        // beside them.
        saved.cards = view->Pile.Cards;
        for (const CardRef& card : view->Pile.Cards) saved.faces.push_back(card->FaceUp);
        saved.state = view->State;
        saved.allowDrag = view->AllowDrag;
        saved.visible = view->Visible;
        saved.xOffset = view->XOffset;
        saved.yOffset = view->YOffset;
        saved.showHint = view->ShowHint;
        saved.hint = view->Hint;
    }
    step.playState = PlayState();
    step.sources = history_.Sources;
    step.targets = history_.Targets;
    for (const auto& record : history_.Piles) step.records.push_back(record->Cards);
    for (const TMenuItem& item : menu_) step.menuEnabled.push_back(item.Enabled);
    step.moveCount = moveCount_;
    step.lifecycle = lifecycle_;
    return step;
}

void SolitaireGame::LayOutRedoStep(const RedoStep& step) {
    for (std::size_t i = 0; i < views_.size() && i < step.views.size(); ++i) {
        TCardPileView& view = *views_[i];
        const RedoStep::ViewState& saved = step.views[i];
        view.Pile.Cards = saved.cards;
        // The face flags are put back on the shared card objects.
        for (std::size_t card = 0; card < saved.cards.size(); ++card) saved.cards[card]->FaceUp = saved.faces[card];
        view.DragPile.Empty(false);
        view.PickedCard = nullptr;
        view.Destination = nullptr;
        view.State = saved.state;
        view.AllowDrag = saved.allowDrag;
        view.Visible = saved.visible;
        view.XOffset = saved.xOffset;
        view.YOffset = saved.yOffset;
        view.ShowHint = saved.showHint;
        view.Hint = saved.hint;
    }
    SetPlayState(step.playState);
    history_.Clear();
    history_.Sources = step.sources;
    history_.Targets = step.targets;
    for (const std::vector<CardRef>& cards : step.records) {
        auto record = std::make_unique<TCardPile>();
        record->Cards = cards;
        history_.Piles.push_back(std::move(record));
    }
    // Peek reads the rebuilt last record into LastSource, LastTarget and LastCards.
    history_.Peek();
    for (std::size_t i = 0; i < menu_.size() && i < step.menuEnabled.size(); ++i) menu_[i].Enabled = step.menuEnabled[i];
    moveCount_ = step.moveCount;
    lifecycle_ = step.lifecycle;
    for (const auto& view : views_) view->Repaint();
}

void SolitaireGame::Undo() {
    if (history_.IsEmpty()) return;
    std::optional<RedoStep> step;
    // The snapshot is taken before the undo, so it holds the table with the move still made.
    if (redoKept_) step = TakeRedoStep();
    steppingThroughHistory_ = true;
    // The game chooses whether the Undo sound plays before the take-back, or after it and only
    // when the outcome asks for one.
    const bool soundFirst = UndoSoundsFirst();
    if (soundFirst) Play(Sound::Undo);
    const UndoOutcome outcome = UndoLatest();
    moveCount_ -= outcome.movesTakenBack;
    if (!soundFirst && outcome.withSound) Play(Sound::Undo);
    steppingThroughHistory_ = false;
    AfterUndo();
    UpdateScoreAndCaption();
    // Without a snapshot the redo stack and sound log are left as they were.
    if (!step) return;
    // The sounds of what was taken back go with it, to sound again on a redo.
    const int left = history_.RecordCount();
    for (auto it = soundLog_.begin(); it != soundLog_.end();) {
        if (it->first > left) {
            step->sounds.push_back(*it);
            it = soundLog_.erase(it);
        } else {
            ++it;
        }
    }
    redo_.push_back(std::move(*step));
    ShowRedoState();
}

void SolitaireGame::Redo() {
    // Redo is refused while a drag is under way.
    if (redo_.empty() || dragSource_ != nullptr) return;
    const RedoStep step = std::move(redo_.back());
    redo_.pop_back();
    // While set, HistoryChanged returns at once and Play logs nothing.
    steppingThroughHistory_ = true;
    LayOutRedoStep(step);
    steppingThroughHistory_ = false;
    for (const auto& [records, sound] : step.sounds) {
        soundLog_.emplace_back(records, sound);
        // Sounds are re-logged with their old counts, which match again once the history is
        // restored.
        host_.Play(sound);
    }
    AfterUndo();  // the table's derived state (stock hints, base cards) follows the cards
    UpdateScoreAndCaption();
    ShowRedoState();
}

void SolitaireGame::HistoryChanged() {
    if (steppingThroughHistory_) return;
    // With no records left, no logged sound can belong to one.
    if (history_.IsEmpty()) soundLog_.clear();
    ForgetRedo();
}

void SolitaireGame::ForgetRedo() {
    redo_.clear();
    ShowRedoState();
}

void SolitaireGame::ShowRedoState() {
    // The Redo item is enabled only while the stack holds a step; a null item is passed over.
    if (TMenuItem* item = MenuItem(Command::Redo)) item->Enabled = !redo_.empty();
}
