/*
 * Checks the help pages and the help viewer window. The first group reads the pages straight from
 * the program's Qt resources and checks four things. Each shell topic and each registered game
 * needs a page titled after it, and unknown topic numbers must map to the contents URL. Every link
 * must resolve to an existing qrc file without a fragment, and the contents must link to every
 * topic. The second group drives the viewer through HelpViewer's static calls, finding its window,
 * browser and buttons by object names; a fixture closes the window after each test.
 */
#include "shell/help/help_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

#include "games/registry.h"

namespace {

// number is the topic passed to HelpViewer; title must be both the page's document title and its
// h1 heading.
struct Topic {
    int number;
    std::string title;
};

// Every topic the program opens, with the page title a player must find there: the
// shell's pages, and each game's rules under the name its caption gives it.
std::vector<Topic> Topics() {
    // Three fixed shell topics come first, then one topic per registered game, taken from the
    // game's helpTopic and gameName.
    std::vector<Topic> topics = {{500, "Display requirements"}, {502, "Preferences"}, {503, "Statistics"}};
    for (const GameEntry& game : GameRegistry()) topics.push_back({game.constants.helpTopic, game.constants.gameName});
    return topics;
}
// Built once at static initialisation and shared by every test below.
const std::vector<Topic> kTopics = Topics();

std::vector<QUrl> AllPages() {
    // The contents page comes first, followed by one URL per topic.
    std::vector<QUrl> pages{HelpViewer::ContentsUrl()};
    for (const Topic& topic : kTopics) pages.push_back(HelpViewer::TopicUrl(topic.number));
    return pages;
}

// What a qrc URL names inside the program's resources.
QString ResourcePath(const QUrl& url) { return QStringLiteral(":") + url.path(); }

QString ReadPage(const QUrl& url) {
    QFile file(ResourcePath(url));
    // A missing or unreadable page yields an empty string, which the page tests treat as a
    // failure.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The links of a page as the browser sees them, resolved against the page.
std::vector<QUrl> LinksOf(const QUrl& page) {
    QTextDocument document;
    document.setHtml(ReadPage(page));
    std::vector<QUrl> links;
    // The walk covers every block and every fragment and reads each fragment's anchor href, so a
    // link split over several fragments is listed more than once; the tests check each link, not
    // the count.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            // Resolving against the page turns relative hrefs into full qrc URLs that compare
            // equal to TopicUrl's results.
            if (!href.isEmpty()) links.push_back(page.resolved(QUrl(href)));
        }
    }
    return links;
}

QString DocumentTitle(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    // The title comes from the page's title element as QTextDocument parses it.
    return document.metaInformation(QTextDocument::DocumentTitle);
}

QWidget* ViewerWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpViewer")) return widget;
    return nullptr;
}

// Whether a modal window keeps the player out of this window, as the platform decides.
bool BlockedByModal(QWidget* window) {
    bool clicked = false;
    // A throwaway button at the window's top-left corner receives a synthetic click; if the click
    // never reaches its clicked signal, the window counts as blocked. The button is destroyed on
    // return.
    QPushButton probe(window);
    probe.setGeometry(0, 0, 10, 10);
    probe.show();
    QObject::connect(&probe, &QPushButton::clicked, [&clicked] { clicked = true; });
    QTest::mouseClick(&probe, Qt::LeftButton);
    return !clicked;
}

int ViewerWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpViewer")) ++count;
    return count;
}

QTextBrowser* Browser() {
    QWidget* window = ViewerWindow();
    return window ? window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")) : nullptr;
}

