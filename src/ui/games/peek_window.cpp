#include "games/peek_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "cards/card_imagery.h"
#include "platform/fitting_font.h"

namespace {

constexpr QSize kClientSize(114, 188);
// The label reaches the client's right edge and the picture's top: all the room there is.
constexpr QRect kLabelRect(14, 8, 100, 16);
constexpr QRect kImageRect(16, 24, 80, 125);
constexpr QRect kOkRect(23, 156, 66, 25);
// The program's small dialogs are lettered in Arial at 12 pixels.
constexpr int kTextPixels = 12;

// The twelve pixels that round a card's corners, three at each corner, in the card's
// logical pixels whatever the screen's pixel ratio.
void RoundCorners(QImage& picture, const QColor& face) {
    const QSize size = picture.deviceIndependentSize().toSize();
    const int w = size.width();
    const int h = size.height();
    const QPoint corners[] = {{1, 0},         {0, 0},         {0, 1},         {w - 1, 0},
                              {w - 2, 0},     {w - 1, 1},     {w - 1, h - 1}, {w - 2, h - 1},
                              {w - 1, h - 2}, {0, h - 1},     {1, h - 1},     {0, h - 2}};
    QPainter painter(&picture);
    for (const QPoint& pixel : corners) painter.fillRect(QRect(pixel, QSize(1, 1)), face);
}

}  // namespace

TFTPeekDlg::TFTPeekDlg(QWidget* game) : QDialog(game, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TFTPeekDlg");
    setWindowTitle("Peek");
    setModal(false);
    setFixedSize(kClientSize);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(kTextPixels);
    setFont(arial);
    auto* label = new QLabel("Next card in stock", this);
    label->setObjectName("Label1");
    label->setGeometry(kLabelRect);
    FitLabelFont(*label);
    image_ = new QLabel(this);
    image_->setObjectName("Image1");
    image_->setGeometry(kImageRect);
    image_->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setGeometry(kOkRect);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TFTPeekDlg::SetCard(const CardRef& card) {
    if (card) card_ = card;
    Refresh();
}

void TFTPeekDlg::Refresh() {
    if (!card_) return;
    QImage picture = CardImagery::GetCardBitmap(*card_).toImage().convertToFormat(QImage::Format_ARGB32);
    RoundCorners(picture, palette().color(QPalette::Button));
    image_->setPixmap(QPixmap::fromImage(picture));
}

QPixmap TFTPeekDlg::Picture() const { return image_->pixmap(); }
