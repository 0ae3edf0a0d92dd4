/*
 * Builds the Spider window's two table layouts, one for large cards and one for small, and its
 * popup menu. Each layout lists three rows of piles: one stock, eight foundations and ten tableau
 * columns, with the count as the third value of each row. The two layouts share their row names
 * and roles and differ only in their numbers.
 */
#include "games/spider.h"

namespace {

GameLayout MakeLargeLayout() {
    GameLayout layout{CZ_LARGE, 887, 646, "Spider", {}, 158, WindowSizing::FixedWidth, 480};
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 137, 145, 0.4f, 0.2f, false, false, false,
         FS_BLANK, std::nullopt, false},
        {"FoundPile", PileRole::Foundation, 8, 184, 88, 6, 0, 80, 125, 0.0f, 0.0f, true},
        {"TableauPile", PileRole::Tableau, 10, 8, 88, 161, 0, 80, 488, 0.0f, 20.0f, false, true},
    };
    return layout;
}

GameLayout MakeSmallLayout() {
    GameLayout layout{CZ_SMALL, 725, 506, "sSpider", {}, 136, WindowSizing::FixedWidth, 450};
    layout.rows = {
        {"DeckPileView", PileRole::Stock, 1, 8, 0, 8, 0, 107, 113, 0.4f, 0.2f, false, false, false,
         FS_BLANK, std::nullopt, false},
        {"FoundPile", PileRole::Foundation, 8, 208, 64, 6, 0, 61, 95, 0.0f, 0.0f, true},
        {"TableauPile", PileRole::Tableau, 10, 8, 72, 129, 0, 61, 370, 0.0f, 16.0f, false, true},
    };
    return layout;
}

}  // namespace

const GameLayout& SpiderLargeLayout() {
    // A function-local static is built once, on the first call, and the same object is returned
    // every time after, so the returned reference stays valid.
    static const GameLayout layout = MakeLargeLayout();
    return layout;
}

const GameLayout& SpiderSmallLayout() {
    static const GameLayout layout = MakeSmallLayout();
    return layout;
}

MenuTable SpiderMenu() {
    // The Same Suit Moves entry carries the command SpiderGame handles in GameCommand. ReadOptions
    // sets its check from the profile, a new deal enables it, and the first move disables it.
    return {
        {Command::Undo, "Undo1", "&Undo", "Ctrl+Z", false},
        MenuSeparator("N1"),
        {SpiderGame::kSameSuitMoves, "SameSuitBuilds1", "Same Suit &Moves", "", true, false, true, true},
        MenuSeparator("N2"),
        {Command::NewGame, "NewGame1", "&New Game", "Ctrl+N"},
        {Command::Restart, "Redeal1", "&Restart", "Ctrl+R"},
        {Command::Preferences, "Preferences1", "&Preferences...", "Ctrl+P"},
        {Command::Rules, "About1", "Rul&es...", "F1"},
        {Command::Statistics, "Statistics1", "&Statistics...", "Ctrl+S"},
    };
}
