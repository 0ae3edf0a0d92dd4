#include "solver/position_key.h"

#include <array>
#include <bit>
#include <vector>

namespace solver {
namespace {

// A card is its place in the deck, plus kFaceUp when it shows.
constexpr std::uint64_t kFaceUp = 64;
constexpr int kBitsPerByte = 8;
constexpr int kCardsPerWord = 8;

// Two lanes, each a multiply and a shift per word, with different constants, so that
// words that collide in one lane do not in the other.
class Hasher {
public:
    void Add(std::uint64_t word) {
        a_ = (a_ ^ word) * 0xff51afd7ed558ccdULL;
        a_ ^= a_ >> 32;
        b_ = std::rotl(b_ + word, 23) * 0xc4ceb9fe1a85ec53ULL;
        b_ ^= b_ >> 29;
    }
    // The cards of a pile go in eight to a word.
    void AddCard(std::uint64_t cardByte) {
        pending_ |= cardByte << (pendingCards_ * kBitsPerByte);
        if (++pendingCards_ == kCardsPerWord) Flush();
    }
    void Flush() {
        if (pendingCards_ == 0) return;
        Add(pending_);
        pending_ = 0;
        pendingCards_ = 0;
    }
    PositionKey Key() {
        Flush();
        return {Finish(a_), Finish(b_ ^ 0x9e3779b97f4a7c15ULL)};
    }

private:
    static std::uint64_t Finish(std::uint64_t h) {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }

    std::uint64_t a_ = 0x243f6a8885a308d3ULL;
    std::uint64_t b_ = 0x13198a2e03707344ULL;
    std::uint64_t pending_ = 0;
    int pendingCards_ = 0;
};

// In a game whose rules never read a suit, a card is its rank alone.
std::uint64_t CardByte(const TCard& card, bool suitsPlay) {
    const int face = suitsPlay ? card.FaceIndex() : card.Value;
    return static_cast<std::uint64_t>(face) + (card.FaceUp ? kFaceUp : 0);
}

// One pile's description, its flags and size, then its cards (or only its top card).
void AddPile(Hasher& hasher, const SolitaireGame& game, const TCardPileView& view, bool suitsPlay) {
    const std::uint64_t flags = static_cast<std::uint64_t>(view.State) | (view.AllowDrag ? 4u : 0u) |
                                (view.Visible ? 8u : 0u);
    hasher.Add(flags << 32 | static_cast<std::uint64_t>(view.Pile.GetCardCount()));
    if (game.OnlyTopCardPlays(view)) {
        if (const CardRef top = view.Pile.Top()) hasher.AddCard(CardByte(*top, suitsPlay));
    } else {
        for (const CardRef& card : view.Pile.Cards) hasher.AddCard(CardByte(*card, suitsPlay));
    }
    hasher.Flush();
}

// The piles of one role that may trade places, taken together whatever their order:
// each pile hashed on its own and finished, and the finished hashes summed lane by lane.
struct InterchangeablePiles {
    bool any = false;
    PositionKey sum{};

    void Add(const PositionKey& pile) {
        any = true;
        sum.high += pile.high;
        sum.low += pile.low;
    }
};

constexpr std::size_t kRoleCount = static_cast<std::size_t>(PileRole::Reserve) + 1;

}  // namespace

PositionKey KeyOf(const SolitaireGame& game) {
    std::array<InterchangeablePiles, kRoleCount> interchangeable{};
    const bool suitsPlay = game.SuitsPlay();
    Hasher hasher;
    for (const auto& view : game.Views()) {
        if (game.Interchangeable(view->Role)) {
            Hasher pile;
            AddPile(pile, game, *view, suitsPlay);
            interchangeable.at(static_cast<std::size_t>(view->Role)).Add(pile.Key());
        } else {
            AddPile(hasher, game, *view, suitsPlay);
        }
    }
    for (std::size_t role = 0; role < kRoleCount; ++role) {
        if (!interchangeable[role].any) continue;
        hasher.Add(role);
        hasher.Add(interchangeable[role].sum.high);
        hasher.Add(interchangeable[role].sum.low);
    }
    const std::vector<int> state = game.RuleState();
    hasher.Add(state.size());
    for (int number : state) hasher.Add(static_cast<std::uint32_t>(number));
    return hasher.Key();
}

}  // namespace solver
