// The handbook as a blind learner reads it: a document named by its page,
// read from its heading with a caret, line by line as the lines stand on
// screen; a new page in the window says its name and heading once.
#include "shell/handbook.h"
#include "shell/helpwindow.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace k04d;
using namespace k04d::test;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

QTextBrowser *browserOf(QWidget *help) { return control<QTextBrowser>(help, QStringLiteral("handbook")); }

QAccessibleTextInterface *textOf(QTextBrowser *browser)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(browser);
    return iface ? iface->textInterface() : nullptr;
}

// Where the page's first heading begins.
int headingStart(QTextBrowser *browser)
{
    for (QTextBlock block = browser->document()->firstBlock(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            return block.position();
    return -1;
}

struct Line {
    QString text;
    int start = -1;
    int end = -1;
};

Line lineAt(QAccessibleTextInterface *text, int offset)
{
    Line line;
    line.text = text->textAtOffset(offset, QAccessible::LineBoundary, &line.start, &line.end);
    return line;
}

} // namespace

class TestHandbookReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startScreenReader(); }
    void init() { resetProgram(); }

    // F1 brings the page forward as a read-only document, heard by its name
    // and the line at the caret, which is the page's heading; nothing more.
    void f1ReadsThePageFromItsHeading_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heard");
        QTest::newRow("exercise 4") << "k04d4" << "Exercise 4: Exercise 4: fill in the gaps";
        QTest::newRow("exercise 5") << "k04d5" << "Exercise 5: Exercise 5: fill in the gaps";
        QTest::newRow("results") << "results" << "Results and practising mistakes: Results and practising mistakes";
    }
    void f1ReadsThePageFromItsHeading()
    {
        QFETCH(QString, window);
        QFETCH(QString, heard);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        ScreenReaderListener listener;
        QTest::keyClick(focused() ? focused() : top, Qt::Key_F1);
        QVERIFY(helpWindow());
        QVERIFY(QTest::qWaitForWindowActive(helpWindow()));
        QTextBrowser *browser = browserOf(helpWindow());
        QTRY_COMPARE(focused(), browser);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(iface->role(), QAccessible::Document);
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->state().editable);
        QCOMPARE(listener.take(), heard);
        QCOMPARE(textOf(browser)->cursorPosition(), headingStart(browser));
    }

    // The lines follow one another without a gap or an overlap, each with the
    // break that ends it; Down moves the caret to the next one, Up back.
    void linesCoverThePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << "index.html";
        QTest::newRow("a drill, wrapped lines") << "ex2a.html";
        QTest::newRow("the key tables") << "keys.html";
        QTest::newRow("the rules, nested lists") << "endings.html";
    }
    void linesCoverThePage()
    {
        QFETCH(QString, page);
        HelpWindow *help = showHelpWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser *browser = browserOf(help);
        QAccessibleTextInterface *text = textOf(browser);
        QVERIFY(text);
        const int count = text->characterCount();
        QVERIFY(count > 100);
        QString joined;
        int lines = 0;
        Line line = lineAt(text, 0);
        QCOMPARE(line.start, 0);
        while (line.start >= 0) {
            QVERIFY2(line.end > line.start, qPrintable(QStringLiteral("empty line at %1").arg(line.start)));
            QCOMPARE(line.text, text->text(line.start, line.end));
            QCOMPARE(lineAt(text, line.end - 1).start, line.start); // every offset finds its own line
            joined += line.text;
            ++lines;
            Line next;
            next.text = text->textAfterOffset(line.start, QAccessible::LineBoundary, &next.start, &next.end);
            if (next.start >= 0) {
                QCOMPARE(next.start, line.end);
                Line back;
                back.text = text->textBeforeOffset(next.start, QAccessible::LineBoundary, &back.start, &back.end);
                QCOMPARE(back.start, line.start);
            }
            line = next;
        }
        const QString whole = text->text(0, count);
        if (joined != whole) {
            int at = 0;
            while (at < joined.size() && at < whole.size() && joined.at(at) == whole.at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("lines differ from the text at %1: %2 | %3")
                                 .arg(at)
                                 .arg(joined.mid(at - 20, 60), whole.mid(at - 20, 60))));
        }
        QVERIFY(lines > 10);
        QVERIFY(!joined.contains(QChar::ParagraphSeparator) && !joined.contains(QChar(0xfdd0)));

        // Down and Up, as a learner reads on.
        const Line heading = lineAt(text, text->cursorPosition());
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(lineAt(text, text->cursorPosition()).start, heading.end);
        QTest::keyClick(browser, Qt::Key_Up);
        QCOMPARE(lineAt(text, text->cursorPosition()).start, heading.start);
    }

    // Each stretch of text is a run of its own, never empty, so a screen
    // reader that reads by runs keeps every letter.
    void attributeRunsHoldEveryOffset()
    {
        HelpWindow *help = showHelpWindow(QStringLiteral("ex4.html"));
        QAccessibleTextInterface *text = textOf(browserOf(help));
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end, qPrintable(QStringLiteral("%1: %2-%3").arg(offset).arg(start).arg(end)));
        }
    }

    // A link followed with the keyboard changes the page under the focus: its
    // name and heading are said once; Back says the page it goes back to,
    // read again from its heading.
    void followedLinkSaysTheNewPage()
    {
        HelpWindow *help = showHelpWindow(QStringLiteral("index.html"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser *browser = browserOf(help);
        QCOMPARE(focused(), browser);
        ScreenReaderListener listener;
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(listener.take(), QStringLiteral("Exercise 1a, link"));
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(help->currentPage(), QStringLiteral("ex1a.html"));
        QCOMPARE(listener.notices, QStringList{"Page: Exercise 1a. Exercise 1a: -ba, -be (Hova? = where to?)"});
        QCOMPARE(textOf(browser)->cursorPosition(), headingStart(browser));
        listener.take();
        QTest::keyClick(browser, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
        // The contents' title is its heading: said once.
        QCOMPARE(listener.notices, QStringList{"Page: Kvatoli 04: handbook"});
        QCOMPARE(focused(), browser);
        QCOMPARE(textOf(browser)->cursorPosition(), headingStart(browser));
    }

    // Each page shown in the handbook is said by its title, its caret at its heading.
    void handbookPages()
    {
        QWidget *help = openWindow(QStringLiteral("help"));
        QVERIFY(help);
        auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("handbook"));
        const QString contents = browser->documentTitle().simplified();
        ScreenReaderListener listener;
        browser->setSource(QUrl(handbookUrl(QStringLiteral("keys.html"))));
        QCOMPARE(listener.notices, QStringList{QStringLiteral("Page: Typing Hungarian letters")});
        QTest::keyClick(browser, Qt::Key_End, Qt::ControlModifier);
        listener.take();
        QTest::keyClick(browser, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(browser->documentTitle().simplified(), contents);
        QCOMPARE(listener.notices, QStringList{QStringLiteral("Page: ") + contents});
        QCOMPARE(browser->textCursor().position(), headingStart(browser));
    }

    // The handbook is a document: named by its page, read with a caret.
    void handbookIsADocument()
    {
        QWidget *help = openWindow(QStringLiteral("help"));
        QVERIFY(help);
        auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("handbook"));
        QVERIFY(browser);
        QCOMPARE(focused(), browser);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(iface->text(QAccessible::Name), browser->documentTitle().simplified());
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), headingStart(browser));
        QTest::keyClick(browser, Qt::Key_Down);
        QVERIFY(text->cursorPosition() > headingStart(browser));

        // Tab goes to a link, and the link is heard.
        ScreenReaderListener listener;
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(focused(), browser);
        const QString link = browser->textCursor().selectedText().simplified();
        QVERIFY(!link.isEmpty());
        QCOMPARE(listener.take(), link + QStringLiteral(", link"));
    }
};

QTEST_MAIN(TestHandbookReading)
#include "test_handbook_reading.moc"
