/*
 * The constructor lays out fixed-position controls and selects the first game. Opening the dialog
 * runs FormShow, which selects the game whose window is open and sets the winnable box to match.
 * ShowStatistics then reads that game's section from the settings file and fills the pie, the two
 * fields and the streak bars. The charts are built by the first refresh, so BuildCharts must run
 * before ShowWinLoss or ShowStreaks touch the panels. section_ is the only state the selection and
 * the refresh share; the clear commands write to it and then refresh. A file-static QPointer
 * tracks the run's single dialog for ShowStatisticsModally.
 */
#include "shell/statistics/statistics_dialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <array>
#include <memory>

#include "games/game_window.h"
#include "games/registry.h"
#include "games/shell_services.h"
#include "services/day_number.h"
#include "services/profile.h"
#include "services/statistics.h"
#include "services/value_codec.h"
#include "shell/statistics/statistics_charts.h"
#include "services/winnable_deals.h"

namespace {

constexpr auto kCaption = "Tablewise!";
constexpr int kStatisticsHelpTopic = 503;

// The game box lists the games in the launcher's order, with the dialog's own
// spelling of their names.
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kPlaceholderGrey(128, 128, 128);
const QString kNotAvailable = QStringLiteral("N/A");
// The attempts field's text from when it is made until a refresh finds a count.
const QString kInitialAttempts = QStringLiteral("0");

// Layout of the client area, in pixels.
constexpr int kClientWidth = 414;
constexpr int kClientHeight = 423;
constexpr int kDialogFontHeight = 13;
constexpr int kTitleFontHeight = 32;
constexpr int kPlaceholderFontHeight = 21;
constexpr int kEdge = 6;
// 414 - 2 * 6 = 402, so each rule runs from x = 6 to x = 408.
constexpr int kRuleWidth = kClientWidth - 2 * kEdge;
const QRect kTitleRect(10, 4, 190, 42);
const QRect kGameLabelRect(194, 16, 50, 22);
const QRect kGameBoxRect(248, 16, 158, 22);
constexpr int kTopRuleY = 50;
const QRect kGamesWonRect(7, 56, 401, 224);
constexpr int kMiddleRuleY = 284;
const QRect kStreakRect(7, 290, 400, 81);
constexpr int kBottomRuleY = 377;
const QRect kOKRect(252, 388, 75, 25);
const QRect kHelpRect(333, 388, 75, 25);
// Beside the buttons: the games of deals proven winnable, kept apart.
const QRect kWinnableBoxRect(10, 390, 200, 22);
// Inside the pie chart, a left-hand column: the legend, then the two fields.
const QRect kGamesWonLegendRect(4, 6, 172, 58);
const QRect kAttemptsLabelRect(10, 76, 132, 34);
const QRect kAttemptsFieldRect(10, 112, 72, 22);
const QRect kAvgScoreLabelRect(10, 146, 132, 34);
const QRect kAvgScoreFieldRect(10, 182, 72, 22);
// Inside the streak chart, under its title; wide enough for a long date.
const QRect kStreakLegendRect(134, 20, 264, 60);

// A pixel size keeps text heights in step with the pixel layout constants above.
QFont ArialOfHeight(int pixelHeight) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    return font;
}

// Captions keep the line breaks they were written with; a label wants plain ones.
QString LabelText(const char* caption) {
    // For example, "Total # of Games \r\nAttempted:" becomes a two-line label.
    return QString::fromLatin1(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void AddRule(QWidget* parent, int y) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // A height of 2 leaves room for the sunken line's dark and light edges.
    rule->setGeometry(kEdge, y, kRuleWidth, 2);
}

// Grey centred text in a chart's area; a chart panel made later covers it, and hiding that panel
// shows the text again.
QLabel* AddPlaceholder(QWidget* parent, const char* name, const char* text, const QRect& area) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ArialOfHeight(kPlaceholderFontHeight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kPlaceholderGrey);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(area);
    return label;
}

// The label is bottom-aligned so its last line sits just above the field, and it is named after
// the field with "el_" in front.
QLineEdit* AddField(QWidget* parent, const char* name, const char* caption, const QString& initial,
                    const QRect& labelArea, const QRect& fieldArea) {
    auto* label = new QLabel(LabelText(caption), parent);
    label->setObjectName(QStringLiteral("el_") + QString::fromLatin1(name));
    label->setGeometry(labelArea);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* field = new QLineEdit(initial, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setGeometry(fieldArea);
    label->setBuddy(field);
    return field;
}

// A right click anywhere on a chart opens the dialog's own popup menu.
void DeferContextMenu(QWidget& chart) {
    // NoContextMenu passes the request up to the parent, so it reaches the dialog's
    // contextMenuEvent. A scroll area's viewport receives the mouse itself and needs the same
    // policy.
    chart.setContextMenuPolicy(Qt::NoContextMenu);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(&chart))
        view->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
}