QPushButton* Button(const char* name) {
    QWidget* window = ViewerWindow();
    return window ? window->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

TEST(HelpPages, EveryTopicHasItsOwnTitledPage) {
    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.number);
        // ASSERT stops at a missing topic, since the page checks below would only repeat the
        // failure.
        ASSERT_TRUE(HelpViewer::HasTopic(topic.number));
        const QUrl url = HelpViewer::TopicUrl(topic.number);
        EXPECT_NE(url, HelpViewer::ContentsUrl());
        const QString html = ReadPage(url);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_EQ(DocumentTitle(html), QString::fromStdString(topic.title));
        // The heading must match the title exactly, with no attributes on the h1 tag.
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>%1</h1>").arg(QString::fromStdString(topic.title))));
    }
    EXPECT_FALSE(ReadPage(HelpViewer::ContentsUrl()).isEmpty());
}

TEST(HelpPages, UnknownTopicsFallBackToTheContents) {
    // A sample of numbers with no page, including zero and a negative, must each fall back to the
    // contents URL.
    for (int topic : {0, -1, 1, 501, 999, 1000, 1013, 9999}) {
        SCOPED_TRACE(topic);
        EXPECT_FALSE(HelpViewer::HasTopic(topic));
        EXPECT_EQ(HelpViewer::TopicUrl(topic), HelpViewer::ContentsUrl());
    }
}

TEST(HelpPages, EveryLinkLeadsToAnExistingPage) {
    for (const QUrl& page : AllPages()) {
        SCOPED_TRACE(page.toString().toStdString());
        const std::vector<QUrl> links = LinksOf(page);
        EXPECT_FALSE(links.empty()) << "a page with no way onward";
        for (const QUrl& link : links) {
            SCOPED_TRACE(link.toString().toStdString());
            EXPECT_EQ(link.scheme(), QLatin1String("qrc"));
            // A link with a fragment would name a place inside a page; these tests accept only
            // whole pages.
            EXPECT_TRUE(link.fragment().isEmpty());
            EXPECT_TRUE(QFile::exists(ResourcePath(link)));
        }
    }
}

TEST(HelpPages, TheContentsLinkToEveryPage) {
    QSet<QUrl> linked;
    // A set, so repeated links to one page count once.
    for (const QUrl& link : LinksOf(HelpViewer::ContentsUrl())) linked.insert(link);
    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.number);
        EXPECT_TRUE(linked.contains(HelpViewer::TopicUrl(topic.number)));
    }
}

class HelpViewerWindow : public ::testing::Test {
protected:
    void TearDown() override {
        // Closing only hides the viewer when it is reused; as the first window test shows, the
        // next ShowTopic can bring back the same window.
        if (QWidget* window = ViewerWindow()) window->close();
    }
};

TEST_F(HelpViewerWindow, ShowTopicOpensTheRulesPageInOneReusedWindow) {
    HelpViewer::ShowTopic(1007);
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(ViewerWindow()->isVisible());
    EXPECT_EQ(ViewerWindow()->windowTitle(), QStringLiteral("Tablewise! Help"));
    EXPECT_EQ(browser->source(), HelpViewer::TopicUrl(1007));
    // Topic 1007's page is titled Klondike, which shows the right page was loaded.
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Klondike"));

    // A second request, even after the player closed the window, reuses it.
    ViewerWindow()->close();
    HelpViewer::ShowTopic(1005);
    // Even after the close, the second request still leaves exactly one viewer window, shown
    // again.
    EXPECT_EQ(ViewerWindowCount(), 1);
    EXPECT_TRUE(ViewerWindow()->isVisible());
    EXPECT_EQ(Browser()->documentTitle(), QStringLiteral("Golf"));
}

