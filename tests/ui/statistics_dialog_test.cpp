/*
 * Checks the statistics dialog against records written straight into the settings file, one
 * profile section per game. The fixture fixes the number locale to US English and captures help
 * requests. It reads the pie and bar charts back as legend text, label and colour, so each case
 * compares what a player would read. Most tests write a section, select Klondike through the game
 * box, call ShowStatistics and check which charts or fallback texts show. Others cover the clear
 * commands, the popup menu, the game box's mapping to sections, the winnable-deals box and the
 * modal entry point, and PercentText is checked on its own.
 */
#include "shell/statistics/statistics_dialog.h"

#include <gtest/gtest.h>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/day_number.h"
#include "services/profile.h"
#include "shell/statistics/statistics_charts.h"
#include "support/window_fixture.h"

namespace {

// The two fill colours the charts use: maroon for games lost and for the longest streak, green for
// games won and for the current streak.
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);

// What the player reads off a chart entry.
struct Seen {
    QString legend;  // the pie's legend text or the bar's name
    QString label;   // the pie slice's share, or the bar's value
    QColor color;
    friend bool operator==(const Seen&, const Seen&) = default;
    // Lets gtest print a mismatched entry as {legend | label | #rrggbb} instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << '{' << seen.legend.toStdString() << " | " << seen.label.toStdString() << " | "
                   << seen.color.name().toStdString() << '}';
    }
};

using Keys = std::map<std::string, std::string>;

class StatisticsDialogTest : public WindowTest {
  protected:
    StatisticsDialogTest() {
        // Percent and count texts depend on the default locale, so it is fixed here and restored
        // in the destructor.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Help requests are recorded by topic instead of opening help.
        Shell().showHelp = [this](int topic) { helpTopics.push_back(topic); };
    }
    ~StatisticsDialogTest() override { QLocale::setDefault(QLocale::system()); }

    void Write(const std::string& section, const Keys& keys) {
        // Each key is written as text, so any value can be stored, including "None" or a number
        // beyond int.
        TProfile profile(section, Shell().settingsFile);
        for (const auto& [key, text] : keys) profile.WriteText(key, text);
    }
    // The raw stored text, "None" included; nothing for a missing key.
    std::optional<std::string> Stored(const std::string& section, const std::string& key) {
        TProfile profile(section, Shell().settingsFile);
        // A sentinel default tells a missing key apart from a key that holds text.
        profile.DefaultText = "<missing>";
        profile.Entry = key;
        const std::string text = profile.GetText();
        return text == "<missing>" ? std::nullopt : std::optional(text);
    }

    // Shows Klondike, the game the cases write.
    TStatisticsDlg& ShowKlondike() {
        // Setting the index fires the box's change handler, which switches the dialog to that
        // game's section.
        dialog.GameSelectBox()->setCurrentIndex(kKlondikeIndex);
        return dialog;
    }

    std::vector<Seen> Slices() {
        // The pie is the chart's first series, and its legend markers come back in slice order, so
        // index i pairs a slice with its legend text.
        auto* series =
            qobject_cast<QPieSeries*>(dialog.GamesWonChart()->chart()->series().value(0));
        const QList<QLegendMarker*> markers =
            dialog.GamesWonChart()->chart()->legend()->markers(series);
        std::vector<Seen> seen;
        for (int i = 0; i < series->count(); ++i)
            seen.push_back({markers.value(i)->label(), series->slices()[i]->label(),
                            series->slices()[i]->color()});
        return seen;
    }

    std::vector<Seen> Bars() {
        auto* series =
            qobject_cast<QAbstractBarSeries*>(dialog.StreakChart()->chart()->series().value(0));
        std::vector<Seen> seen;
        for (QBarSet* set : series->barSets())
            seen.push_back({set->label(), QString::number(set->sum()), set->color()});
        return seen;
    }

    // Klondike's position in the game box, which the test of showing over an open game also
    // checks.
    static constexpr int kKlondikeIndex = 6;
    TStatisticsDlg dialog;
    std::vector<int> helpTopics;
};