// The chart, or without the charts module an empty panel in its place, so that the
// controls laid over the chart still show.
QWidget* ChartPanel(QChartView* chart, QWidget* parent, const QRect& place, const char* name) {
    // A chart view is already placed by its maker; only the plain substitute panel needs its
    // geometry set here.
    QWidget* panel = chart ? ChartWidget(chart) : new QWidget(parent);
    if (!chart) {
        panel->setGeometry(place);
        // It covers the placeholder texts as the chart would: there are numbers to show.
        panel->setAutoFillBackground(true);
    }
    panel->setObjectName(QString::fromLatin1(name));
    // ShowWinLoss and ShowStreaks show the panel only when there is something to draw.
    panel->hide();
    DeferContextMenu(*panel);
    return panel;
}

QPointer<TStatisticsDlg>& TheDialog() {
    // A QPointer turns null by itself when the dialog is destroyed, so StatisticsDlg never hands
    // out a dangling pointer.
    static QPointer<TStatisticsDlg> dialog;
    return dialog;
}

}  // namespace

TStatisticsDlg::TStatisticsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StatisticsDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    QFont dialogFont = font();
    dialogFont.setPixelSize(kDialogFontHeight);
    setFont(dialogFont);
    setFixedSize(kClientWidth, kClientHeight);

    // Order matters: SelectGame needs the game box from BuildHeader. The charts are not made yet;
    // the first ShowStatistics makes them.
    BuildHeader();
    BuildPlaceholders();
    BuildButtonsAndMenu();
    SelectGame(0);
}

void TStatisticsDlg::BuildHeader() {
    auto* title = new QLabel(QStringLiteral("Statistics"), this);
    title->setObjectName(QStringLiteral("StatsLabel"));
    title->setFont(ArialOfHeight(kTitleFontHeight));
    title->setGeometry(kTitleRect);

    gameSelectBox_ = new QComboBox(this);
    gameSelectBox_->setObjectName(QStringLiteral("GameSelectBox"));
    // The games by the names their captions give them, in the launcher's order.
    for (const GameEntry& game : GameRegistry()) gameSelectBox_->addItem(QString::fromStdString(game.constants.gameName));
    // Lets every game show in the drop-down list without scrolling.
    gameSelectBox_->setMaxVisibleItems(gameSelectBox_->count());
    gameSelectBox_->setGeometry(kGameBoxRect);
    // SelectGame blocks this signal, so only a change the player makes refreshes through
    // GameSelectBoxChange.
    connect(gameSelectBox_, &QComboBox::currentIndexChanged, this,
            &TStatisticsDlg::GameSelectBoxChange);

    auto* gameLabel = new QLabel(QStringLiteral("Game:"), this);
    gameLabel->setObjectName(QStringLiteral("el_GameSelectBox"));
    gameLabel->setBuddy(gameSelectBox_);
    gameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gameLabel->setGeometry(kGameLabelRect);

    // The three rules, at y = 50, 284 and 377, separate the header, the pie, the streaks and the
    // buttons.
    AddRule(this, kTopRuleY);
    AddRule(this, kMiddleRuleY);
    AddRule(this, kBottomRuleY);
}

void TStatisticsDlg::BuildPlaceholders() {
    // Made before the charts, so the chart panels created later as siblings stack over these
    // texts.
    label1_ = AddPlaceholder(this, "Label1", "No Statistics Available", kGamesWonRect);
    label2_ = AddPlaceholder(this, "Label2", "No Winning Streaks", kStreakRect);
}

