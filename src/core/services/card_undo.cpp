/*
 * Keeps one record per move in three parallel stacks, Sources, Targets and Piles, each record
 * holding a copy of the moved cards so the move can be carried back from target to source. The
 * menu item stays enabled while records remain, and Changed hears of each record and each
 * clearing.
 */
#include "services/card_undo.h"

#include "piles/card_pile_view.h"

void TCardUndo::RecordPile(TCardPileView* source, TCardPileView* target, const TCardPile& cards) {
    auto record = std::make_unique<TCardPile>();
    // A copy, so later changes to the caller's pile leave the record as it was.
    cards.CopyPileTo(*record);
    Sources.push_back(source);
    Targets.push_back(target);
    Piles.push_back(std::move(record));
    SetMenuEnabled(true);
    CheckConsistency();
    if (Changed) Changed();
}

void TCardUndo::RecordCard(TCardPileView* source, TCardPileView* target, CardRef card) {
    TCardPile single;
    single.AddCard(std::move(card));
    RecordPile(source, target, single);
}

void TCardUndo::Peek() {
    if (Piles.empty()) {
        LastSource = nullptr;
        LastTarget = nullptr;
        LastCards = nullptr;
        return;
    }
    LastSource = Sources.back();
    LastTarget = Targets.back();
    LastCards = Piles.back().get();
}

void TCardUndo::RestoreLast() {
    CheckConsistency();
    if (Piles.empty() || Sources.empty() || Targets.empty()) {
        LastSource = nullptr;
        LastTarget = nullptr;
        LastCards = nullptr;
        SetMenuEnabled(false);
        return;
    }
    Peek();
    for (const CardRef& card : LastCards->Cards) {
        LastTarget->Pile.RemoveCard(card);
        LastSource->Pile.AddCard(card);
    }
    // Piles keeps its top record, still reachable through LastCards, so the game can look at the
    // returned cards; DropLast removes that record afterwards.
    Sources.pop_back();
    Targets.pop_back();
}

void TCardUndo::DropLast() {
    if (!Piles.empty()) {
        Piles.pop_back();
        LastCards = nullptr;
    }
    if (Piles.empty()) SetMenuEnabled(false);
}

void TCardUndo::Clear() {
    while (!Piles.empty()) {
        Piles.back()->Empty(false);
        Piles.pop_back();
    }
    Sources.clear();
    Targets.clear();
    LastSource = nullptr;
    LastTarget = nullptr;
    LastCards = nullptr;
    SetMenuEnabled(false);
    if (Changed) Changed();
}

void TCardUndo::CheckConsistency() {
    if (Sources.size() != Piles.size() && Beep) Beep();
}

void TCardUndo::SetMenuEnabled(bool enabled) {
    if (MenuItem) MenuItem->Enabled = enabled;
}
