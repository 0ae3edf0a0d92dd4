/*
 * Implements the geometry and drag bookkeeping of one pile. Card rectangles come from the index
 * times the offsets, and hit tests search from the top card down. A drag runs MouseDown, which
 * records the picked card and the grab offset, then Lift, which moves cards into DragPile, then
 * EndDrag or PutBack, which deliver or return them. Changes reach a painter only through Notify.
 */
#include "piles/card_pile_view.h"

#include <iterator>

TCardPileView::TCardPileView(std::string name, CardDimensions card)
    : Name(std::move(name)), Width(card.width), Height(card.height), card_(card) {}

// The rectangle is half-open, since Contains excludes right and bottom. With YOffset 20 and height
// 125, card 1 spans top 20 to bottom 145.
PileRect TCardPileView::CardRect(int index) const {
    const int left = CardLeft(index);
    const int top = CardTop(index);
    return {left, top, left + card_.width, top + card_.height};
}

// For example, 3 cards with YOffset 20 and height 125 give 3*20+125 = 185 pixels tall.
CardDimensions TCardPileView::ImageSizeOf(int cardCount) const {
    const auto lifted = static_cast<float>(cardCount);
    return {static_cast<int>(lifted * XOffset + static_cast<float>(card_.width)),
            static_cast<int>(lifted * YOffset + static_cast<float>(card_.height))};
}

// Searching from the top card down means the card drawn last wins where cards overlap. With
// YOffset 20 and height 125, y=30 lies in cards 0 and 1, and 1 is returned.
int TCardPileView::CardIndexAt(int x, int y) const {
    for (int i = Pile.GetCardCount() - 1; i >= 0; --i)
        if (CardRect(i).Contains(x, y)) return i;
    return -1;
}

namespace {
// A press goes a little inside a card's corner, clear of its edge.
constexpr int kGripInset = 2;
}  // namespace

// The point is refused unless the hit test lands back on card i. In a pile with zero offsets every
// card's point falls on the top card, so only the top card gets one.
std::optional<std::pair<int, int>> TCardPileView::GripPoint(int index) const {
    const int x = CardLeft(index) + kGripInset;
    const int y = CardTop(index) + kGripInset;
    if (index < 0 || index >= Pile.GetCardCount() || CardIndexAt(x, y) != index) return std::nullopt;
    return std::make_pair(x, y);
}

// The fallback is the same inset point, only unchecked, so a press for a hidden card lands on
// whichever card covers it.
std::pair<int, int> TCardPileView::PressPoint(int index) const {
    if (const auto grip = GripPoint(index)) return *grip;
    return {CardLeft(index) + kGripInset, CardTop(index) + kGripInset};
}

// Destination and the drag decision reset for every button, but PickedCard only for the left one.
// A left press on empty space leaves PickedCard null, so Lift refuses. The grab offset is kept
// relative to the card's corner.
void TCardPileView::MouseDown(MouseButton button, int x, int y) {
    DragPermitted = false;
    Destination = nullptr;
    if (button != MouseButton::Left) return;
    PickedCard = nullptr;
    const int index = CardIndexAt(x, y);
    if (index < 0) return;
    const PileRect rect = CardRect(index);
    PickedCard = Pile.CardAt(index);
    HitRect = rect;
    GrabX = x - rect.left;
    GrabY = y - rect.top;
}

// Lift fails if the picked card has left the pile since the press. Lifting card 2 of 5 leaves
// cards 0 and 1 and puts 2 to 4 into DragPile in the same order.
bool TCardPileView::Lift() {
    if (!DragPermitted || !AllowDrag || !PickedCard) return false;
    const int picked = Pile.CardIndex(PickedCard);
    if (picked < 0) return false;
    // The cards move over whole, each card's references unchanged in number.
    const auto from = Pile.Cards.begin() + picked;
    DragPile.Cards.assign(std::make_move_iterator(from), std::make_move_iterator(Pile.Cards.end()));
    Pile.Cards.erase(from, Pile.Cards.end());
    return true;
}

// Unlike EndDrag, this neither repaints nor touches Destination or Visible.
void TCardPileView::PutBack() {
    Pile.Cards.insert(Pile.Cards.end(), std::make_move_iterator(DragPile.Cards.begin()),
                      std::make_move_iterator(DragPile.Cards.end()));
    DragPile.Cards.clear();
}

// On return, Visible is set back to true. With ManualDrop set and another view as destination, the
// cards stay in DragPile untouched.
void TCardPileView::EndDrag() {
    if (Destination == nullptr || Destination == this) {
        Destination = nullptr;
        Pile.AddPile(DragPile);
        Visible = true;
        Repaint();
        return;
    }
    if (!ManualDrop) {
        Destination->Pile.AddPile(DragPile);
        Destination->Repaint();
    }
}

// Without an observer a change is simply dropped, so a view works as plain data.
void TCardPileView::Notify(RedrawKind kind) {
    if (observer_) observer_(*this, kind);
}