void TStatisticsDlg::BuildButtonsAndMenu() {
    okBtn_ = new QPushButton(QStringLiteral("OK"), this);
    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    okBtn_->setGeometry(kOKRect);
    okBtn_->setDefault(true);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

    helpBtn_ = new QPushButton(QStringLiteral("&Help"), this);
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    helpBtn_->setGeometry(kHelpRect);
    // Keeps Enter going to OK even while Help has the focus.
    helpBtn_->setAutoDefault(false);
    connect(helpBtn_, &QPushButton::clicked, this, &TStatisticsDlg::HelpBtnClick);

    winnableBox_ = new QCheckBox(QStringLiteral("&Winnable deals only"), this);
    winnableBox_->setObjectName(QStringLiteral("WinnableDealsBox"));
    winnableBox_->setGeometry(kWinnableBoxRect);
    // Toggling the box switches section_ between the plain and the winnable-deals section of the
    // current game. SelectGame does not refresh, so the refresh is called after it.
    connect(winnableBox_, &QCheckBox::toggled, this, [this] {
        SelectGame(gameSelectBox_->currentIndex());
        ShowStatistics();
    });

    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* clearWinLoss = popupMenu1_->addAction(QStringLiteral("Clear &Win/Loss Stats"));
    clearWinLoss->setObjectName(QStringLiteral("ClearWinLoss"));
    connect(clearWinLoss, &QAction::triggered, this, &TStatisticsDlg::ClearWinLossClick);
    QAction* clearStreaks = popupMenu1_->addAction(QStringLiteral("Clear &Streaks"));
    clearStreaks->setObjectName(QStringLiteral("ClearStreaks1"));
    connect(clearStreaks, &QAction::triggered, this, &TStatisticsDlg::ClearStreaksClick);
}

// Made on the first refresh, in front of the placeholder texts they cover, and
// hidden until there is something to show.
void TStatisticsDlg::BuildCharts() {
    // Null without the charts module; ChartPanel then puts a plain widget in its place.
    gamesWonChart_ = MakePieChartView(this, kGamesWonRect, kGamesWonLegendRect);
    gamesWonPanel_ = ChartPanel(gamesWonChart_, this, kGamesWonRect, "GamesWonChart");
    // The fields are children of the panel, so they hide and show with it.
    totalAttemptsField_ = AddField(gamesWonPanel_, "TotalAttemptsField",
                                   "Total # of Games \r\nAttempted:", kInitialAttempts,
                                   kAttemptsLabelRect, kAttemptsFieldRect);
    avgScoreField_ =
        AddField(gamesWonPanel_, "AvgScoreField", "Average Score of \r\nGames Lost:", kNotAvailable,
                 kAvgScoreLabelRect, kAvgScoreFieldRect);

    streakChart_ =
        MakeBarChartView(this, kStreakRect, QStringLiteral("Winning Streaks"), kStreakLegendRect);
    streakPanel_ = ChartPanel(streakChart_, this, kStreakRect, "StreakChart");
}

void TStatisticsDlg::SelectGame(int index) {
    // The index must be a valid registry index; GameSelectBoxChange filters out other values
    // before calling this.
    const std::string& gameSection = GameRegistry()[std::size_t(index)].constants.settingsSection;
    section_ = winnableBox_ && winnableBox_->isChecked() ? winnable_deals::StatisticsSection(gameSection) : gameSection;
    // Without the blocker, setCurrentIndex would fire GameSelectBoxChange and refresh a second
    // time. The blocker releases the signal when it goes out of scope.
    const QSignalBlocker quiet(gameSelectBox_);
    gameSelectBox_->setCurrentIndex(index);
}

void TStatisticsDlg::FormShow() {
    const auto& games = GameRegistry();
    // The first game in registry order with a window open, large or small, wins. When no window is
    // open, the previous selection and box state are kept.
    for (std::size_t index = 0; index < games.size(); ++index) {
        const QPointer<GameWindow>& large = WindowReference(games[index].largeWindowClass);
        const QPointer<GameWindow>& small = WindowReference(games[index].smallWindowClass);
        if (large || small) {
            // The open window's deal says which statistics it plays for.
            const GameWindow& window = large ? *large : *small;
            // Blocked so the toggled handler does not refresh before the game is selected; the
            // single refresh comes after the loop.
            const QSignalBlocker quiet(winnableBox_);
            // The box ends up checked when the open window's game plays for a section other than
            // the game's plain one.
            winnableBox_->setChecked(window.Game().StatisticsSection() != games[index].constants.settingsSection);
            SelectGame(int(index));
            break;
        }
    }
    ShowStatistics();
}

void TStatisticsDlg::GameSelectBoxChange(int index) {
    // An out-of-range index, such as -1 from a cleared box, still refreshes the current game.
    if (index >= 0 && index < int(GameRegistry().size())) SelectGame(index);
    ShowStatistics();
}

