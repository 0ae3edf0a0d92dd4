/*
 * Wraps the "HELP" picture, baked or drawn at the card imagery's ratio, as an icon.
 */
#include "shell/help/help_glyph.h"

#include <QPixmap>

#include "cards/card_imagery.h"
#include "shell/art/shell_artwork.h"

QIcon HelpGlyph() {
    return QIcon(QPixmap::fromImage(ShellPicture(QStringLiteral("HELP"), CardImagery::DevicePixelRatio())));
}
