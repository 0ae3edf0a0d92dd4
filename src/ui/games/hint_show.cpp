#include "games/hint_show.h"

#include <algorithm>

#include <QEasingCurve>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWidget>

#include "games/drag_layer.h"
#include "games/game_window.h"
#include "games/pile_widget.h"

namespace {

// Slow enough to follow with the eye, quick enough not to keep the player waiting.
constexpr int kLiftMilliseconds = 150;
constexpr int kGlideMilliseconds = 700;
constexpr int kHoldMilliseconds = 600;
constexpr int kLiftHeight = 10;
constexpr int kNoteMargin = 6;
// A note is a line of text: it stays, from the show's start, long enough to be read,
// after the cards are back in their place.
constexpr int kNoteMilliseconds = 5000;

QPoint CardPlace(const TCardPileView& view, int index) {
    return QPoint(view.Left + view.CardLeft(index), view.Top + view.CardTop(index));
}

}  // namespace

// Centred at the foot of the table, wrapped to the table's width, in the colours of a
// tooltip so that it reads on any table background.
void HintShow::ShowNote(const QString& note) {
    if (note.isEmpty()) return;
    if (!note_) {
        note_ = new QLabel(&window_);
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignCenter);
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setAutoFillBackground(true);
        QPalette palette = QToolTip::palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
        note_->setPalette(palette);
        note_->setFrameShape(QFrame::Box);
        note_->setMargin(kNoteMargin);
    }
    note_->setText(note);
    // One line where the table is wide enough, wrapped where it is not.
    const int oneLine = note_->fontMetrics().horizontalAdvance(note) + 2 * (kNoteMargin + note_->frameWidth()) + 1;
    const int width = std::min(window_.width() - 2 * kNoteMargin, oneLine);
    const int height = note_->heightForWidth(width);
    note_->setGeometry((window_.width() - width) / 2, window_.height() - height - kNoteMargin, width, height);
    note_->show();
    note_->raise();
}

HintShow::HintShow(GameWindow& window) : QObject(&window), window_(window) {
    noteTimer_.setSingleShot(true);
    connect(&noteTimer_, &QTimer::timeout, this, [this] {
        if (note_) note_->hide();
    });
}

HintShow::~HintShow() { Stop(); }

bool HintShow::Showing() const { return animation_ != nullptr; }

QString HintShow::Note() const { return note_ && !note_->isHidden() ? note_->text() : QString(); }

void HintShow::Show(const GameMove& move, const QString& note) {
    Stop();
    const TCardPileView& source = *move.source;
    const int count = move.kind == GameMove::Kind::Click ? 1 : move.cardCount;
    const int first = source.Pile.GetCardCount() - count;
    if (count <= 0 || first < 0) return;
    ShowNote(note);
    TCardPile cards;
    for (int i = first; i < source.Pile.GetCardCount(); ++i) cards.AddCard(source.Pile.CardAt(i));

    const QPoint from = CardPlace(source, first);
    const QPoint lifted = from - QPoint(0, kLiftHeight);
    QPoint to = lifted;
    if (move.kind == GameMove::Kind::Drag && move.destination) {
        const TCardPileView& destination = *move.destination;
        to = CardPlace(destination, destination.Pile.GetCardCount());
    }
    if (!layer_) layer_ = new DragLayer(window_);
    layer_->Show(cards, source, from);
    source_ = window_.WidgetFor(source);
    if (source_) source_->SetLifted(count);

    const int total = kLiftMilliseconds + kGlideMilliseconds + kHoldMilliseconds;
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(total);
    animation->setStartValue(from);
    // The cards rise, travel, then stay put until the end.
    animation->setKeyValueAt(double(kLiftMilliseconds) / total, lifted);
    animation->setKeyValueAt(double(kLiftMilliseconds + kGlideMilliseconds) / total, to);
    animation->setEndValue(move.kind == GameMove::Kind::Click ? from : to);
    animation->setEasingCurve(QEasingCurve::InOutSine);
    connect(animation, &QVariantAnimation::valueChanged, layer_, [this](const QVariant& at) {
        if (layer_) layer_->Follow(at.toPoint());
    });
    connect(animation, &QVariantAnimation::finished, this, &HintShow::EndCards);
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    if (!note.isEmpty()) noteTimer_.start(kNoteMilliseconds);
}

void HintShow::Stop() {
    EndCards();
    noteTimer_.stop();
    if (note_) note_->hide();
}

void HintShow::EndCards() {
    if (animation_) {
        QVariantAnimation* animation = animation_;
        animation_ = nullptr;
        animation->disconnect(this);
        animation->stop();
    }
    if (layer_) layer_->End();
    if (source_) source_->SetLifted(0);
    source_ = nullptr;
}
