#include "solver/position_key.h"

#include "games/forty_thieves.h"
#include "games/klondike.h"
#include "games/montana.h"
#include "games/pyramid.h"
#include "games/queen_italy.h"

namespace solver {
namespace {

constexpr char kPileEnd = '|';
constexpr char kStateStart = '#';

void AppendCard(std::string& key, const TCard& card) {
    // Suit and value fit in one byte each; the face rides on the suit's high bit.
    key += static_cast<char>(card.Suit | (card.FaceUp ? 0x40 : 0));
    key += static_cast<char>(card.Value);
}

void AppendNumber(std::string& key, int number) {
    key += std::to_string(number);
    key += ',';
}

// The counters beside the piles. A game missing here would let two positions that
// play differently share a key, and an exhausted search would lie.
void AppendGameState(std::string& key, const SolitaireGame& game) {
    key += kStateStart;
    if (const auto* klondike = dynamic_cast<const KlondikeGame*>(&game)) {
        AppendNumber(key, klondike->RedealCount());
    } else if (const auto* pyramid = dynamic_cast<const PyramidGame*>(&game)) {
        AppendNumber(key, pyramid->Pass());
    } else if (const auto* montana = dynamic_cast<const MontanaGame*>(&game)) {
        AppendNumber(key, montana->ShuffleCount());
    } else if (const auto* queen = dynamic_cast<const QueenItalyGame*>(&game)) {
        AppendNumber(key, queen->BaseChosen());
        AppendNumber(key, queen->BaseValue());
        AppendNumber(key, queen->Redealt());
    } else if (const auto* thieves = dynamic_cast<const FortyThievesGame*>(&game)) {
        // With two decks, which of two equal cards is a column's base is not on the table.
        for (std::size_t column = 0; column < thieves->Columns().size(); ++column) {
            const CardRef base = thieves->BaseCard(static_cast<int>(column) + 1);
            int at = -1;
            const auto& cards = thieves->Columns()[column]->Pile.Cards;
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (cards[i] == base) at = static_cast<int>(i);
            AppendNumber(key, at);
        }
    }
}

}  // namespace

std::string PositionKey(const SolitaireGame& game) {
    std::string key;
    for (const auto& view : game.Views()) {
        for (const CardRef& card : view->Pile.Cards) AppendCard(key, *card);
        key += kPileEnd;
    }
    AppendGameState(key, game);
    return key;
}

}  // namespace solver
