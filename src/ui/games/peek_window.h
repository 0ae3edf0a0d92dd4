#pragma once

#include <QDialog>

#include "cards/card.h"

class QLabel;

// "Peek": a small modeless window that stays on top of its game and shows the face
// of one card, the next card of the stock, whatever way up it lies.
class TFTPeekDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFTPeekDlg(QWidget* game);

    // Shows the card's face; a null card keeps the picture there was.
    void SetCard(const CardRef& card);
    const CardRef& Card() const { return card_; }
    // The picture as shown, with its corners rounded off in the dialog's colour.
    QPixmap Picture() const;

private:
    void Refresh();

    CardRef card_;
    QLabel* image_;
};
