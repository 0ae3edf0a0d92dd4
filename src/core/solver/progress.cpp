#include "solver/progress.h"

#include <algorithm>

namespace solver {
namespace {

constexpr int kPerCardHome = 100;
constexpr int kPerEmptyPile = 25;
constexpr int kPerCardFaceDown = -15;
constexpr int kPerCardBlocking = -5;

bool HoldsPlay(PileRole role) {
    return role == PileRole::Tableau || role == PileRole::Reserve || role == PileRole::FreeCell;
}

// Cards that lie above a lower card of their own pile and so must move before it can.
int BlockingCards(const TCardPile& pile) {
    int blocking = 0;
    int lowestBelow = RANK_COUNT;
    for (const CardRef& card : pile.Cards) {
        if (card->Value > lowestBelow) ++blocking;
        lowestBelow = std::min(lowestBelow, static_cast<int>(card->Value));
    }
    return blocking;
}

}  // namespace

int Progress(const SolitaireGame& game) {
    int home = 0;
    int onColumns = 0;
    bool hasFoundations = false;
    int score = 0;
    for (const auto& view : game.Views()) {
        const TCardPile& pile = view->Pile;
        if (view->Role == PileRole::Foundation) {
            hasFoundations = true;
            home += pile.GetCardCount();
        }
        if (!HoldsPlay(view->Role)) continue;
        if (view->Role == PileRole::Tableau) onColumns += pile.GetCardCount();
        if (pile.IsEmpty()) score += kPerEmptyPile;
        for (const CardRef& card : pile.Cards)
            if (!card->FaceUp) score += kPerCardFaceDown;
        score += kPerCardBlocking * BlockingCards(pile);
    }
    return score + kPerCardHome * (hasFoundations ? home : -onColumns);
}

}  // namespace solver