TEST_F(StatisticsDialogTest, WithoutRecordsShowsTheTextsBehindTheCharts) {
    for (const Keys& keys :
         {Keys{}, Keys{{"GamesAttempted", "None"}, {"LongestStreak", "None"}, {"GamesWon", "3"}}}) {
        Write("Klondike", keys);
        ShowKlondike().ShowStatistics();
        EXPECT_TRUE(dialog.GamesWonChart()->isHidden());
        EXPECT_TRUE(dialog.StreakChart()->isHidden());
        EXPECT_FALSE(dialog.Label1()->isHidden());
        EXPECT_EQ(dialog.Label1()->text(), "No Statistics Available");
        EXPECT_EQ(dialog.Label2()->text(), "No Winning Streaks");
    }
}

TEST_F(StatisticsDialogTest, PieShowsWonAndLostWithTheirShares) {
    struct Case {
        const char* name;
        Keys keys;
        std::vector<Seen> slices;
        QString attempts, average;
    };
    // The lost count is attempts minus wins; in these cases the lost slice leads exactly when that
    // count is 0, as in 8 − 8, and otherwise won leads, even at 0 wins.
    const std::vector<Case> cases = {
        {"all won: the empty lost slice comes first",
         {{"GamesAttempted", "8"}, {"GamesWon", "8"}},
         {{"Games Lost: 0", "0 %", kMaroon}, {"Games Won: 8", "100 %", kGreen}},
         "8",
         "N/A"},
        {"mixed: won first",
         {{"GamesAttempted", "3"}, {"GamesWon", "1"}, {"AvgScore", "17"}},
         {{"Games Won: 1", "33.3 %", kGreen}, {"Games Lost: 2", "66.7 %", kMaroon}},
         "3",
         "17"},
        {"never won",
         {{"GamesAttempted", "2"}, {"AvgScore", "-4"}},
         {{"Games Won: 0", "0 %", kGreen}, {"Games Lost: 2", "100 %", kMaroon}},
         "2",
         "-4"},
        {"average cleared to None",
         {{"GamesAttempted", "4"}, {"GamesWon", "2"}, {"AvgScore", "None"}},
         {{"Games Won: 2", "50 %", kGreen}, {"Games Lost: 2", "50 %", kMaroon}},
         "4",
         "N/A"},
        // Damaged counts: a lost count beyond an int reads 0, as a stored count beyond
        // an int does, and a negative count takes no share of the pie.
        {"lost count below the smallest int",
         {{"GamesAttempted", "-2147483647"}, {"GamesWon", "2"}},
         {{"Games Lost: 0", "0 %", kMaroon}, {"Games Won: 2", "100 %", kGreen}},
         "-2147483647",
         "N/A"},
        {"lost count above the largest int",
         {{"GamesAttempted", "2147483647"}, {"GamesWon", "-1"}},
         {{"Games Lost: 0", "0 %", kMaroon}, {"Games Won: -1", "0 %", kGreen}},
         "2147483647",
         "N/A"},
        {"more wins than games",
         {{"GamesAttempted", "1"}, {"GamesWon", "2"}},
         {{"Games Won: 2", "100 %", kGreen}, {"Games Lost: -1", "0 %", kMaroon}},
         "1",
         "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first leaves only this case's keys, so nothing from an earlier case
        // carries over.
        std::filesystem::remove(Shell().settingsFile);
        Write("Klondike", c.keys);
        ShowKlondike().ShowStatistics();
        EXPECT_FALSE(dialog.GamesWonChart()->isHidden());
        // In the damaged cases, −2147483647 − 2 = −2147483649 and 2147483647 − (−1) = 2147483648
        // both fall outside int, so each lost count shows 0.
        EXPECT_EQ(Slices(), c.slices);
        // Only a slice that exists shows its label; an empty one has nothing to point at.
        auto* series = qobject_cast<QPieSeries*>(dialog.GamesWonChart()->chart()->series().value(0));
        for (const QPieSlice* slice : series->slices()) {
            EXPECT_EQ(slice->isLabelVisible(), slice->value() != 0) << slice->label().toStdString();
            // A negative count, such as wins of −1, still gives a slice of 0, never a negative
            // one.
            EXPECT_GE(slice->value(), 0);
        }
        EXPECT_EQ(dialog.TotalAttemptsField()->text(), c.attempts);
        EXPECT_EQ(dialog.TotalAttemptsField()->cursorPosition(), 0) << "a long count shows from its start";
        EXPECT_EQ(dialog.AvgScoreField()->text(), c.average);
    }
}

TEST_F(StatisticsDialogTest, StreakBarsFollowTheRecord) {
    const double ended = DayNumberFromDate(2024, 3, 14) + 0.75;
    // The expected title is built with FormatShortDate itself, so the case does not depend on the
    // date format.
    const QString longest =
        QStringLiteral("Longest Streak, Ended ") + QString::fromStdString(FormatShortDate(ended));
    struct Case {
        const char* name;
        Keys keys;
        std::vector<Seen> bars;
    };
    // A bar appears only when it has something to show: a current streak of 0, or none at all,
    // drops its bar, and the longest streak also needs a readable date.
    const std::vector<Case> cases = {
        {"longest and current",
         {{"LongestStreak", "5"},
          {"LongestStreakDate", TextFromDayNumber(ended)},
          {"CurrentStreak", "3"}},
         {{longest, "5", kMaroon}, {"Current Streak", "3", kGreen}}},
        {"current streak broken",
         {{"LongestStreak", "5"},
          {"LongestStreakDate", TextFromDayNumber(ended)},
          {"CurrentStreak", "0"}},
         {{longest, "5", kMaroon}}},
        {"current streak absent",
         {{"LongestStreak", "5"}, {"LongestStreakDate", TextFromDayNumber(ended)}},
         {{longest, "5", kMaroon}}},
        {"unreadable date leaves the longest out",
         {{"LongestStreak", "5"}, {"LongestStreakDate", "yesterday"}, {"CurrentStreak", "2"}},
         {{"Current Streak", "2", kGreen}}},
        {"missing date leaves the longest out",
         {{"LongestStreak", "4"}, {"CurrentStreak", "4"}},
         {{"Current Streak", "4", kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Shell().settingsFile);
        Write("Klondike", c.keys);
        ShowKlondike().ShowStatistics();
        EXPECT_FALSE(dialog.StreakChart()->isHidden());
        EXPECT_EQ(Bars(), c.bars);
    }
}

TEST_F(StatisticsDialogTest, ClearCommandsWriteNoneToTheirKeysAndRefresh) {
    const Keys record = {{"GamesAttempted", "9"}, {"GamesWon", "4"},
                         {"LastGame", "True"},    {"CurrentStreak", "2"},
                         {"LongestStreak", "3"},  {"LongestStreakDate", "45000.5"},
                         {"AvgScore", "21"}};
    struct Case {
        const char* action;
        std::vector<std::string> cleared;
        bool pieShown, barsShown;
    };
    const std::vector<Case> cases = {
        {"ClearWinLoss", {"GamesAttempted", "GamesWon", "AvgScore"}, false, true},
        {"ClearStreaks1", {"LongestStreak", "CurrentStreak"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Both sections hold the full record again before each case, so the second case does not
        // start from the first one's cleared keys, and Golf shows that a command touches only the
        // game on show.
        Write("Klondike", record);
        Write("Golf", record);
        ShowKlondike().ShowStatistics();
        dialog.PopupMenu1()->findChild<QAction*>(c.action)->trigger();
        for (const auto& [key, text] : record) {
            const bool cleared =
                std::find(c.cleared.begin(), c.cleared.end(), key) != c.cleared.end();
            // Cleared keys hold the text "None" rather than being removed, and every other key,
            // LastGame and LongestStreakDate included, keeps its text.
            EXPECT_EQ(Stored("Klondike", key), cleared ? "None" : text) << key;
            EXPECT_EQ(Stored("Golf", key), text) << key;
        }
        // Clearing win/loss hides only the pie and clearing streaks hides only the bars, because
        // the other record remains.
        EXPECT_EQ(dialog.GamesWonChart()->isHidden(), !c.pieShown);
        EXPECT_EQ(dialog.StreakChart()->isHidden(), !c.barsShown);
    }
}

TEST_F(StatisticsDialogTest, PopupMenuAndButtons) {
    QStringList captions;
    for (QAction* action : dialog.PopupMenu1()->actions()) captions << action->text();
    EXPECT_EQ(captions, QStringList({"Clear &Win/Loss Stats", "Clear &Streaks"}));

    // A right click on a chart opens the dialog's menu, not one of the chart's own.
    Write("Klondike", {{"GamesAttempted", "1"}});
    ShowKlondike().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The event goes to the chart view's viewport, where the chart would otherwise handle the
    // right click itself.
    QWidget* pie = dialog.GamesWonChart()->viewport();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(60, 60),
                                 pie->mapToGlobal(QPoint(60, 60)));
    QApplication::sendEvent(pie, &rightClick);
    EXPECT_TRUE(dialog.PopupMenu1()->isVisible());
    dialog.PopupMenu1()->hide();

    dialog.HelpBtn()->click();
    EXPECT_EQ(helpTopics, std::vector<int>{503});
    EXPECT_EQ(dialog.HelpBtn()->text(), "&Help");
    dialog.OKBtn()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(StatisticsDialogTest, GameBoxListsTheGamesAndSelectsTheirSections) {
    QStringList items;
    for (int i = 0; i < dialog.GameSelectBox()->count(); ++i)
        items << dialog.GameSelectBox()->itemText(i);
    QStringList captionNames;
    for (const GameEntry& game : GameRegistry()) captionNames << QString::fromStdString(game.constants.gameName);
    EXPECT_EQ(items, captionNames) << "the games by their captions' names, in the launcher's order";

    Write("SeaHavenTowers", {{"GamesAttempted", "2"}});
    // Index 10 is SeaHavenTowers in the registry order checked above, and the attempts written for
    // it make the pie show.
    dialog.GameSelectBox()->setCurrentIndex(10);
    EXPECT_EQ(dialog.Section(), "SeaHavenTowers");
    EXPECT_FALSE(dialog.GamesWonChart()->isHidden());
    for (int outside : {-1, static_cast<int>(GameRegistry().size())}) {
        // Indexes just outside the list, −1 and the registry's size, are ignored and the section
        // stays as it was.
        dialog.GameSelectBoxChange(outside);
        EXPECT_EQ(dialog.Section(), "SeaHavenTowers");
    }
    dialog.GameSelectBox()->setCurrentIndex(11);
    EXPECT_EQ(dialog.Section(), "Spider");
    // No record is written for Spider, so the pie is hidden again.
    EXPECT_TRUE(dialog.GamesWonChart()->isHidden());
}

TEST_F(StatisticsDialogTest, ShowingSelectsTheOpenGame) {
    dialog.GameSelectBox()->setCurrentIndex(2);
    dialog.FormShow();
    EXPECT_EQ(dialog.Section(), "FortyThieves") << "no game open: the choice stays";

    Write("Klondike", {{"GamesAttempted", "5"}});
    Open("Klondike", CZ_SMALL);
    dialog.show();  // opening the dialog selects the game on the table
    EXPECT_EQ(dialog.Section(), "Klondike");
    EXPECT_EQ(dialog.GameSelectBox()->currentIndex(), kKlondikeIndex);
    // The attempts field shows 5, so the record is reread for the newly selected section and not
    // just the name switched.
    EXPECT_EQ(dialog.TotalAttemptsField()->text(), "5");
    dialog.hide();
}

// The games of deals proven winnable are shown apart, behind their box; showing the
// dialog over a window playing such a deal ticks the box.
TEST_F(StatisticsDialogTest, WinnableDealsShowTheirOwnRecordBehindTheirBox) {
    Write("Klondike", {{"GamesAttempted", "5"}});
    // The winnable record is a section of its own, the game's section name with " Winnable" added.
    Write("Klondike Winnable", {{"GamesAttempted", "3"}});
    ShowKlondike();
    EXPECT_EQ(dialog.TotalAttemptsField()->text(), "5");
    dialog.WinnableDealsBox()->setChecked(true);
    // Ticking the box moves to that section and rereads its record; unticking goes back.
    EXPECT_EQ(dialog.Section(), "Klondike Winnable");
    EXPECT_EQ(dialog.TotalAttemptsField()->text(), "3");
    dialog.WinnableDealsBox()->setChecked(false);
    EXPECT_EQ(dialog.TotalAttemptsField()->text(), "5");

    GameWindow& window = Open("Klondike", CZ_LARGE);
    // The game window names its statistics section, and a winnable section makes showing the
    // dialog tick the box.
    window.Game().SetStatisticsSection("Klondike Winnable");
    dialog.show();
    EXPECT_TRUE(dialog.WinnableDealsBox()->isChecked());
    EXPECT_EQ(dialog.TotalAttemptsField()->text(), "3");
    dialog.hide();
}

TEST_F(StatisticsDialogTest, ShowModallyUsesTheSharedDialog) {
    SetStatisticsDlg(&dialog);
    bool shownModal = false;
    // The timer fires inside the modal loop that ShowStatisticsModally starts, notes whether the
    // dialog is visible and modal, and clicks OK to end the loop; without it the call would not
    // return.
    QTimer::singleShot(0, &dialog, [&] {
        shownModal = dialog.isVisible() && dialog.isModal();
        dialog.OKBtn()->click();
    });
    ShowStatisticsModally(nullptr);
    EXPECT_TRUE(shownModal);
    // Unregisters the fixture's dialog before the fixture destroys it.
    SetStatisticsDlg(nullptr);
}

TEST(PercentText, ShowsAtMostOneDecimal) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Rounds to one decimal and drops a trailing .0: 12.25 rounds up to 12.3, 100/2001 ≈ 0.04998
    // gives 0, and 99.96 gives 100, not 100.0; large values keep all their digits, as 1234.5 does.
    const std::vector<std::pair<double, QString>> cases = {
        {100.0 / 3, "33.3 %"}, {200.0 / 3, "66.7 %"}, {50, "50 %"},         {0, "0 %"},
        {100, "100 %"},        {12.25, "12.3 %"},     {0.05, "0.1 %"},      {100.0 / 2001, "0 %"},
        {99.96, "100 %"},      {0.5, "0.5 %"},        {1234.5, "1234.5 %"},
    };
    for (const auto& [percent, text] : cases) EXPECT_EQ(PercentText(percent), text) << percent;
    // The decimal separator follows the default locale, which in German is a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(PercentText(100.0 / 3), "33,3 %");
    // This test has no fixture to restore the locale, so it does so itself.
    QLocale::setDefault(QLocale::system());
}

// Renders a played record; TABLEWISE_SNAPSHOT_DIR keeps the picture for a look.
TEST_F(StatisticsDialogTest, DrawsTheChartsInTheirColours) {
    Write("Klondike",
          {{"GamesAttempted", "23"},
           {"GamesWon", "9"},
           {"AvgScore", "31"},
           {"LongestStreak", "4"},
           {"LongestStreakDate", TextFromDayNumber(DayNumberFromDate(2024, 11, 2) + 0.6)},
           {"CurrentStreak", "2"}});
    ShowKlondike().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // grab renders the dialog into a pixmap, so its colours can be checked without a screen
    // capture.
    const QImage picture = dialog.grab().toImage();
    // The picture is saved only when the variable names a folder; an empty or unset variable skips
    // it.
    if (const QByteArray folder = qgetenv("TABLEWISE_SNAPSHOT_DIR"); !folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath("statistics_dialog.png"));

    // One exact pixel of the colour anywhere in the area is enough, so blended edges do not matter
    // as long as some of the fill is solid.
    const auto hasColour = [&](const QRect& area, const QColor& colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y) == colour) return true;
        return false;
    };
    const QRect pie = dialog.GamesWonChart()->geometry();
    const QRect bars = dialog.StreakChart()->geometry();
    EXPECT_TRUE(hasColour(pie, kMaroon));
    EXPECT_TRUE(hasColour(pie, kGreen));
    EXPECT_TRUE(hasColour(bars, kMaroon));
    EXPECT_TRUE(hasColour(bars, kGreen));
    dialog.hide();
}

}  // namespace
