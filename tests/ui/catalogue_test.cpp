// The registry is the one catalogue of games: every place that names or counts the
// games must agree with its rows. A new game that forgets its help page, its contents
// link, its line on the display-requirements page or its place in the statistics
// dialog fails here, with the row and the place named.
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "games/registry.h"
#include "shell/help/help_viewer.h"
#include "shell/statistics/statistics_dialog.h"
#include "support/every_game.h"
#include "support/window_fixture.h"

namespace {

// Reads a Qt resource or file whole as UTF-8; a path that cannot be opened gives an empty string,
// so the later contains checks fail instead of crashing.
QString Resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads a file of the source tree rooted at TABLEWISE_SOURCE_DIR; a file that cannot be opened
// streams nothing and yields an empty string, so every find on it returns npos and its expectation
// fails.
std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(TABLEWISE_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cells of the display-requirements table row whose large-card width is given.
QString DisplayRowFor(const QString& largeCardWidth) {
    const QString page = Resource(QStringLiteral(":/help/500.html"));
    // The width text is put into the pattern unescaped, so it must hold no regex metacharacters
    // ("800 pixels" has none); only the first row whose second cell is exactly that width is
    // captured, and no match gives an empty cell and so an empty set.
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>%1</td>").arg(largeCardWidth));
    const QRegularExpressionMatch match = row.match(page);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The games named in one cell of that table ("Golf, Klondike, Pyramid").
std::set<std::string> NamesIn(const QString& cell) {
    // Splitting on comma-space and skipping empty parts makes an empty cell an empty set; trimming
    // drops stray spaces, so "Golf, Klondike, Pyramid" gives {"Golf", "Klondike", "Pyramid"}.
    std::set<std::string> names;
    for (const QString& name : cell.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        names.insert(name.trimmed().toStdString());
    return names;
}

// Spells counts 0 to 16 as words and writes larger counts as numerals: 12 gives "twelve", 17 gives
// "17" because std::size(kWords) is 17.
std::string CountWord(std::size_t count) {
    static const char* const kWords[] = {"zero", "one", "two",  "three",  "four",   "five",    "six",
                                         "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen",
                                         "fourteen", "fifteen", "sixteen"};
    return count < std::size(kWords) ? kWords[count] : std::to_string(count);
}

// Runs once per registry row, with WindowTest's means of opening game windows.
class CatalogueRowTest : public WindowTest, public ::testing::WithParamInterface<RegistryRow> {
protected:
    const GameEntry& Row() const { return GetParam().Entry(); }
};

TEST_P(CatalogueRowTest, HasItsRulesPageLinkedFromTheContents) {
    // The topic must exist before its page is read; the page's h1 must be exactly the game's name,
    // and the contents page must link to "<topic>.html".
    const int topic = Row().constants.helpTopic;
    ASSERT_TRUE(HelpViewer::HasTopic(topic)) << "no help page " << topic << ".html in help.qrc";
    // The topic URL's path with ":" before it is the resource path of the page.
    const QString page = Resource(QStringLiteral(":") + HelpViewer::TopicUrl(topic).path());
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>%1</h1>").arg(QString::fromStdString(Row().constants.gameName))))
        << "the page's heading is the game's name";
    const QString contents = Resource(QStringLiteral(":/help/contents.html"));
    EXPECT_TRUE(contents.contains(QStringLiteral("<a href=\"%1.html\">").arg(topic))) << "no link on the contents";
}

TEST_P(CatalogueRowTest, StandsInTheDisplayRequirementsRowOfItsWidth) {
    // Each game stands in exactly one of the two rows: the 800-pixel row when fitsSvga is set,
    // otherwise the 1024-pixel row.
    const std::set<std::string> svga = NamesIn(DisplayRowFor(QStringLiteral("800 pixels")));
    const std::set<std::string> xga = NamesIn(DisplayRowFor(QStringLiteral("1024 pixels")));
    const std::string& name = Row().constants.gameName;
    EXPECT_EQ(svga.count(name), Row().fitsSvga ? 1u : 0u) << "the 800-pixel row of help page 500";
    EXPECT_EQ(xga.count(name), Row().fitsSvga ? 0u : 1u) << "the 1024-pixel row of help page 500";
}

TEST_P(CatalogueRowTest, IsInTheStatisticsGameBoxAtItsPlaceAndShowsItsSection) {
    TStatisticsDlg dialog(nullptr);
    // Asserted first so that itemText is never asked for an index past the box's end; the box
    // lists the games at their registry indices.
    ASSERT_LT(static_cast<int>(GetParam().index), dialog.GameSelectBox()->count());
    EXPECT_EQ(dialog.GameSelectBox()->itemText(static_cast<int>(GetParam().index)).toStdString(), Row().constants.gameName);
    dialog.GameSelectBox()->setCurrentIndex(static_cast<int>(GetParam().index));
    EXPECT_EQ(dialog.Section(), Row().constants.settingsSection);
}

TEST_P(CatalogueRowTest, OpensAsTheWindowClassesItsRowNames) {
    // Both card sizes are opened; the small class is expected for CZ_SMALL and the large one
    // otherwise, and WindowReference by that class must give back this very window.
    for (const _CardSize size : {CZ_LARGE, CZ_SMALL}) {
        GameWindow& window = Open(Row().listText, size);
        const std::string& windowClass = size == CZ_SMALL ? Row().smallWindowClass : Row().largeWindowClass;
        EXPECT_EQ(window.objectName().toStdString(), windowClass);
        EXPECT_EQ(WindowReference(windowClass).data(), &window);
        EXPECT_EQ(window.CardSize(), size);
        // The window is deleted at the end of each pass, so the second size opens a fresh one.
        delete &window;
    }
}

// One test per row from EveryRegistryRow, each named by RegistryRowName.
INSTANTIATE_TEST_SUITE_P(Registry, CatalogueRowTest, ::testing::ValuesIn(EveryRegistryRow()), RegistryRowName);

// Large and small window classes share one set, so no class may repeat across games or sizes; the
// small class is "Ts" plus the large one without its first letter, as "TDblKlondikeForm" gives
// "TsDblKlondikeForm".
TEST(CatalogueTest, WindowClassesAndHelpTopicsAreEachOnce) {
    std::set<std::string> classes;
    std::set<int> topics;
    for (const GameEntry& game : GameRegistry()) {
        EXPECT_TRUE(classes.insert(game.largeWindowClass).second) << game.largeWindowClass;
        EXPECT_TRUE(classes.insert(game.smallWindowClass).second) << game.smallWindowClass;
        EXPECT_EQ(game.smallWindowClass, "Ts" + game.largeWindowClass.substr(1)) << "the small twin's name";
        EXPECT_TRUE(topics.insert(game.constants.helpTopic).second) << game.listText;
    }
}

// The display page names no game the registry lacks, and the texts that count the
// games count the registry's rows.
TEST(CatalogueTest, PagesAndFilesNameAndCountOnlyTheRegistrysGames) {
    std::set<std::string> names;
    for (const GameEntry& game : GameRegistry()) names.insert(game.constants.gameName);
    // Both display rows are checked against the registry's names; a name listed twice in a cell
    // counts once, since NamesIn returns a set.
    for (const char* width : {"800 pixels", "1024 pixels"})
        for (const std::string& name : NamesIn(DisplayRowFor(QString::fromLatin1(width))))
            EXPECT_EQ(names.count(name), 1u) << name << " on help page 500 is no game of the registry";

    // With twelve games the README must say "collection of twelve patience" and the metainfo
    // "Twelve patience"; a numeral count such as "17" is left as it is by toupper.
    const std::string count = CountWord(GameRegistry().size());
    std::string capitalised = count;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    EXPECT_NE(SourceFile("README.md").find("collection of " + count + " patience"), std::string::npos);
    EXPECT_NE(SourceFile("data/tablewise.desktop").find("Play " + count + " patience"), std::string::npos);
    // The description wraps its lines anywhere: read it with its spaces run together.
    std::string metainfo;
    // Each run of whitespace becomes one space and leading whitespace is dropped, so "Twelve\n
    // patience" reads "Twelve patience".
    for (const char c : SourceFile("data/io.github.tablewise.tablewise.metainfo.xml")) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!space || (!metainfo.empty() && metainfo.back() != ' ')) metainfo += space ? ' ' : c;
    }
    EXPECT_NE(metainfo.find(capitalised + " patience"), std::string::npos);
    // Every game's name must also appear somewhere in the collapsed description.
    for (const GameEntry& game : GameRegistry())
        EXPECT_NE(metainfo.find(game.constants.gameName), std::string::npos) << game.constants.gameName;
}

}  // namespace
