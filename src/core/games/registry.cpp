/*
 * Lists every game the program offers. Each entry ties a list name, settings and form names,
 * constants, a factory and two layout getters together. The table is built once on first use, and
 * FindGame looks a game up in it by its list text. Factories come in two shapes: Make serves games
 * with a class of their own, and MakeWithRules serves families where one class plays several rule
 * sets, such as KlondikeGame for both Klondike and Double Klondike.
 */
#include "games/registry.h"

#include "games/castle.h"
#include "games/double_klondike.h"
#include "games/forty_thieves.h"
#include "games/freecell.h"
#include "games/indian_patience.h"
#include "games/golf.h"
#include "games/klondike.h"
#include "games/montana.h"
#include "games/pyramid.h"
#include "games/queen_italy.h"
#include "games/sea_towers.h"
#include "games/spider.h"

namespace {

// Instantiated once per game class, this gives every entry a plain function pointer of the same
// signature. The settings path is moved into the game.
template <typename Game>
std::unique_ptr<SolitaireGame> Make(const GameLayout& layout, GameHost& host, std::filesystem::path settings) {
    return std::make_unique<Game>(layout, host, std::move(settings));
}

// Games of one family are one class played by different rule sets.
template <typename Game, auto Rules>
std::unique_ptr<SolitaireGame> MakeWithRules(const GameLayout& layout, GameHost& host,
                                             std::filesystem::path settings) {
    // Rules is a function called on every construction, and its result is handed to the game ahead
    // of the layout.
    return std::make_unique<Game>(Rules(), layout, host, std::move(settings));
}

// Wraps a layout getter as a function returning a pointer. The pointer stays valid because the
// shown getters return a function-local static.
template <const GameLayout& (*Layout)()>
const GameLayout* LayoutOf() {
    return &Layout();
}

// Entries stand in alphabetical order of list text. Each rule-set entry calls its rules function
// once more here, only to read the constants.
std::vector<GameEntry> MakeRegistry() {
    // Game name, settings section, confirmation limit, winning score, help topic, decks.
    return {
        {"Beleaguered Castle", "CASTLE", "TCastleForm", "TsCastleForm", CastleGameConstants(), true,
         Make<CastleGame>, LayoutOf<CastleLargeLayout>, LayoutOf<CastleSmallLayout>},
        {"Double Klondike", "DBLKLONDIKE", "TDblKlondikeForm", "TsDblKlondikeForm",
         DoubleKlondikeGameRules().constants, false, MakeWithRules<KlondikeGame, DoubleKlondikeGameRules>,
         LayoutOf<DoubleKlondikeLargeLayout>, LayoutOf<DoubleKlondikeSmallLayout>},
        {"Forty Thieves", "FORTYTHIEVES", "TFortyThievesForm", "TsFortyThievesForm",
         FortyThievesGameRules().constants, false, MakeWithRules<FortyThievesGame, FortyThievesGameRules>,
         LayoutOf<FortyThievesLargeLayout>, LayoutOf<FortyThievesSmallLayout>},
        {"Free Cell", "FREECELL", "TFreeCellForm", "TsFreeCellForm", FreeCellGameRules().constants, true,
         MakeWithRules<FreeCellGame, FreeCellGameRules>, LayoutOf<FreeCellLargeLayout>, LayoutOf<FreeCellSmallLayout>},
        {"Golf", "GOLF", "TGolfForm", "TsGolfForm", GolfGameConstants(), true, Make<GolfGame>,
         LayoutOf<GolfLargeLayout>, LayoutOf<GolfSmallLayout>},
        {"Indian Patience", "INDIAN", "TIndianPatienceForm", "TsIndianPatienceForm",
         IndianPatienceGameRules().constants, false, MakeWithRules<FortyThievesGame, IndianPatienceGameRules>,
         LayoutOf<IndianPatienceLargeLayout>, LayoutOf<IndianPatienceSmallLayout>},
        {"Klondike", "KLONDIKE", "TKlondikeForm", "TsKlondikeForm", KlondikeGameRules().constants, true,
         MakeWithRules<KlondikeGame, KlondikeGameRules>, LayoutOf<KlondikeLargeLayout>, LayoutOf<KlondikeSmallLayout>},
        {"Montana", "MONTANA", "TMontanaForm", "TsMontanaForm", MontanaGameConstants(), false, Make<MontanaGame>,
         LayoutOf<MontanaLargeLayout>, LayoutOf<MontanaSmallLayout>},
        {"Pyramid", "PYRAMID", "TPyramidForm", "TsPyramidForm", PyramidGameConstants(), true, Make<PyramidGame>,
         LayoutOf<PyramidLargeLayout>, LayoutOf<PyramidSmallLayout>},
        {"Queen of Italy", "QUEENITALY", "TQueenItalyForm", "TsQueenItalyForm", QueenItalyConstants(), false,
         Make<QueenItalyGame>, LayoutOf<QueenItalyLargeLayout>, LayoutOf<QueenItalySmallLayout>},
        {"Sea Towers", "SEAHAVEN", "TSeaHavenForm", "TsSeaHavenForm", SeaTowersGameRules().constants, false,
         MakeWithRules<FreeCellGame, SeaTowersGameRules>, LayoutOf<SeaTowersLargeLayout>,
         LayoutOf<SeaTowersSmallLayout>},
        {"Spider", "SPIDER", "TSpiderForm", "TsSpiderForm", SpiderGameConstants(), false, Make<SpiderGame>,
         LayoutOf<SpiderLargeLayout>, LayoutOf<SpiderSmallLayout>},
    };
}

}  // namespace

const std::vector<GameEntry>& GameRegistry() {
    // The table is built on the first call and kept for the program's life, so the entry pointers
    // FindGame returns stay valid.
    static const std::vector<GameEntry> registry = MakeRegistry();
    return registry;
}

const GameEntry* FindGame(const std::string& listText) {
    // A linear search with an exact, case-sensitive comparison: the first match wins, and nullptr
    // means no entry has that text.
    for (const GameEntry& entry : GameRegistry())
        if (entry.listText == listText) return &entry;
    return nullptr;
}
