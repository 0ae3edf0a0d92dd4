// The tool that bakes the art has none baked: it draws every picture and unites the club.
#include "cards/club_outline.h"
#include "shell/art/baked_pictures.h"

namespace shell_art {

std::span<const BakedPicture> BakedPictures() { return {}; }

}  // namespace shell_art

namespace card_art {

std::span<const BakedPathElement> BakedClubOutline() { return {}; }
Qt::FillRule BakedClubFillRule() { return Qt::OddEvenFill; }

}  // namespace card_art
