/*
 * Saves the table as a plain position and lays a saved one back. Position copies each view's cards
 * by suit, value and face, with its display fields, plus the game's play state, the dealt deck and
 * the move count. SetPosition pulls every card object off the views into bins by face, then hands
 * them back in the order the position lists them. Views and saved views are matched by index.
 * Restoring empties the undo history and any drag, then works out the lifecycle and score again.
 */
#include <algorithm>
#include <array>

#include "games/protocol.h"

namespace {

TablePosition::Card CardOf(const TCard& card) { return {card.Suit, card.Value, card.FaceUp}; }

// Bins are filled by the card's own FaceIndex and read by this one, so the two must give the same
// index for the same suit and value.
int FaceIndexOf(const TablePosition::Card& card) { return card.suit * RANK_COUNT + card.value; }

}  // namespace

TablePosition SolitaireGame::Position() const {
    TablePosition position;
    position.views.reserve(views_.size());
    for (const auto& view : views_) {
        TablePosition::View& saved = position.views.emplace_back();
        saved.cards.reserve(view->Pile.Cards.size());
        for (const CardRef& card : view->Pile.Cards) saved.cards.push_back(CardOf(*card));
        saved.state = view->State;
        saved.allowDrag = view->AllowDrag;
        saved.visible = view->Visible;
        saved.xOffset = view->XOffset;
        saved.yOffset = view->YOffset;
    }
    position.playState = PlayState();
    // The dealt deck shares its cards with the table; it is kept by suit and value only.
    for (const CardRef& card : dealtDeck_.Cards) position.dealtDeck.push_back({card->Suit, card->Value, false});
    position.moveCount = moveCount_;
    return position;
}

// The cards on the table are gathered by face and dealt out again as the position has
// them, so every card object stays this window's own and none is made or lost.
void SolitaireGame::SetPosition(const TablePosition& position) {
    std::array<std::vector<CardRef>, DECK_SIZE> byFace;
    for (const auto& view : views_) {
        for (CardRef& card : view->Pile.Cards) byFace[static_cast<std::size_t>(card->FaceIndex())].push_back(std::move(card));
        view->Pile.Cards.clear();
        view->DragPile.Empty(false);
        view->PickedCard = nullptr;
        view->Destination = nullptr;
    }
    dragSource_ = nullptr;
    // Views past the saved ones stay empty, and saved views past the table's are ignored.
    const std::size_t count = std::min(views_.size(), position.views.size());
    for (std::size_t i = 0; i < count; ++i) {
        TCardPileView& view = *views_[i];
        const TablePosition::View& saved = position.views[i];
        for (const TablePosition::Card& wanted : saved.cards) {
            auto& spare = byFace.at(static_cast<std::size_t>(FaceIndexOf(wanted)));
            // When the position asks for more of a face than the table had, the extra card is
            // skipped; cards it never asks for are left in the bins and go on no view.
            if (spare.empty()) continue;
            CardRef card = std::move(spare.back());
            spare.pop_back();
            card->FaceUp = wanted.faceUp;
            view.Pile.Cards.push_back(std::move(card));
        }
        view.State = saved.state;
        view.AllowDrag = saved.allowDrag;
        view.Visible = saved.visible;
        view.XOffset = saved.xOffset;
        view.YOffset = saved.yOffset;
    }
    // The dealt deck is rebuilt from new card objects, all face down.
    dealtDeck_.Empty(false);
    for (const TablePosition::Card& card : position.dealtDeck)
        dealtDeck_.AddCard(std::make_shared<TCard>(card.suit, card.value, false));
    SetPlayState(position.playState);
    history_.Clear();
    moveCount_ = position.moveCount;
    // A saved position never comes back as won: any move makes it InPlay, none makes it Untouched.
    lifecycle_ = moveCount_ > 0 ? Lifecycle::InPlay : Lifecycle::Untouched;
    score_ = ComputeScore();
    for (const auto& view : views_) view->Repaint();
}
