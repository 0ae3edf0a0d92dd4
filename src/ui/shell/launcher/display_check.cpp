/*
 * Decides whether the desktop is large enough for a game at the chosen card size, and words the
 * message for a shortfall. CheckDesktop picks the reason. DisplayRequirementMessage appends the
 * matching sentence to the game's name.
 */
#include "shell/launcher/display_check.h"

#include "games/registry.h"

namespace {

const char* const kNeedsSvgaForLargeCards =
    " requires at least SVGA (800x600) desktop area to play using the large card preference.\n\n"
    "Increase your desktop area or select the small card size preference.";
const char* const kNeedsXgaForLargeCards =
    " requires at least XGA (1024x768) desktop area to play using the large card preference.\n\n"
    "Increase your desktop area or select the small card size preference.";
const char* const kNeedsSvga =
    " requires at least SVGA (800x600) desktop area to play.\n\n"
    "Increase your desktop area to play.";

}  // namespace

// Unlike the tails above, a whole sentence with external linkage, shown as it stands and not after
// a game's name.
const char* const kColorDepthMessage =
    "Tablewise requires at least high-color (16-bit) color palette setting to play.\n\n"
    "Please press the Help button below for more information.";

DisplayShortfall CheckDesktop(const GameEntry& game, _CardSize size, bool screenUnder800, bool screenUnder1024) {
    // A game that fits SVGA fails only with large cards on a screen under 800; with small cards,
    // 640 x 480 still fits.
    if (game.fitsSvga) return size == CZ_LARGE && screenUnder800 ? DISPLAY_NEEDS_SVGA : DISPLAY_FITS;
    // Other games with large cards need XGA, so a desktop under 1024 falls short.
    if (size == CZ_LARGE) return screenUnder1024 ? DISPLAY_NEEDS_XGA : DISPLAY_FITS;
    // With small cards those games need only SVGA.
    return screenUnder800 ? DISPLAY_NEEDS_SVGA : DISPLAY_FITS;
}

std::string DisplayRequirementMessage(const GameEntry& game, DisplayShortfall reason) {
    // A game with a single requirement can only fail it with large cards, whatever the reason.
    const char* tail = game.fitsSvga                    ? kNeedsSvgaForLargeCards
                       : reason == DISPLAY_NEEDS_XGA ? kNeedsXgaForLargeCards
                                                       : kNeedsSvga;
    // Each tail starts with a space, so the game's name is the sentence's subject.
    return game.constants.gameName + tail;
}
