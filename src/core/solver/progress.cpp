#include "solver/progress.h"

#include <algorithm>
#include <vector>

namespace solver {
namespace {

constexpr int kPerCardHome = 100;
constexpr int kPerEmptyPile = 25;
constexpr int kPerCardFaceDown = -15;
constexpr int kPerCardBlocking = -5;
constexpr int kPerCardOverNextHome = -20;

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

// Whether a card is the next its suit needs on some foundation built up by suit:
// one rank above a foundation's top of its suit, or an Ace while a foundation is empty.
bool NextHome(const TCard& card, const std::vector<const TCard*>& tops, bool emptyFoundation) {
    if (card.Value == CV_ACE) return emptyFoundation;
    return std::any_of(tops.begin(), tops.end(), [&card](const TCard* top) {
        return top->Suit == card.Suit && top->Value + 1 == card.Value;
    });
}

// Cards that lie on a card its foundation waits for next: the work before it goes home.
int CardsOverNextHome(const SolitaireGame& game) {
    std::vector<const TCard*> tops;
    bool emptyFoundation = false;
    for (const auto& view : game.Views()) {
        if (view->Role != PileRole::Foundation) continue;
        if (const CardRef top = view->Pile.Top())
            tops.push_back(top.get());
        else
            emptyFoundation = true;
    }
    int over = 0;
    for (const auto& view : game.Views()) {
        if (view->Role != PileRole::Tableau) continue;
        const auto& cards = view->Pile.Cards;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (NextHome(*cards[i], tops, emptyFoundation)) over += static_cast<int>(cards.size() - 1 - i);
    }
    return over;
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
    if (hasFoundations) score += kPerCardOverNextHome * CardsOverNextHome(game);
    return score + kPerCardHome * (hasFoundations ? home : -onColumns);
}

}  // namespace solver
