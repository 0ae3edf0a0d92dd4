#include "solver/position_key.h"

#include <algorithm>
#include <map>
#include <vector>

namespace solver {
namespace {

// A card is one byte below kPileEnd: its place in the deck, plus kFaceUp when it shows.
constexpr char kFaceUp = 64;
constexpr char kPileEnd = 127;
// A view's flags open its pile, in a byte of their own range.
constexpr unsigned char kFlagsBase = 128;
constexpr char kStateStart = '#';

char CardByte(const TCard& card) { return static_cast<char>(card.FaceIndex() + (card.FaceUp ? kFaceUp : 0)); }

std::string PileText(const SolitaireGame& game, const TCardPileView& view) {
    std::string text;
    text.reserve(view.Pile.Cards.size() + 2);
    const int flags = static_cast<int>(view.State) | (view.AllowDrag ? 4 : 0) | (view.Visible ? 8 : 0);
    text += static_cast<char>(kFlagsBase + flags);
    if (game.OnlyTopCardPlays(view)) {
        text += std::to_string(view.Pile.GetCardCount());
        if (const CardRef top = view.Pile.Top()) text += CardByte(*top);
    } else {
        for (const CardRef& card : view.Pile.Cards) text += CardByte(*card);
    }
    text += kPileEnd;
    return text;
}

}  // namespace

std::string PositionKey(const SolitaireGame& game) {
    std::string key;
    std::map<PileRole, std::vector<std::string>> interchangeable;
    for (const auto& view : game.Views()) {
        if (game.Interchangeable(view->Role))
            interchangeable[view->Role].push_back(PileText(game, *view));
        else
            key += PileText(game, *view);
    }
    for (auto& [role, piles] : interchangeable) {
        std::sort(piles.begin(), piles.end());
        for (const std::string& pile : piles) key += pile;
    }
    key += kStateStart;
    for (int number : game.RuleState()) {
        key += std::to_string(number);
        key += ',';
    }
    return key;
}

}  // namespace solver
