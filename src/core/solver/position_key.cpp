#include "solver/position_key.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace solver {
namespace {

// A card is one byte below kPileEnd: its place in the deck, plus kFaceUp when it shows.
constexpr char kFaceUp = 64;
constexpr char kPileEnd = 127;
// A view's flags open its pile, in a byte of their own range.
constexpr unsigned char kFlagsBase = 128;
constexpr char kStateStart = '#';
constexpr int kBitsPerByte = 8;
constexpr int kBytesPerNumber = 4;

char CardByte(const TCard& card) { return static_cast<char>(card.FaceIndex() + (card.FaceUp ? kFaceUp : 0)); }

void AppendPile(std::string& text, const SolitaireGame& game, const TCardPileView& view) {
    const int flags = static_cast<int>(view.State) | (view.AllowDrag ? 4 : 0) | (view.Visible ? 8 : 0);
    text += static_cast<char>(kFlagsBase + flags);
    if (game.OnlyTopCardPlays(view)) {
        // A pile holds fewer cards than a byte counts: two decks at most.
        text += static_cast<char>(view.Pile.GetCardCount());
        if (const CardRef top = view.Pile.Top()) text += CardByte(*top);
    } else {
        for (const CardRef& card : view.Pile.Cards) text += CardByte(*card);
    }
    text += kPileEnd;
}

// A pile of a role whose piles trade places freely, as it lies in the scratch text.
struct Span {
    PileRole role;
    std::size_t start;
    std::size_t length;
};

}  // namespace

// The key is built without a container of its own per call: interchangeable piles are
// written to one scratch text and put in order by their spans, which a search that
// keys every position it meets runs many times a second.
void PositionKey(const SolitaireGame& game, std::string& key) {
    thread_local std::string scratch;
    thread_local std::vector<Span> spans;
    key.clear();
    scratch.clear();
    spans.clear();
    for (const auto& view : game.Views()) {
        if (game.Interchangeable(view->Role)) {
            const std::size_t start = scratch.size();
            AppendPile(scratch, game, *view);
            spans.push_back({view->Role, start, scratch.size() - start});
        } else {
            AppendPile(key, game, *view);
        }
    }
    const auto text = [](const Span& span) { return std::string_view(scratch).substr(span.start, span.length); };
    std::sort(spans.begin(), spans.end(), [&text](const Span& a, const Span& b) {
        return a.role != b.role ? a.role < b.role : text(a) < text(b);
    });
    for (const Span& span : spans) key += text(span);
    key += kStateStart;
    for (int number : game.RuleState())
        for (int byte = 0; byte < kBytesPerNumber; ++byte)
            key += static_cast<char>(static_cast<unsigned>(number) >> (byte * kBitsPerByte));
}

std::string PositionKey(const SolitaireGame& game) {
    std::string key;
    PositionKey(game, key);
    return key;
}

}  // namespace solver
