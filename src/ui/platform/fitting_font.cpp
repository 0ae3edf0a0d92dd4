#include "platform/fitting_font.h"

#include <QFontInfo>
#include <QLabel>

namespace {

bool WholeTextFits(const QLabel& label) {
    if (label.wordWrap()) return label.heightForWidth(label.width()) <= label.height();
    return label.sizeHint().width() <= label.width();
}

}  // namespace

void FitLabelFont(QLabel& label) {
    QFont font = label.font();
    // A font given in points has a pixel size only once it is matched.
    if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
    label.setFont(font);
    while (!WholeTextFits(label) && font.pixelSize() > kSmallestReadablePixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
    }
}
