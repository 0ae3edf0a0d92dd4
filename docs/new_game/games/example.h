#pragma once

#include <vector>

#include "games/protocol.h"

// Example: one line on what the player does and how the game is won.
class ExampleGame : public SolitaireGame {
public:
    // The menu commands of this game's own, if any.
    static constexpr Command kExampleOption = OwnCommand(0);

    ExampleGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    bool AutoplaySendsHome(const TCard& top) const override;
    int ComputeScore() const override;
    void GameCommand(Command command) override;

private:
    std::vector<TCardPileView*> foundations_;
    std::vector<TCardPileView*> columns_;
};

GameConstants ExampleGameConstants();
const GameLayout& ExampleLargeLayout();
const GameLayout& ExampleSmallLayout();
MenuTable ExampleMenu();