void TStatisticsDlg::ShowStatistics() {
    // gamesWonPanel_ serves as the built flag, because ChartPanel always returns a widget even
    // without the module.
    if (!gamesWonPanel_) BuildCharts();
    // A new profile on each refresh, so the dialog shows whatever the settings file holds now.
    TProfile profile(section_, Shell().settingsFile);
    const StatisticsSummary summary = ReadStatistics(profile);
    ShowWinLoss(summary);
    ShowStreaks(summary);
}

void TStatisticsDlg::ShowWinLoss(const StatisticsSummary& summary) {
    const std::optional<std::string>& attempted = summary.attemptedText;
    // No attempted count means no statistics; hiding the panel shows the "No Statistics Available"
    // placeholder beneath it.
    if (!attempted) {
        gamesWonPanel_->hide();
        return;
    }
    totalAttemptsField_->setText(QString::fromStdString(*attempted));
    // A count longer than the field shows from its start, sign included.
    totalAttemptsField_->setCursorPosition(0);
    const int won = summary.won;
    const int lost = summary.lost;
    const ChartEntry wonSlice{QStringLiteral("Games Won"), won, kGreen};
    const ChartEntry lostSlice{QStringLiteral("Games Lost"), lost, kMaroon};
    // Without the module, the plain panel still shows the two fields.
    if (gamesWonChart_)
        ShowPieSlices(*gamesWonChart_, lost == 0 ? std::vector{lostSlice, wonSlice} : std::vector{wonSlice, lostSlice});
    gamesWonPanel_->show();

    const std::optional<std::string>& average = summary.averageScoreText;
    avgScoreField_->setText(average ? QString::fromStdString(*average) : kNotAvailable);
    avgScoreField_->setCursorPosition(0);
}

void TStatisticsDlg::ShowStreaks(const StatisticsSummary& summary) {
    const std::optional<int>& longest = summary.longestStreak;
    // No longest streak means the panel is hidden and "No Winning Streaks" shows beneath it.
    if (!longest) {
        streakPanel_->hide();
        return;
    }
    std::vector<ChartEntry> bars;
    // A date that cannot be read leaves the longest streak out rather than
    // showing it with a made-up date.
    const std::optional<double>& ended = summary.longestStreakEndedDay;
    const std::string endedText = ended ? FormatShortDate(*ended) : std::string();
    // An empty formatted date is treated as unreadable, just like a missing day.
    if (!endedText.empty())
        bars.push_back(
            {QStringLiteral("Longest Streak, Ended ") + QString::fromStdString(endedText), *longest,
             kMaroon});
    const int current = summary.currentStreak;
    // Only a positive current streak gets a bar, so the list can be empty and the chart is then
    // shown with no bars.
    if (current > 0) bars.push_back({QStringLiteral("Current Streak"), current, kGreen});
    if (streakChart_) ShowBars(*streakChart_, bars);
    streakPanel_->show();
}

void TStatisticsDlg::ClearWinLossClick() {
    TProfile profile(section_, Shell().settingsFile);
    // Clears only the selected section, so with the winnable box checked the plain statistics are
    // left alone.
    ClearWinLoss(profile);
    ShowStatistics();
}

void TStatisticsDlg::ClearStreaksClick() {
    TProfile profile(section_, Shell().settingsFile);
    ClearStreaks(profile);
    ShowStatistics();
}

void TStatisticsDlg::HelpBtnClick() {
    Shell().showHelp(kStatisticsHelpTopic);
}

void TStatisticsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only when the dialog is opened, not when the desktop merely re-exposes it.
    if (!event->spontaneous()) FormShow();
}

void TStatisticsDlg::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once instead of running its own event loop; the chosen action's slot then
    // refreshes.
    popupMenu1_->popup(event->globalPos());
}

TStatisticsDlg* StatisticsDlg() {
    return TheDialog().data();
}

void SetStatisticsDlg(TStatisticsDlg* dialog) {
    TheDialog() = dialog;
}

void ShowStatisticsModally(QWidget* parent) {
    // When no dialog is registered, a parentless one is made for this call and destroyed when exec
    // returns.
    std::unique_ptr<TStatisticsDlg> stopgap;
    TStatisticsDlg* dialog = StatisticsDlg();
    if (!dialog) {
        stopgap = std::make_unique<TStatisticsDlg>();
        dialog = stopgap.get();
    }
    // Moves the dialog so its centre lands on the centre of the parent's top-level window frame.
    if (parent) dialog->move(parent->window()->frameGeometry().center() - dialog->rect().center());
    // Each exec shows the dialog without a spontaneous event, so showEvent runs FormShow and
    // refreshes.
    dialog->exec();
}
