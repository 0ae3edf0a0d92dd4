// The tool that draws the baked pictures has none of its own: it draws every one.
#include "shell/art/baked_pictures.h"

namespace shell_art {

std::span<const BakedPicture> BakedPictures() { return {}; }

}  // namespace shell_art
