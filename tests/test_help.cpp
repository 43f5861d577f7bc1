// The handbook: F1 in every window, one help window that no other window
// owns, its pages, links, key tables, worked examples and named shortcuts.
#include "exercises/accusative/content.h"
#include "exercises/gap_texts/gaptext.h"
#include "exercises/pictures/picturecontent.h"
#include "exercises/place_adverbs/content.h"
#include "platform/imagebox.h"
#include "shell/handbook.h"
#include "shell/helpwindow.h"
#include "shell/startprogram.h"
#include "shell/translatekey.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

using namespace k04d;
using namespace k04d::test;

// Tests the handbook's help window. F1 in every window opens one shared, ownerless, non-modal
// HelpWindow at that window's page, and that window fits on a 1024×768 screen and stays when its
// opener closes. Its buttons and keys move between pages, every page and link resolves, and the
// key tables and worked examples in the pages agree with the program's own tables. The
// anonymous-namespace helpers render pages to text, count help windows, cut the key page into
// sections and pick drill tables. main prepares an offscreen screen before QApplication exists,
// and each test starts from resetProgram(). The metatype declaration lets Exercise be a QTest data
// column.
Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// Renders a handbook page through QTextDocument, so checks see the text a reader sees, with tags
// gone and entities such as &amp; decoded.
QString plainText(const QString &page)
{
    QTextDocument document;
    // For an unknown page name handbookPage gives an empty string, so the result is empty text and
    // every contains() check on it fails.
    document.setHtml(handbookPage(page));
    return document.toPlainText();
}

// Counts hidden help windows as well, because topLevelWidgets() also lists top-level widgets that
// are not shown. This is how the tests prove there is only one.
int helpWindowCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(window) ? 1 : 0;
    return count;
}

// The HTML between one heading of the key page and the next.
QString keySection(int index)
{
    // Splitting on "<h2>" puts the h1 and intro at index 0, and index n holds the nth section up
    // to the next heading. value() returns an empty string past the end, so a missing section
    // makes the counts fail instead of crashing.
    return handbookPage(QStringLiteral("keys.html")).split(QStringLiteral("<h2>")).value(index);
}

QString keyRow(char16_t key)
{
    // Builds the opening of a key row as the key page writes it. Escaping lets keys such as '&' or
    // '<' match their HTML form, for example '&' as "&amp;".
    return QStringLiteral("<tr><td><code>%1</code>").arg(QString(QChar(key)).toHtmlEscaped());
}

// Linear search where the first mapping with the key wins. The empty result for an absent key is
// what callers treat as "this table has no such key".
QString letterFor(KeyTable table, char16_t key)
{
    for (const KeyMapping &mapping : table)
        if (mapping.key == key)
            return QString(QChar(mapping.letter));
    return QString();
}