// Help opened from a modal dialog can be used while the dialog stays open.
TEST_F(HelpViewerWindow, HelpFromAModalDialogCanBeUsedWhileTheDialogIsOpen) {
    QDialog dialog;
    dialog.resize(200, 100);
    // The flags start at the failing values, so if the timer body never runs, both checks below
    // fail.
    bool contentsShown = false;
    bool helpBlocked = true;
    // A zero-delay timer runs the body once exec has started the dialog's event loop, so
    // everything inside happens while the modal dialog is up; the body must accept the dialog or
    // exec would not return.
    QTimer::singleShot(0, &dialog, [&] {
        HelpViewer::ShowTopic(502);
        QWidget* viewer = ViewerWindow();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
        helpBlocked = BlockedByModal(viewer);
        QTest::mouseClick(Button("ContentsButton"), Qt::LeftButton);
        contentsShown = Browser()->source() == HelpViewer::ContentsUrl();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_FALSE(helpBlocked);
    EXPECT_TRUE(contentsShown);
    // Opened again with no dialog around, it stands on its own.
    HelpViewer::ShowTopic(1007);
    // Opened with no dialog around, the viewer's native window has no transient parent.
    EXPECT_EQ(ViewerWindow()->windowHandle()->transientParent(), nullptr);
}

// A help window opened first is centred on the window that asked for it.
TEST_F(HelpViewerWindow, OpensCentredOnTheWindowThatAskedWhereItFits) {
    QWidget opener;
    // The opener is made active so that it is the window the viewer is placed against.
    opener.setGeometry(300, 200, 400, 300);
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    HelpViewer::ShowTopic(1007);
    const QWidget* viewer = ViewerWindow();
    ASSERT_NE(viewer, nullptr);
    const QRect room = viewer->screen()->availableGeometry();
    EXPECT_GE(viewer->frameGeometry().left(), room.left());
    EXPECT_GE(viewer->frameGeometry().top(), room.top());
    // The viewer's centre must be nearer the opener's centre than the screen's free corner is. For
    // example, with free space starting at (0, 0), an opener centred near (500, 350) is about 850
    // away from that corner, so the viewer's centre must come closer than that.
    EXPECT_LT((viewer->frameGeometry().center() - opener.frameGeometry().center()).manhattanLength(),
              (room.topLeft() - opener.frameGeometry().center()).manhattanLength());
    EXPECT_NE(viewer->pos(), QPoint(0, 0));
}

TEST_F(HelpViewerWindow, UnknownTopicShowsTheContents) {
    HelpViewer::ShowTopic(1009);
    // Of two requests, the last decides the page; 4711 has no page, so the contents show.
    HelpViewer::ShowTopic(4711);
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Browser()->source(), HelpViewer::ContentsUrl());
    EXPECT_EQ(Browser()->documentTitle(), QStringLiteral("Tablewise! Help"));
}

TEST_F(HelpViewerWindow, BackForwardAndContentsButtonsNavigate) {
    HelpViewer::ShowContents();
    // History now holds the contents and then topic 1012, so Back has one step to take.
    HelpViewer::ShowTopic(1012);
    QPushButton* back = Button("BackButton");
    QPushButton* forward = Button("ForwardButton");
    QPushButton* contents = Button("ContentsButton");
    ASSERT_TRUE(back && forward && contents);

    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), HelpViewer::ContentsUrl());
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), HelpViewer::TopicUrl(1012));
    // Forward is disabled again at the end of the history.
    EXPECT_FALSE(forward->isEnabled());

    // The contents button goes to the contents wherever the history stands.
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), HelpViewer::ContentsUrl());
}

TEST_F(HelpViewerWindow, FollowingALinkOpensThePageItNames) {
    HelpViewer::ShowContents();
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    // The first link of the contents is the first game, reached from the keyboard.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->source(), HelpViewer::TopicUrl(1001));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Beleaguered Castle"));
}

TEST_F(HelpViewerWindow, EveryPageFitsTheWindowWidth) {
    HelpViewer::ShowContents();
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    for (const QUrl& page : AllPages()) {
        SCOPED_TRACE(page.toString().toStdString());
        browser->setSource(page);
        // Processing events lets the browser lay out the new page before its scroll-bar range is
        // read; a maximum of 0 means no horizontal scrolling.
        QApplication::processEvents();
        EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << "the page is wider than the window";
    }
}
