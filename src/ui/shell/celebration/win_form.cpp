/*
 * Shows the won-game dialog. A label cycles through pre-drawn animation frames on a timer, and
 * three buttons end the dialog with different result codes. The frames are drawn once in the
 * constructor. Showing the dialog centres it, starts the timer and plays the win sound.
 * ShowWinWindowModally makes the form, records it in the WinForm pointer while it runs, and
 * deletes it once exec returns.
 */
#include "shell/celebration/win_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/art/shell_artwork.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kClientWidth = 376;
// The 154-pixel animation leaves 38 pixels below it for the 6-pixel spacing, the button row and
// the 6-pixel bottom margin.
constexpr int kClientHeight = 192;
constexpr int kAnimationHeight = 154;
constexpr int kFramesPerSecond = 5;

}  // namespace

TWinForm::TWinForm(QWidget* parent) : QDialog(parent) {
    // A dialog border without any border icons: the player answers with a button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("You've Won!");
    setFixedSize(kClientWidth, kClientHeight);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);

    // A ratio below 1 is raised to 1, so frames are never coarser than the label's logical size.
    const qreal ratio = qMax<qreal>(1.0, devicePixelRatioF());
    // Converted to pixmaps once here, so Advance only swaps one pixmap for another.
    for (const QImage& frame : RenderWinAnimation(ratio)) frames_.push_back(QPixmap::fromImage(frame));

    animation_ = new QLabel(this);
    animation_->setFixedSize(kClientWidth, kAnimationHeight);
    // Needs at least one frame, since front() of an empty vector is undefined.
    animation_->setPixmap(frames_.front());

    auto* ok = new QPushButton("OK, Great!", this);
    auto* newGame = new QPushButton("New Game", this);
    auto* statistics = new QPushButton("Show Statistics...", this);
    ok->setDefault(true);
    // done() ends exec with the button's code, so the caller of exec sees 1, 6 or 7.
    connect(ok, &QPushButton::clicked, this, [this] { done(kOkResult); });
    connect(newGame, &QPushButton::clicked, this, [this] { done(kNewGameResult); });
    connect(statistics, &QPushButton::clicked, this, [this] { done(kStatisticsResult); });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addWidget(ok);
    buttons->addWidget(newGame);
    buttons->addWidget(statistics);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(6);
    layout->addWidget(animation_);
    layout->addLayout(buttons);
    ok->setFocus();

    timer_ = new QTimer(this);
    // 1000 / 5 gives 200 milliseconds a frame.
    timer_->setInterval(1000 / kFramesPerSecond);
    connect(timer_, &QTimer::timeout, this, &TWinForm::Advance);
}

TWinForm::~TWinForm() = default;

void TWinForm::Advance() {
    // Wraps past the last frame; with ten frames, frame 9 is followed by frame 0.
    frame_ = (frame_ + 1) % static_cast<int>(frames_.size());
    animation_->setPixmap(frames_[static_cast<std::size_t>(frame_)]);
}

void TWinForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the primary screen's available area at each show; with no primary screen the form
    // stays where Qt placed it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Started only on show, so the animation does not advance while the form is hidden before
    // exec.
    timer_->start();
    if (TSoundManager* sounds = SoundManager()) sounds->PlayWin();
}

// Escape is taken as the plain acknowledgement, the same as "OK, Great!".
void TWinForm::reject() { done(kOkResult); }

QPointer<TWinForm>& WinForm() {
    static QPointer<TWinForm> form;
    return form;
}

int ShowWinWindowModally(QWidget* parent) {
    auto* form = new TWinForm(parent);
    // Recorded before exec so that other code can reach the form during the modal loop; the
    // QPointer turns null by itself once the form is deleted.
    WinForm() = form;
    const int answer = form->exec();
    // Deleted straight after exec returns, so each call builds and draws a fresh form.
    delete form;
    return answer;
}
