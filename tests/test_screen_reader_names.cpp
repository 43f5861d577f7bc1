// What a screen reader hears of the windows beside the runs: each window's
// name and instruction on opening, heard once; names without padding or a
// label read in their place; the text boxes' attribute runs and language;
// the About window's text.
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

} // namespace

class TestScreenReaderNames : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    // On opening, the window is heard by its title and its instruction, without padding.
    void openingWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("1a") << "k04d1a" << "Kvatoli! --- 4. lecke: 1/a" << "1/a. Put in the right endings:";
        QTest::newRow("3") << "k04d3" << "Kvatoli! --- 4. lecke: 3." << "3. Make sentences according to the pictures:";
        QTest::newRow("4") << "k04d4" << "Kvatoli! --- 4. lecke: 4." << "4. Fill in the gaps:";
        QTest::newRow("main menu") << "alap" << "Kvatoli! --- 4. lecke" << "";
    }
    void openingWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, instruction);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        QAccessibleInterface *iface = accessible(top);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), instruction);
        QVERIFY(top->windowTitle().startsWith(QStringLiteral("  Kvatoli!  ---"))); // the caption stays as it is
    }

    // No name is heard twice or replaced by the label beside the control.
    void namesWithoutLabels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("menu 1a") << "alap" << "AniButton1"
                                 << "Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be";
        QTest::newRow("1b answer") << "k04d1b" << "Text2" << "Answer, ending -ra or -re";
        QTest::newRow("2a question") << "k04d2a" << "Text1" << "Question";
        QTest::newRow("3 answer") << "k04d3" << "Text1" << "Answer";
        QTest::newRow("1a endings label") << "k04d1a" << "Label1" << "-ba -be";
        QTest::newRow("5 heading") << "k04d5" << "Label2" << "5. Fill in the gaps:";
    }
    void namesWithoutLabels()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget *top = openWindow(window);
        QAccessibleInterface *iface = accessible(k04d::test::control<QWidget>(top, control));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
    }

    // One attribute run over the whole text, so no letter is left out, and
    // the language of the Hungarian boxes.
    void textAttributesCoverTheText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("question") << "k04d1a" << "Text1" << "templom" << "language:hu;";
        QTest::newRow("answer") << "k04d2c" << "Text2" << "át" << "language:hu;";
        QTest::newRow("word box") << "k04d4" << "Text22" << "barna" << "language:hu;";
        QTest::newRow("sentence") << "k04d3" << "Text1" << "Szállodába megyek." << "language:hu;";
        QTest::newRow("stray box") << "k04d4" << "Text23" << "abc" << "";
    }
    void textAttributesCoverTheText()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, attributes);
        QWidget *top = openWindow(window);
        QLineEdit *line = edit(top, box);
        line->setText(text);
        QAccessibleTextInterface *textInterface = accessible(line)->textInterface();
        QVERIFY(textInterface);
        QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(textInterface->attributes(offset, &start, &end), attributes);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
    }

    // The About window's own text is heard with its title, with the key of
    // the notepad, which its label does not name.
    void aboutWindowIsDescribed()
    {
        QWidget *about = openWindow(QStringLiteral("about"));
        QVERIFY(about);
        QCOMPARE(accessible(about)->text(QAccessible::Description),
                 QStringLiteral("(Magyar mint idegen nyelv Hungarian as a foreign language) On the basis of the book: "
                                "Lomberi! Programmed by the Kvatoli team. Alt+M shows more about the program."));
    }

    // A window's instruction is heard when it opens, not again each time a
    // message box gives the window back.
    void instructionHeardOnce()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E1b);
        QVERIFY(window);
        QCOMPARE(accessible(window)->text(QAccessible::Description), QStringLiteral("1/b. Put in the right endings:"));
        auto *other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        other->activateWindow();
        QTRY_VERIFY(!window->isActiveWindow());
        QCOMPARE(accessible(window)->text(QAccessible::Description), QString());
        other->close();
    }
};

QTEST_MAIN(TestScreenReaderNames)
#include "test_screen_reader_names.moc"
