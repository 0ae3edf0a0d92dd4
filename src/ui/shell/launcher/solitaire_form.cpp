/*
 * The launcher window. It lays out, at a fixed size, the game list, the jester picture, the help
 * button and the preview panel. It owns the sound manager and, once tray mode is first turned on,
 * the tray icon, and it registers itself as the window that SolitaireForm() returns. Keys in the
 * list and clicks on the jester reach it through its event filter. Closing it first asks every
 * open game window to close, and the close is refused if any window says no. Tray mode hides every
 * plain top-level window and brings them back from the tray icon. Tasks can be queued to run once
 * the window has first painted.
 */
#include "shell/launcher/solitaire_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "cards/card_imagery.h"
#include "games/registry.h"
#include "games/shell_services.h"
#include "games/window_placement.h"
#include "shell/help/help_glyph.h"
#include "shell/help/help_viewer.h"
#include "shell/help/info_box.h"
#include "platform/taskbar_buttons.h"
#include "shell/launcher/launcher_tray.h"
#include "shell/art/shell_artwork.h"
#include "shell/launcher/shell_wiring.h"
#include "shell/sound/sound_manager.h"

namespace {

const char* const kCaption = "Tablewise!";
const char* const kPlacementSection = "MainWindow";
const QRect kListPlace(4, 5, 157, 97);
const QRect kJesterPlace(214, 5, 72, 104);
const QRect kHelpButtonPlace(300, 80, 25, 25);
const QRect kImagePanelPlace(3, 109, 324, 129);
const QRect kGameImagePlace(2, 2, 320, 125);
const QRect kStartPanelPlace(72, 72, 185, 41);
constexpr int kListFontPixels = 12;
constexpr int kListItemHeight = 15;

// A QPointer clears itself when the launcher is destroyed, so SolitaireForm() then returns null
// rather than a dangling pointer.
QPointer<TSolitaireForm>& TheLauncher() {
    static QPointer<TSolitaireForm> launcher;
    return launcher;
}

QPixmap ShellPixmap(const char* name) {
    return QPixmap::fromImage(ShellPicture(QLatin1String(name), CardImagery::DevicePixelRatio()));
}

}  // namespace

TSolitaireForm::TSolitaireForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    // From here until it is destroyed, SolitaireForm() returns this window.
    TheLauncher() = this;
    setObjectName(QStringLiteral("SolitaireForm"));
    setWindowTitle(QLatin1String(kCaption));
    setFixedSize(kClientWidth, kClientHeight);
    new placement::Keeper(*this, kPlacementSection, true);  // owned by the window
    BuildList();
    BuildPictures();
    // The manager is given the function SoundPreferenceOn, not its current value, so a later
    // change of the preference is seen.
    soundManager_ = std::make_unique<TSoundManager>(SoundPreferenceOn);
    SetSoundManager(soundManager_.get());

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 opens help while any widget of the launcher window has focus.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TSolitaireForm::HelpButtonClick);
    gameSelectListBox_->setFocus();
}

TSolitaireForm::~TSolitaireForm() {
    // Saves only if closeEvent has not already done so. The true tells the save that the window is
    // being destroyed.
    if (!placementSaved_) SavePlacement(true);
    CardImagery::FreeCardBitmaps();
    // The global is cleared only if it still points at this window's manager, so SoundManager()
    // never hands out the manager that the unique_ptr is about to free.
    if (SoundManager() == soundManager_.get()) SetSoundManager(nullptr);
}

void TSolitaireForm::BuildList() {
    gameSelectListBox_ = new QListWidget(this);
    gameSelectListBox_->setObjectName(QStringLiteral("GameSelectListBox"));
    gameSelectListBox_->setGeometry(kListPlace);
    gameSelectListBox_->setToolTip(QStringLiteral("Select Solitaire Game"));
    gameSelectListBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    gameSelectListBox_->setUniformItemSizes(true);
    gameSelectListBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The colours of a hint window, like the tips the list shows.
    QPalette colours = gameSelectListBox_->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    gameSelectListBox_->setPalette(colours);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kListFontPixels);
    font.setBold(true);
    gameSelectListBox_->setFont(font);
    for (const GameEntry& game : GameRegistry()) {
        auto* item = new QListWidgetItem(QString::fromStdString(game.listText), gameSelectListBox_);
        // Every row is 15 pixels high, so the 97-pixel list shows about six games at once. The
        // width of 0 lets the list decide the width.
        item->setSizeHint(QSize(0, kListItemHeight));
    }
    // A click chooses a game, and so does moving through the list with the keys.
    connect(gameSelectListBox_, &QListWidget::clicked, this, [this] { GameSelectListBoxClick(); });
    // The filter below turns key moves in the list into game choices.
    gameSelectListBox_->installEventFilter(this);
}

