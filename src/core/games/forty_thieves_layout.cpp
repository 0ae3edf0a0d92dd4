/*
 * Describes the Forty Thieves tables at two sizes and the game's popup menu. Each table is built
 * once, on first request, and lives for the rest of the program; it lists the stock, the waste,
 * ten columns and eight foundations. The menu is built anew on each call and reaches the game
 * through its rules. Its Peek item carries the game's own command.
 */
#include "games/forty_thieves.h"

namespace {

// Taken from the game class, so the table lays out exactly as many columns as the game expects.
constexpr int kColumns = FortyThievesGame::kColumns;
constexpr int kFoundations = 8;
// The window keeps its width; it may grow taller than this (outer height).
constexpr int kLargeMinimumHeight = 600;
constexpr int kSmallMinimumHeight = 520;

GameLayout MakeLargeLayout() {
    GameLayout layout{
        CZ_LARGE, 885, 675, "FortyThieves", {}, 298, WindowSizing::FixedWidth, kLargeMinimumHeight};
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 137, 145, 0.4f, 0.2f, false, false, false,
         FS_BLANK, std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 152, 0, 8, 0, 729, 125, 12.0f, 0.0f, false, true,
         false, FS_BLANK, std::nullopt, false},
        {"TableauPile", PileRole::Tableau, kColumns, 8, 88, 160, 0, 80, 377, 0.0f, 20.0f, false,
         true},
        {"FoundPile", PileRole::Foundation, kFoundations, 96, 88, 546, 0, 80, 125, 0.0f, 0.0f, true,
         false, false, FS_BLANK, std::nullopt, true, 1, 129},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{
        CZ_SMALL,           725, 520, "sFortyThieves", {}, 250, WindowSizing::FixedWidth,
        kSmallMinimumHeight};
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 107, 113, 0.4f, 0.2f, false, false, false,
         FS_BLANK, std::nullopt, false},
        {"DiscardPileView", PileRole::Waste, 1, 128, 0, 8, 0, 593, 95, 9.0f, 0.0f, false, true,
         false, FS_BLANK, std::nullopt, false},
        {"TableauPile", PileRole::Tableau, kColumns, 8, 72, 136, 0, 61, 270, 0.0f, 16.0f, false,
         true},
        {"FoundPile", PileRole::Foundation, kFoundations, 80, 72, 418, 0, 61, 95, 0.0f, 0.0f, true,
         false, false, FS_BLANK, std::nullopt, true, 1, 102},
    };
    return layout;
}

}  // namespace

const GameLayout& FortyThievesLargeLayout() {
    // Built on the first call only; later calls return the same object.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& FortyThievesSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable FortyThievesMenu() {
    // The Peek entry carries kPeek, which GameCommand turns into Peek and MenuOpening disables
    // while the stock is empty. HasPeek finds the item only through this table, so a menu without
    // it gives the game no peek window.
    return {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N1"),
        {Command::Autoplay, "Autoplay1", "&Autoplay", "Ctrl+A", true, false, true, true},
        MenuSeparator("N2"),
        {Command::NewGame, "NewDeal1", "&New Game", "Ctrl+N"},
        {Command::Restart, "Redeal1", "&Restart", "Ctrl+R"},
        {FortyThievesGame::kPeek, "Peek1", "Pee&k...", "F2"},
        {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"},
        {Command::Rules, "About1", "Rul&es...", "F1"},
        {Command::Statistics, "Statistics1", "S&tatistics...", "Ctrl+S"},
    };
}