// Maps each drill exercise to its word table. Any other exercise gets an empty span, so a search
// over it finds nothing and the test fails.
std::span<const DrillItem> drillItems(Exercise exercise)
{
    switch (exercise) {
    case Exercise::E1a: return place_adverbs::kIntoItems;
    case Exercise::E1b: return place_adverbs::kOntoItems;
    case Exercise::E2a: return accusative::kNounItems;
    case Exercise::E2b: return accusative::kNumeralItems;
    case Exercise::E2c: return accusative::kAdjectiveItems;
    default: return {};
    }
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    // One row per window. The comparison at the end requires the row names to equal everyWindow()
    // in the same order, so a window added without a row fails here.
    void f1OpensTheHandbookAtTheWindowsPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        struct Row {
            const char *window, *page, *title;
        };
        const Row rows[] = {
            {"splash", "about.html", "The About window"}, {"about", "about.html", "The About window"},
            {"alap", "menu.html", "The main menu"},       {"hatter", "index.html", "Kvatoli 04: handbook"},
            {"k04d1a", "ex1a.html", "Exercise 1a"},       {"k04d1b", "ex1b.html", "Exercise 1b"},
            {"k04d2a", "ex2a.html", "Exercise 2a"},       {"k04d2b", "ex2b.html", "Exercise 2b"},
            {"k04d2c", "ex2c.html", "Exercise 2c"},       {"k04d3", "ex3.html", "Exercise 3"},
            {"k04d4", "ex4.html", "Exercise 4"},          {"k04d5", "ex5.html", "Exercise 5"},
            {"help", "index.html", "Kvatoli 04: handbook"},
            {"results", "results.html", "Results and practising mistakes"},
            {"class", "class.html", "The class view"},
        };
        QStringList covered;
        for (const Row &row : rows) {
            QTest::newRow(row.window) << row.window << row.page << row.title;
            covered.append(QString::fromLatin1(row.window));
        }
        QCOMPARE(covered, everyWindow());
    }
    // F1 is pressed in the named window, then the test checks the page, the title, and that the
    // help window is independent of the window it was opened from.
    void f1OpensTheHandbookAtTheWindowsPage()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QWidget *pressedIn = openWindow(window);
        QVERIFY(pressedIn);
        // A help window may not exist yet. If it does, moving it to another page first means the
        // F1 check below proves a page change, not a leftover page.
        if (HelpWindow *help = helpWindow())
            help->showPage(QStringLiteral("keys.html")); // somewhere else first
        // The window that gets F1 must still be active, so showing another page in the help window
        // has not taken activation from it.
        QVERIFY(QApplication::activeWindow() == pressedIn);
        QTest::keyClick(pressedIn, Qt::Key_F1);
        HelpWindow *help = helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentPage(), page);
        QCOMPARE(help->browser()->documentTitle(), title);
        // The title must also appear in the visible text, not just in the document's title
        // element.
        QVERIFY(help->browser()->toPlainText().contains(title));
        // Its own window, not modal, owned by no other.
        QVERIFY(help->isWindow());
        QVERIFY(!help->parentWidget());
        QVERIFY(!help->isModal());
        // With no modal widget active, the learner can keep working in the window F1 came from.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(pressedIn->isVisible());
        QVERIFY(pressedIn->isEnabled());
        // Holds for the "help" row too, where F1 is pressed in the help window itself and must
        // reuse it.
        QCOMPARE(helpWindowCount(), 1);
    }

    // Opened beside any window, the help window lies on the screen whole, with
    // the frame the window manager puts around it.
    void liesOnTheScreenWithItsFrame_data()
    {
        // The help window is left out because there is no other window beside it to be tested.
        QTest::addColumn<QString>("window");
        for (const QString &row : everyWindow())
            if (row != QLatin1String("help"))
                QTest::newRow(qPrintable(row)) << row;
    }
    void liesOnTheScreenWithItsFrame()
    {
        QFETCH(QString, window);
        QWidget *pressedIn = openWindow(window);
        QVERIFY(pressedIn);
        QTest::keyClick(pressedIn, Qt::Key_F1);
        HelpWindow *help = helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(!help->windowHandle()->frameMargins().isNull()); // else nothing is checked here
        const QRect screen = help->screen()->availableGeometry();
        // Proves the offscreen screen config from main took effect. On any other screen size this
        // comparison fails.
        QCOMPARE(screen.size(), QSize(1024, 768));
        // frameGeometry() includes the window manager's frame, so the containment check also
        // covers the title bar and borders.
        const QRect frame = help->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                                      .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                      .arg(frame.height()).arg(screen.width()).arg(screen.height())));
    }

    void helpOutlivesTheSplash()
    {
        startProgram();
        // The splash is found under the name "sobre", as visibleWindow uses it.
        QWidget *splash = visibleWindow(QStringLiteral("sobre"));
        QVERIFY(splash);
        QVERIFY(activate(splash));
        QTest::keyClick(splash, Qt::Key_F1);
        QPointer<HelpWindow> help = helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->currentPage(), QStringLiteral("about.html"));
        // The splash closes by its timer; the handbook stays, and so does the menu.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("sobre")), 3000);
        // Runs pending deferred deletions now. If closing the splash deleted anything that owned
        // the help window, the QPointer would become null and the next check would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QWidget *menu = visibleWindow(QStringLiteral("alap"));
        QVERIFY(menu);
        QVERIFY(activate(menu));
        QTest::keyClick(menu, Qt::Key_F1);
        // The same object is reused: a second F1 only changes the page.
        QCOMPARE(helpWindow(), help.data());
        QCOMPARE(help->currentPage(), QStringLiteral("menu.html"));
        QCOMPARE(helpWindowCount(), 1);
    }

    void helpStaysOpenBesideTheExercises()
    {
        // Stays in scope for the whole test, and must be empty at the end after moving between
        // exercises with the handbook open.
        MessageLog log;
        QWidget *three = openWindow(QStringLiteral("k04d3"));
        QTest::keyClick(three, Qt::Key_F1);
        QPointer<HelpWindow> help = helpWindow();
        QVERIFY(help);
        // The learner works on in the exercises while the handbook is open.
        QVERIFY(activate(three));
        click(button(three, QStringLiteral("Command7"))); // go to 4
        // Flushes deferred deletions so that anything removed on leaving exercise 3 is gone before
        // the checks on 4 and on the help window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *four = visibleWindow(QStringLiteral("k04d4"));
        QVERIFY(four);
        QVERIFY(help && help->isVisible());
        QVERIFY(activate(four));
        QTest::keyClick(four, Qt::Key_F1);
        QCOMPARE(helpWindow(), help.data());
        QCOMPARE(help->currentPage(), QStringLiteral("ex4.html"));
        QVERIFY(log.messages.isEmpty());
    }

    void assistButtonOpensTheHandbookToo()
    {
        QWidget *window = openWindow(QStringLiteral("k04d1b"));
        QPushButton *assist = button(window, QStringLiteral("Command16"));
        // The assist button is hidden, but click() still runs its handler, which must open the
        // handbook at the window's page.
        QVERIFY(!assist->isVisible());
        assist->click();
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(helpWindow()->currentPage(), QStringLiteral("ex1b.html"));
    }

    void helpButtonsAndKeys()
    {
        HelpWindow *help = qobject_cast<HelpWindow *>(openWindow(QStringLiteral("help")));
        QVERIFY(help);
        auto buttons = help->findChildren<QPushButton *>();
        // The indexes below rely on exactly three buttons in findChildren's order, with the back
        // button first.
        QCOMPARE(buttons.size(), 3);
        QPushButton *back = buttons[0];
        // Back starts disabled because no page has been left yet.
        QVERIFY(!back->isEnabled());
        help->showPage(QStringLiteral("ex5.html"));
        QVERIFY(back->isEnabled());
        click(back);
        // Back returns to index.html, the page the window opened with.
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
        help->showPage(QStringLiteral("keys.html"));
        QVERIFY(QApplication::activeWindow() == help);
        // Alt+C goes to the browser, so the shortcut must work while focus is inside the page
        // text.
        QTest::keyClick(help->browser(), Qt::Key_C, Qt::AltModifier);
        // An access key clicks its button after a short press animation.
        QTRY_COMPARE(help->currentPage(), QStringLiteral("index.html"));
        // Enter on a focused button presses it, as everywhere in the program.
        help->showPage(QStringLiteral("keys.html"));
        // Moves focus onto the third button directly, so Return reaches that button rather than
        // the browser.
        buttons[2]->setFocus();
        QTest::keyClick(buttons[2], Qt::Key_Return);
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
        // Escape hides the window instead of destroying it, so helpWindow() still finds it
        // afterwards.
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(helpWindow()); // hidden, kept for the next F1
    }

    void everyPageLoadsAndEveryLinkLeads()
    {
        // Lists the HTML files in the resource folder. The fixed count of 19 makes any page added
        // or lost fail here.
        const QStringList pages = QDir(QStringLiteral(":/resources/help")).entryList({QStringLiteral("*.html")});
        QCOMPARE(pages.size(), 19);
        // Group 1 is the file before '#', group 2 the anchor. href="keys.html#x" gives keys.html
        // and x, while href="#x" gives an empty file part, meaning the same page.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
        for (const QString &page : pages) {
            const QString html = handbookPage(page);
            QVERIFY2(html.contains(QStringLiteral("<h1>")), qPrintable(page));
            // No raw "<!--keys:" marker may remain in the HTML that handbookPage serves.
            QVERIFY2(!html.contains(QStringLiteral("<!--keys:")), qPrintable(page));
            for (const QRegularExpressionMatch &match : link.globalMatch(html)) {
                const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
                const QString targetHtml = handbookPage(target);
                QVERIFY2(!targetHtml.isEmpty(), qPrintable(page + QStringLiteral(" -> ") + target));
                // A link with an anchor must land on a page that has a matching name="…"
                // attribute.
                if (!match.captured(2).isEmpty())
                    QVERIFY2(targetHtml.contains(QStringLiteral("name=\"%1\"").arg(match.captured(2))),
                             qPrintable(page + QStringLiteral(" -> #") + match.captured(2)));
            }
        }
        QVERIFY(handbookPage(QStringLiteral("missing.html")).isEmpty());
        // A name that climbs out of the help folder is refused like an unknown page.
        QVERIFY(handbookPage(QStringLiteral("../icon.svg")).isEmpty());
    }

    void keyTablesListEveryKey_data()
    {
        QTest::addColumn<int>("section");
        // section indexes keySection: 2, 3 and 4 are the second, third and fourth h2 sections of
        // keys.html.
        QTest::addColumn<int>("table"); // 0 common, 1 noun question box, 2 short
        QTest::newRow("common table") << 2 << 0;
        QTest::newRow("exercise 2a") << 3 << 1;
        QTest::newRow("word box Három") << 4 << 2;
    }
    void keyTablesListEveryKey()
    {
        QFETCH(int, section);
        QFETCH(int, table);
        const KeyTable keys = table == 0 ? kTranslateKeyTable : table == 1 ? kNounQuestionKeyTable : kShortKeyTable;
        const QString html = keySection(section);
        // Each "<tr><td>" in the section counts as a row, so the section may list exactly as many
        // keys as the table holds, no more and no fewer.
        QCOMPARE(html.count(QStringLiteral("<tr><td>")), static_cast<int>(keys.size()));
        for (const KeyMapping &mapping : keys) {
            const int row = html.indexOf(keyRow(mapping.key));
            QVERIFY2(row >= 0, qPrintable(QString(QChar(mapping.key))));
            // Cuts out the key's row, from its key cell to the next "</tr>", so the bold letter
            // must be in that row and not elsewhere in the section.
            const QString rest = html.mid(row, html.indexOf(QStringLiteral("</tr>"), row) - row);
            QVERIFY2(rest.contains(QStringLiteral("<b>%1</b>").arg(QChar(mapping.letter))), qPrintable(rest));
        }
        if (table == 1) {
            // The answer box of 2a: the short table, and the colon stays.
            for (const KeyMapping &mapping : kShortKeyTable)
                QVERIFY(html.contains(keyRow(mapping.key)));
            // The colon's row in the 2a section must say "unchanged".
            const int colon = html.indexOf(keyRow(u':'));
            QVERIFY(html.mid(colon, html.indexOf(QStringLiteral("</tr>"), colon) - colon).contains(QStringLiteral("unchanged")));
        }
    }

    void drillExamplesComeFromTheWordTables_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::newRow("1a mozi") << Exercise::E1a << "ex1a.html" << "mozi" << "moziba";
        QTest::newRow("1a szoba") << Exercise::E1a << "ex1a.html" << "szoba" << "szobába";
        QTest::newRow("1b asztal") << Exercise::E1b << "ex1b.html" << "asztal" << "asztalra";
        QTest::newRow("1b posta") << Exercise::E1b << "ex1b.html" << "posta" << "postára";
        QTest::newRow("2a kabát") << Exercise::E2a << "ex2a.html" << "kabát" << "kabátot";
        QTest::newRow("2a szoknya") << Exercise::E2a << "ex2a.html" << "szoknya" << "szoknyát";
        QTest::newRow("2b hat") << Exercise::E2b << "ex2b.html" << "hat" << "hatot";
        QTest::newRow("2b hét") << Exercise::E2b << "ex2b.html" << "hét" << "hetet";
        QTest::newRow("2c piros") << Exercise::E2c << "ex2c.html" << "piros" << "pirosat";
        QTest::newRow("2c szép") << Exercise::E2c << "ex2c.html" << "szép" << "szépet";
    }
    void drillExamplesComeFromTheWordTables()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, page);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        bool found = false;
        // found only becomes true when a single item has both this question and this answer, so a
        // question paired with another item's answer does not pass.
        for (const DrillItem &item : drillItems(exercise))
            found = found || (QString::fromUtf8(item.question) == question && QString::fromUtf8(item.answer) == answer);
        QVERIFY(found);
        const QString text = plainText(page);
        QVERIFY(text.contains(question));
        QVERIFY(text.contains(answer));
    }

    void pictureExamplesComeFromTheScenes()
    {
        const QString text = plainText(QStringLiteral("ex3.html"));
        // The first two scene items must appear as examples: sentence, sentence with pronoun, and
        // person.
        for (int item : {0, 1}) {
            QVERIFY(text.contains(QString::fromUtf8(PictureContent::Sentences[item])));
            QVERIFY(text.contains(QString::fromUtf8(PictureContent::SentencesWithPronoun[item])));
            QVERIFY(text.contains(QString::fromUtf8(PictureContent::Items[item].person)));
        }
        QVERIFY(text.contains(QString::fromUtf8(PictureContent::Verbs[0])));
        QVERIFY(text.contains(QString::fromUtf8(PictureContent::Places[0])));
    }

    void gapExamplesComeFromTheGapTables_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("4, gap 1") << Exercise::E4 << 0 << "at" << "pirosat";
        QTest::newRow("4, gap 4") << Exercise::E4 << 3 << "t" << "barnát";
        QTest::newRow("5, gap 1") << Exercise::E5 << 0 << "et" << "Kék inget.";
        QTest::newRow("5, gap 3") << Exercise::E5 << 2 << "ban" << "A negyedik taxiban.";
        QTest::newRow("5, gap 5") << Exercise::E5 << 4 << "t" << "Három zsemlét.";
        QTest::newRow("5, gap 6") << Exercise::E5 << 5 << "at" << "Hármat.";
    }
    void gapExamplesComeFromTheGapTables()
    {
        QFETCH(Exercise, exercise);
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Any exercise other than E4 is read as E5.
        const GapTextContent &content = exercise == Exercise::E4 ? exercise4Content() : exercise5Content();
        // gap is zero-based, so row "4, gap 1" reads index 0.
        const GapSpec &row = content.gaps[static_cast<std::size_t>(gap)];
        QCOMPARE(QString::fromUtf8(row.expectedEnding), typed);
        // For a gap joined to a word, the shown form starts with that word and the typed ending
        // follows it.
        if (row.check == GapCheck::JoinedWithWord)
            QVERIFY(shown.startsWith(QString::fromUtf8(row.other)));
        const QString text = plainText(exercise == Exercise::E4 ? QStringLiteral("ex4.html") : QStringLiteral("ex5.html"));
        // The page numbers gaps from one: index 0 must appear as "Gap 1,".
        QVERIFY(text.contains(QStringLiteral("Gap %1,").arg(gap + 1)));
        QVERIFY(text.contains(shown));
    }

    // A learner reads the key line, so a page on boxes with a table of their own
    // must name every key that gives something else there.
    void ownKeyTablesNameWhatDiffersFromTheKeyLine_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("exercise 2a") << "ex2a.html";
        QTest::newRow("word box Három") << "ex5.html";
    }
    void ownKeyTablesNameWhatDiffersFromTheKeyLine()
    {
        QFETCH(QString, page);
        const QString text = plainText(page);
        // For each short-table key whose letter differs from the common table's, or that the
        // common table lacks (letterFor then gives an empty string), the page must say "k gives
        // l".
        for (const KeyMapping &mapping : kShortKeyTable) {
            const QString common = letterFor(kTranslateKeyTable, mapping.key);
            if (common == QChar(mapping.letter))
                continue;
            const QString named = QStringLiteral("%1 gives %2").arg(QChar(mapping.key), QChar(mapping.letter));
            QVERIFY2(text.contains(named), qPrintable(named));
        }
        // Each common-table key that the short table does not map must be named on the page as "k
        // stays k".
        for (const KeyMapping &mapping : kTranslateKeyTable) {
            // Keys the key line names (small letters) that give no letter here.
            if (QChar(mapping.letter).isUpper() || !letterFor(kShortKeyTable, mapping.key).isEmpty())
                continue;
            const QString kept = QStringLiteral("%1 stays %1").arg(QChar(mapping.key));
            QVERIFY2(text.contains(kept), qPrintable(kept));
        }
    }

    void keyboardWaysAreNamedInTheHandbook_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("page");
        QTest::newRow("picture hint") << "k04d3" << "Image1" << "ex3.html";
        QTest::newRow("notepad") << "about" << "Image2" << "about.html";
    }
    void keyboardWaysAreNamedInTheHandbook()
    {
        QFETCH(QString, window);
        QFETCH(QString, image);
        QFETCH(QString, page);
        // The image box's click key, in the platform's own notation, must appear both on the
        // window's page and on keyboard.html.
        const QString key = control<ImageBox>(openWindow(window), image)->clickKey().toString(QKeySequence::NativeText);
        QVERIFY(!key.isEmpty());
        QVERIFY2(plainText(page).contains(key), qPrintable(key));
        QVERIFY2(plainText(QStringLiteral("keyboard.html")).contains(key), qPrintable(key));
    }
};

// The handbook runs on a screen of 1024×768, the smallest a learner is likely
// to have, where the help window beside an exercise first has to give way.
int main(int argc, char *argv[])
{
    // The temporary folder lives until main returns, so the config file exists for as long as the
    // application runs.
    QTemporaryDir screens;
    // Only the offscreen platform is redirected. On any other platform the real screen is used,
    // and the screen-size check then fails unless it is 1024×768.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            // One screen at the origin, 1024×768, at 96 DPI with a device pixel ratio of 1, so
            // logical and physical pixels coincide.
            config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            // Adds the configfile option to the platform name, so the offscreen plugin loads this
            // screen layout.
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
    // Must come after qputenv, because QApplication picks and configures the platform plugin in
    // its constructor.
    QApplication app(argc, argv);
    TestHelp test;
    // Records the source folder for QTest lookups of test data, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_help.moc"