void TSolitaireForm::BuildPictures() {
    const QPixmap jester = ShellPixmap("JESTER1");
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(kJesterPlace);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setPixmap(jester);
    image1_->setToolTip(QStringLiteral("Click for Info..."));
    image1_->setCursor(Qt::PointingHandCursor);
    image1_->installEventFilter(this);

    // The window takes the colour of the jester's background, so he stands on it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, jester.toImage().pixelColor(0, 0));
    setPalette(colours);
    setAutoFillBackground(true);

    helpButton_ = new QToolButton(this);
    helpButton_->setObjectName(QStringLiteral("HelpButton"));
    helpButton_->setGeometry(kHelpButtonPlace);
    helpButton_->setAutoRaise(true);
    helpButton_->setIcon(HelpGlyph());
    // This leaves a 19 x 19 icon with 3 pixels of margin on each side.
    helpButton_->setIconSize(kHelpButtonPlace.size() - QSize(6, 6));
    helpButton_->setToolTip(QStringLiteral("Help..."));
    // The button never takes focus, so the keys stay with the list and keep choosing games.
    helpButton_->setFocusPolicy(Qt::NoFocus);
    connect(helpButton_, &QToolButton::clicked, this, &TSolitaireForm::HelpButtonClick);

    imagePanel_ = new QFrame(this);
    imagePanel_->setObjectName(QStringLiteral("ImagePanel"));
    imagePanel_->setGeometry(kImagePanelPlace);
    imagePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    gameImage_ = new QLabel(imagePanel_);
    gameImage_->setObjectName(QStringLiteral("GameImage"));
    gameImage_->setGeometry(kGameImagePlace);
    gameImage_->setPixmap(ShellPixmap("STARTUP"));
    // The start picture keeps this corner of the felt plain; the panel over it shows
    // nothing of its own, so the felt shows through until a game is chosen.
    startPanel_ = new QWidget(imagePanel_);
    startPanel_->setObjectName(QStringLiteral("StartPanel"));
    startPanel_->setGeometry(kStartPanelPlace);
}

// --- pictures, help and tray ---

void TSolitaireForm::Image1Click() {
    // The info box is made on the first click and reused after that. The three calls bring it to
    // the front even when it is already open.
    if (!infoBox_) infoBox_ = new TInfoBox(this);
    infoBox_->show();
    infoBox_->raise();
    infoBox_->activateWindow();
}

TInfoBox* TSolitaireForm::InfoBox() const { return infoBox_.data(); }

void TSolitaireForm::HelpButtonClick() { HelpViewer::ShowContents(); }

void TSolitaireForm::SetTrayMode(bool on) {
    trayMode_ = on;
    // The tray object is made only the first time tray mode is turned on. Turning tray mode off
    // later keeps the object and just hides its icon.
    if (on && !tray_) {
        tray_ = std::make_unique<TLauncherTray>(ShellPixmap("APPICON"), [this] { TrayIconDblClick(); },
                                                [this] { close(); });
    }
    if (tray_) tray_->SetActive(on);
    // While tray mode is on, the windows leave the taskbar, so the tray icon becomes the way back.
    ShowTaskbarButtons(!on);
}

void TSolitaireForm::TrayIconDblClick() {
    // The windows hidden by GoToTray come back. Any that have been deleted since read as null and
    // are skipped. The launcher is restored separately below, and brought to the front.
    for (const QPointer<QWidget>& window : hiddenInTray_)
        if (window && window != this) window->showNormal();
    hiddenInTray_.clear();
    showNormal();
    raise();
    activateWindow();
}

void TSolitaireForm::MinimisedInTrayMode() {
    // Needs tray mode, a tray object and a desktop that shows tray icons, or a hidden launcher
    // could not be brought back; otherwise the window simply stays minimised. The hiding is put
    // off until the minimise being handled now has finished.
    if (trayMode_ && tray_ && tray_->Available()) QTimer::singleShot(0, this, &TSolitaireForm::GoToTray);
}

void TSolitaireForm::GoToTray() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible windows of plain Window type are hidden. Dialogs and tool windows have
        // other types and stay as they are.
        if (!window->isVisible() || window->windowType() != Qt::Window) continue;
        hiddenInTray_.emplace_back(window);
        window->hide();
    }
}

void TSolitaireForm::AfterFirstPaint(std::function<void()> task) {
    if (painted_) {
        // Even after the first paint, the task goes through the event loop, so it never runs
        // inside the code that queued it.
        QTimer::singleShot(0, this, std::move(task));
    } else {
        afterFirstPaint_.push_back(std::move(task));
    }
}

// --- events ---

bool TSolitaireForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    // sendEvent passes the key back through this same filter. forwardingKey_ lets that second pass
    // reach the list's own handling instead of looping. A key that leaves the row unchanged opens
    // nothing, for example Down on the last row.
    if (watched == gameSelectListBox_ && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // Moving through the list with the keys chooses as a click does.
        const int before = gameSelectListBox_->currentRow();
        forwardingKey_ = true;
        QCoreApplication::sendEvent(gameSelectListBox_, event);
        forwardingKey_ = false;
        if (gameSelectListBox_->currentRow() != before) GameSelectListBoxClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSolitaireForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Only the first paint releases the queued tasks, each one deferred to the event loop.
    for (auto& task : afterFirstPaint_) QTimer::singleShot(0, this, std::move(task));
    afterFirstPaint_.clear();
}

void TSolitaireForm::closeEvent(QCloseEvent* event) {
    // CloseGameWindows sets CloseAllowed to true, and any game window that refuses to close sets
    // it back to false. In that case the launcher stays open too.
    CloseGameWindows();
    if (!CloseAllowed) {
        event->ignore();
        return;
    }
    // false means the window is not being destroyed. This save marks placementSaved_, so the
    // destructor does not save a second time.
    SavePlacement(false);
    event->accept();
    // Closed is emitted only when the close has actually been accepted.
    emit Closed();
}

void TSolitaireForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // In tray mode a minimised launcher leaves the taskbar; the tray icon brings it back.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) MinimisedInTrayMode();
}

void TSolitaireForm::SavePlacement(bool destroying) {
    placement::Save(*this, Shell().settingsFile, kPlacementSection, destroying);
    placementSaved_ = true;
}

// This is null before the launcher is built and after it is destroyed.
TSolitaireForm* SolitaireForm() { return TheLauncher().data(); }
