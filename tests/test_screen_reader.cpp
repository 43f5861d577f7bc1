// What a blind learner hears: the screen reader's side of each exercise,
// through a listener that plays the part of Orca (support/screenreader).
#include "frame/drillwindow.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

using Listener = ScreenReaderListener;

QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

QWidget *focused() { return QApplication::focusWidget(); }

// An access key, pressed where the focus is, as the learner does.
void pressAlt(QWidget *window, Qt::Key key)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, Qt::AltModifier);
}

QLineEdit *gap(QWidget *window, int index) { return edit(window, QStringLiteral("Text14(%1)").arg(index)); }

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startScreenReader(); }
    void init() { resetProgram(); }

    // Start, a wrong answer and a right one in a drill: the word to complete
    // comes with the answer box, the verdict and the next word after Enter.
    void drillRun_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QString>("questionWord");
        QTest::addColumn<QString>("wrongText");
        QTest::newRow("1a") << int(Exercise::E1a) << "Answer, ending -ba or -be" << "" << "It's wrong. Try again.";
        QTest::newRow("2b") << int(Exercise::E2b) << "Answer, ending -t, ’-t, -ot, -at, -et or -öt"
                            << "Hányat? " << "Sorry, it's wrong. Try again. Pay attention to the spelling too.";
    }
    void drillRun()
    {
        QFETCH(int, exercise);
        QFETCH(QString, answerName);
        QFETCH(QString, questionWord);
        QFETCH(QString, wrongText);
        const DrillCase drill = drillCase(static_cast<Exercise>(exercise));
        MessageLog log;
        QWidget *window = openActive(static_cast<Exercise>(exercise));
        QVERIFY(window);
        Listener listener;

        pressAlt(window, Qt::Key_S);
        QTRY_COMPARE(focused(), answerBox(window));
        const QString first = questionBox(window)->text();
        QCOMPARE(listener.heard.last(), answerName + QStringLiteral(": ") + questionWord + QStringLiteral("Word to complete: ") + first);

        type(answerBox(window), QStringLiteral("xx"));
        pressEnter(answerBox(window));
        QCOMPARE(log.lastText(), wrongText);
        QCOMPARE(listener.heard.size(), 1); // the message box is what is heard
        listener.take();
        QTest::keyClick(answerBox(window), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answerBox(window), Qt::Key_Delete);

        const QString answer = answerOf(drill.items, first);
        QVERIFY(answerCorrectly(drill, window));
        const QString second = questionBox(window)->text();
        QVERIFY(second != first);
        // A Hungarian letter typed on the way is said by itself.
        listener.heard.removeIf([](const QString &heard) { return heard.size() == 1; });
        QVERIFY2(listener.heard.size() == 1 || listener.heard.size() == 2, qPrintable(listener.heard.join(u'|')));
        QVERIFY2(listener.heard.last().endsWith(QStringLiteral("Right: ") + answer + QStringLiteral(". ") + questionWord
                                                + QStringLiteral("Word to complete: ") + second),
                 qPrintable(listener.heard.last()));
        // Once the learner moves on, the answer box stands for the word alone.
        QTest::keyClick(answerBox(window), Qt::Key_Tab);
        QCOMPARE(answerBox(window)->accessibleDescription(), questionWord + QStringLiteral("Word to complete: ") + second);
    }

    // Exercise 3: the person and the scene come with the answer box.
    void pictureRun()
    {
        MessageLog log;
        QWidget *window = openWindow(QStringLiteral("k04d3"));
        QVERIFY(window);
        Listener listener;
        pressAlt(window, Qt::Key_S);
        QLineEdit *answer = edit(window, QStringLiteral("Text1"));
        QTRY_COMPARE(focused(), answer);
        QString heard = listener.heard.last();
        listener.take();
        QVERIFY2(heard.startsWith(QStringLiteral("Answer: Person: (Kati). Picture: A bank with the word BANK")),
                 qPrintable(heard));

        type(answer, QStringLiteral("Kati a bankba megy"));
        pressEnter(answer);
        QCOMPARE(log.messages.size(), 1); // wrong: no full stop
        QCOMPARE(listener.take(), QString());

        QTest::keyClick(answer, Qt::Key_End); // the check leaves the caret after the first letter
        type(answer, QStringLiteral("."));
        pressEnter(answer);
        heard = listener.take();
        QVERIFY2(heard.startsWith(QStringLiteral("Right. Person: (én). Picture: A car")), qPrintable(heard));
        QCOMPARE(log.messages.size(), 1);
    }

    // Exercise 4: each gap comes with the text around it, up to the gaps on
    // either side; a closed gap says so.
    void gapRun()
    {
        MessageLog log;
        QWidget *window = openWindow(QStringLiteral("k04d4"));
        QVERIFY(window);
        Listener listener;
        // The focus stands in gap 0 from the opening; Start brings it back there.
        pressAlt(window, Qt::Key_S);
        QTRY_COMPARE(focused(), gap(window, 0));
        QTRY_COMPARE(listener.notices.value(listener.notices.size() - 1), QStringLiteral("Gap 1 of 8: Én fekete cipőt kérek, Kati piros blank, Éva pedig zöld gap 2."));
        listener.take();

        type(gap(window, 0), QStringLiteral("et"));
        pressEnter(gap(window, 0));
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(listener.take(), QString());
        QTest::keyClick(gap(window, 0), Qt::Key_Backspace);
        QTest::keyClick(gap(window, 0), Qt::Key_Backspace);

        type(gap(window, 0), QStringLiteral("at"));
        pressEnter(gap(window, 0));
        QCOMPARE(focused(), gap(window, 1));
        QCOMPARE(listener.heard.last(),
                 QStringLiteral("Gap 2 of 8: Right, gap 1 closed. Én fekete cipőt kérek, Kati pirosat, Éva pedig zöld blank."));
        QCOMPARE(accessible(gap(window, 0))->text(QAccessible::Description),
                 QStringLiteral("Closed: Én fekete cipőt kérek, Kati pirosat, Éva pedig zöld gap 2."));
        listener.take();

        // The gap after the word box: its sentence from the start, the word as it stands.
        QTest::mouseClick(gap(window, 3), Qt::LeftButton);
        QCOMPARE(listener.take(), QStringLiteral("Gap 4 of 8: Kérek egy sárga inget, egy kék gap 3, egy fehéret és egy barna blank."));
    }

    // Ctrl+L: the log and the count, heard on the control with the focus,
    // which keeps its own description afterwards; the focus does not move.
    void reportKey_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("before");
        QTest::newRow("1b") << "k04d1b" << "0 of 12 answered correctly.";
        QTest::newRow("3") << "k04d3" << "No right answers yet in this run.";
        QTest::newRow("5") << "k04d5" << "0 of 12 gaps closed.";
    }
    void reportKey()
    {
        QFETCH(QString, window);
        QFETCH(QString, before);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        Listener listener;
        QWidget *start = button(top, QStringLiteral("Command1"));
        start->setFocus();
        listener.take();
        QTest::keyClick(start, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(focused(), start);
        QCOMPARE(listener.take(), before);
        QTest::keyClick(start, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(start->accessibleDescription(), QStringLiteral("Starts the exercise"));
    }

    void reportKeyAfterRightAnswers()
    {
        const DrillCase drill = drillCase(Exercise::E1a);
        QWidget *window = openActive(Exercise::E1a);
        QVERIFY(window);
        pressAlt(window, Qt::Key_S);
        QTRY_COMPARE(focused(), answerBox(window));
        const QString first = answerOf(drill.items, questionBox(window)->text());
        QVERIFY(answerCorrectly(drill, window));
        const QString second = answerOf(drill.items, questionBox(window)->text());
        QVERIFY(answerCorrectly(drill, window));
        Listener listener;
        QTest::keyClick(focused(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(listener.take(), QStringLiteral("2 of 12 answered correctly: %1, %2.").arg(first, second));
    }

    // Char: the key line is in the accessible tree by its keys in words, and
    // is said when it appears; in 5 the reader's focus ends in the gap, where
    // the caret is, not on the button.
    void keyLine_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("1b: back to the answer") << int(Exercise::E1b) << "Label6" << "Text2";
        QTest::newRow("2a: stays on Char") << int(Exercise::E2a) << "Label6" << "Command13";
        QTest::newRow("5: on to the gap") << int(Exercise::E5) << "Label3" << "Text14(0)";
    }
    void keyLine()
    {
        QFETCH(int, exercise);
        QFETCH(QString, line);
        QFETCH(QString, focusAfter);
        QWidget *window = openActive(static_cast<Exercise>(exercise));
        QVERIFY(window);
        pressAlt(window, Qt::Key_S);
        Listener listener;
        // Alt+C is shared with the go-to button 2c: the first lands there and
        // says that it would leave the run.
        pressAlt(window, Qt::Key_C);
        QCOMPARE(focused()->objectName(), QStringLiteral("Command12"));
        QCOMPARE(listener.take(), QStringLiteral("2c: Opens exercise 2c and leaves the run in progress unfinished"));
        pressAlt(window, Qt::Key_C);
        if (exercise != int(Exercise::E5))
            QTest::keyClick(focused(), Qt::Key_Space);
        auto *label = control<QLabel>(window, line);
        QTRY_VERIFY(label->isVisible());
        const QString keys = QStringLiteral("Keys for the Hungarian letters: á, long a: apostrophe;");
        QTRY_COMPARE(listener.notices.size(), 1);
        QVERIFY2(listener.notices.first().startsWith(keys), qPrintable(listener.notices.first()));
        QAccessibleInterface *iface = accessible(label);
        QVERIFY(iface->text(QAccessible::Name).startsWith(keys));
        QVERIFY(!iface->state().invisible);
        // In the tree, last of the window's controls: read after Char and Plus.
        QAccessibleInterface *parent = iface->parent();
        QVERIFY(parent);
        QCOMPARE(parent->indexOfChild(iface), parent->childCount() - 1);
        QCOMPARE(focused()->objectName(), focusAfter);
        QCOMPARE(listener.locus(), focused());
    }

    // The gap texts at Start: the gap is heard even where the focus only went
    // to Start and back (Alt+S from the gap); Enter before Start says why
    // nothing happens.
    void gapTextStart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("context");
        QTest::newRow("4") << "k04d4" << "Gap 1 of 8: Én fekete cipőt kérek, Kati piros blank, Éva pedig zöld gap 2.";
        QTest::newRow("5") << "k04d5" << "Gap 1 of 12: Milyen inget kér? Kék ing blank.";
    }
    void gapTextStart()
    {
        QFETCH(QString, window);
        QFETCH(QString, context);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        QTRY_COMPARE(focused(), gap(top, 0));
        Listener listener;
        pressEnter(gap(top, 0));
        QCOMPARE(listener.take(), QStringLiteral("Press Start first (Alt+S)."));
        pressAlt(top, Qt::Key_S);
        QTRY_COMPARE(focused(), gap(top, 0));
        QCOMPARE(listener.notices, QStringList{context});
    }

    // A gap is heard with the sentence it stands in, from its start; in 5
    // after the question of its line.
    void gapContext_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("heard");
        QTest::newRow("5 short answer") << "k04d5" << 1 << "Gap 2 of 12: Milyen inget kér? Kék blank.";
        QTest::newRow("5 full answer") << "k04d5" << 2 << "Gap 3 of 12: Hányadik taxiban ül Anna? A negyedik taxi blank.";
        QTest::newRow("5 after a word box") << "k04d5" << 5 << "Gap 6 of 12: Hány zsemlét kérsz? Három blank.";
        QTest::newRow("4 second of a sentence") << "k04d4" << 1 << "Gap 2 of 8: Én fekete cipőt kérek, Kati piros gap 1, Éva pedig zöld blank.";
        QTest::newRow("4 after a question") << "k04d4" << 4 << "Gap 5 of 8: Én negyvenkettes blank, Anna pedig harminchatos gap 6 kér.";
        QTest::newRow("4 over two lines") << "k04d4" << 5 << "Gap 6 of 8: Én negyvenkettes gap 5, Anna pedig harminchatos blank kér.";
        QTest::newRow("4 ends with a question") << "k04d4" << 6 << "Gap 7 of 8: Negyven blank vagy hatvan gap 8?";
    }
    void gapContext()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(QString, heard);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        Listener listener;
        QTest::mouseClick(gap(top, index), Qt::LeftButton);
        QCOMPARE(listener.take(), heard);
    }

    // A key that gives a Hungarian letter: the letter is said, as the reader
    // echoes only the key; the answer box names the word as it now stands.
    void typedLetter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("1b question") << "k04d1b" << "Text1" << "'" << QStringList{"á"};
        QTest::newRow("2c answer") << "k04d2c" << "Text2" << "'t" << QStringList{"á"};
        QTest::newRow("5 word box") << "k04d5" << "Text8" << "0[" << QStringList{"ö", "ő"};
        QTest::newRow("3 sentence") << "k04d3" << "Text1" << "=k" << QStringList{"ó"};
    }
    void typedLetter()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QStringList, said);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        QLineEdit *line = edit(top, box);
        line->setFocus();
        Listener listener;
        QTest::keyClicks(line, keys);
        QCOMPARE(listener.notices, said);
    }

    void answerBoxFollowsTheQuestionWord()
    {
        QWidget *window = openActive(Exercise::E1b);
        QVERIFY(window);
        pressAlt(window, Qt::Key_S);
        QTRY_COMPARE(focused(), answerBox(window));
        const QString word = questionBox(window)->text();
        QTest::keyClick(answerBox(window), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), questionBox(window));
        QTest::keyClick(questionBox(window), '\'');
        Listener listener;
        QTest::keyClick(questionBox(window), Qt::Key_Tab);
        QCOMPARE(focused(), answerBox(window));
        QCOMPARE(listener.take(), QStringLiteral("Answer, ending -ra or -re: Word to complete: ") + word + QStringLiteral("á"));
    }

    // Plus switches to the extended variant and says so, with the key to go on.
    void plus_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("afterRun");
        QTest::addColumn<QString>("said");
        QTest::newRow("1b mid-run") << int(Exercise::E1b) << false << "Extended variant: 29 words; press Start.";
        QTest::newRow("2a after a run") << int(Exercise::E2a) << true << "Extended variant: %1 words; press Start.";
    }
    void plus()
    {
        QFETCH(int, exercise);
        QFETCH(bool, afterRun);
        QFETCH(QString, said);
        const DrillCase drill = drillCase(static_cast<Exercise>(exercise));
        MessageLog log;
        QWidget *window = openActive(static_cast<Exercise>(exercise));
        QVERIFY(window);
        pressAlt(window, Qt::Key_S);
        QTRY_COMPARE(focused(), answerBox(window));
        if (afterRun) {
            playToTheEnd(drill, window);
            QCOMPARE(focused(), startButton(window));
        }
        Listener listener;
        pressAlt(window, Qt::Key_P);
        QCOMPARE(focused(), startButton(window));
        const QString expected = said.contains(QStringLiteral("%1")) ? said.arg(drill.items.size()) : said;
        QVERIFY2(listener.take().contains(expected), qPrintable(expected));
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
