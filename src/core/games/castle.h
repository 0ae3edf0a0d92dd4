#pragma once

#include "games/protocol.h"

// Beleaguered Castle: the four Aces start on the foundations and the other 48 cards
// lie face up in eight rows of six. Only a row's top card moves, one at a time: onto a
// row whose top card is one rank higher in any suit, into an empty row, or onto its
// foundation, built up by suit.
class CastleGame : public SolitaireGame {
public:
    CastleGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    const std::vector<TCardPileView*>& Rows() const { return rows_; }
    const std::vector<TCardPileView*>& Foundations() const { return foundations_; }
    TCardPileView& DeckView() const { return *deck_; }
    bool Interchangeable(PileRole role) const override;
    bool HomeSafeOnceLowerRanksAre() const override { return true; }
    bool MayBuildOn(const TCard& card, const TCard& base) const override;

protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    bool AutoplaySendsHome(const TCard& top) const override;
    int ComputeScore() const override;
    void MiddleButton(TCardPileView* view) override;

private:
    TCardPileView* FoundationTaking(const TCard& card) const;

    std::vector<TCardPileView*> rows_;
    std::vector<TCardPileView*> foundations_;
    TCardPileView* deck_;
};

GameConstants CastleGameConstants();

const GameLayout& CastleLargeLayout();
const GameLayout& CastleSmallLayout();
MenuTable CastleMenu();
