// The tool that bakes the art has none baked: it draws every picture, unites the club
// and outlines the ranks.
#include "cards/club_outline.h"
#include "cards/rank_glyphs.h"
#include "shell/art/baked_pictures.h"

namespace shell_art {

std::span<const BakedPicture> BakedPictures() { return {}; }

}  // namespace shell_art

namespace card_art {

BakedPath BakedClubOutline() { return {}; }
std::span<const BakedPath> BakedRankOutlines() { return {}; }

}  // namespace card_art
