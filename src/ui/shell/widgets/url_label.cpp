/*
 * Shows a bold, underlined label that is navy at rest and maroon while the left button is held
 * down. Releasing the left button inside the label opens the target with QDesktopServices.
 */
#include "shell/widgets/url_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

}  // namespace

TUrlLabel::TUrlLabel(const QString& text, const QUrl& target, QWidget* parent) : QLabel(text, parent), target_(target) {
    QFont underlined = font();
    underlined.setBold(true);
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setToolTip(target.toString());
    SetInk(kNavy);
}

void TUrlLabel::SetInk(const QColor& colour) {
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, colour);
    setPalette(ink);
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    // The ink turns maroon on the press and back to navy on any left release.
    if (event->button() == Qt::LeftButton) SetInk(kMaroon);
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SetInk(kNavy);
        // A release outside the label restores the colour but opens nothing, as with a button.
        if (rect().contains(event->position().toPoint())) QDesktopServices::openUrl(target_);
    }
    QLabel::mouseReleaseEvent(event);
}
