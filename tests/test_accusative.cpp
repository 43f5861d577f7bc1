// Exercises 2a (nouns), 2b (numerals) and 2c (adjectives): whole runs typed as
// a learner would, the words that change their stem, the key tables of the
// boxes, the scrolling log and the windows' own controls.

#include "support/drillplay.h"
#include "forms/units.h"
#include "platform/randomsource.h"
#include "shell/common.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace k04d;
using namespace k04d::test;

// Registers Exercise with Qt's meta-type system so it can be a column type in the _data tables
// below.
Q_DECLARE_METATYPE(k04d::Exercise)

class TestAccusative : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function: resetProgram() clears what the previous test left behind,
    // and seedRandom(23) fixes the random source so each run draws its prompts in the same order,
    // which the counts in wholeRun_data depend on.
    void init()
    {
        resetProgram();
        seedRandom(23);
    }

    // Each row gives how many prompts a run shows, with or without Plus, and a word the exercise's
    // table holds twice. With seed 23 the 17-prompt 2a run never draws bélyeg, while every Plus
    // run draws its doubled word both times.
    void wholeRun_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("twice");  // the word that stands twice in the table
        QTest::addColumn<int>("timesAsked"); // how often this run asks it
        QTest::newRow("2a normal") << Exercise::E2a << false << 17 << "bélyeg" << 0;
        QTest::newRow("2a plus") << Exercise::E2a << true << 80 << "bélyeg" << 2;
        QTest::newRow("2b normal") << Exercise::E2b << false << 15 << "négy" << 1;
        QTest::newRow("2b plus") << Exercise::E2b << true << 34 << "négy" << 2;
        QTest::newRow("2c normal") << Exercise::E2c << false << 20 << "kényelmes" << 1;
        QTest::newRow("2c plus") << Exercise::E2c << true << 43 << "kényelmes" << 2;
    }
    void wholeRun()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, plus);
        QFETCH(int, size);
        QFETCH(QString, twice);
        QFETCH(int, timesAsked);
        // drillCase describes the exercise for the helpers: the name of its Plus button, and the
        // table promptsOf draws the expected prompts from.
        const DrillCase drill = drillCase(exercise);
        // Created before the window opens, so the beep and message counts checked below cover the
        // whole run.
        MessageLog log;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        // The title is read before playing because the closing message box must carry the same
        // title.
        const QString title = w->windowTitle();
        // Plus has to be clicked before Start for the run to use the extended table.
        if (plus)
            click(button(w, drill.plusButton));
        click(startButton(w));
        const PlayedRun run = playToTheEnd(drill, w);

        // Sorting both sides ignores the order of drawing but keeps duplicates. The shown prompts
        // must therefore be exactly those promptsOf gives for this size, and the doubled word must
        // appear as often as the table allows.
        QCOMPARE(run.shown.size(), size);
        QCOMPARE(sorted(run.shown), sorted(promptsOf(drill, size)));
        QCOMPARE(run.shown.count(twice), timesAsked);
        // Each accepted answer is appended to the log followed by "; ", so the log also ends with
        // the separator after the last answer.
        QCOMPARE(logText(w), run.answered.join("; ") + "; ");
        // Every answer was right, so there is no beep and only one message: the one announcing
        // that the exercise is finished.
        QCOMPARE(log.beeps, 0);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, QStringLiteral("This exercise has been accomplished. If you want to "
                                                 "restart it, click on the \"Restart\" button."));
        QCOMPARE(log.last().icon, MessageIcon::Exclamation);
        QCOMPARE(log.last().title, title);
        // A finished run disables Next and Solution, turns Start into Restart with the focus on
        // it, and empties the question box.
        QVERIFY(!nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Restart"));
        QCOMPARE(QApplication::focusWidget(), startButton(w));
        QVERIFY(questionBox(w)->text().isEmpty());
    }

    // "szoknya" takes a long á: the two boxes together must read "szoknyát".
    void szoknya_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        // Only splits whose two parts join to szoknyát are accepted. Here szoknya with át gives
        // szoknyaát, and in the last row szoknya with t gives szoknyat, so both are rejected.
        QTest::newRow("ending added to the unchanged word") << "szoknya" << "át" << false;
        QTest::newRow("a dropped, át typed") << "szokny" << "át" << true;
        QTest::newRow("a lengthened, t typed") << "szoknyá" << "t" << true;
        QTest::newRow("whole form in the answer box") << "" << "szoknyát" << true;
        QTest::newRow("short a everywhere") << "szoknya" << "t" << false;
    }
    void szoknya()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        const DrillCase drill = drillCase(Exercise::E2a);
        QWidget *w = openActive(Exercise::E2a);
        QVERIFY(w);
        click(startButton(w));
        // playUntil answers the earlier prompts until szoknya is asked; the test fails if it never
        // comes up.
        QVERIFY(playUntil(drill, w, QStringLiteral("szoknya")));
        // Captured before the answer so that a rejected answer can be shown to add nothing to the
        // log.
        const QString logBefore = logText(w);
        // Created after playing, so it counts only the beeps from this one answer.
        MessageLog log;
        enterBoxes(drill, w, question, answer);
        // Confirms that both boxes hold exactly what was entered, so the verdict below depends
        // only on how the word is split.
        QCOMPARE(questionBox(w)->text() + answerBox(w)->text(), question + answer);
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, accepted ? 0 : 1);
        // Whatever the split, an accepted answer is logged as the whole form szoknyát.
        QCOMPARE(logText(w), accepted ? logBefore + QStringLiteral("szoknyát; ") : logBefore);
    }

    // What each key gives in each box: 2a has tables of its own, 2b and 2c
    // translate as the hint line says.
    void keys_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // The nine unshifted keys in the order 2a maps them; 2b and 2c map the same vowels from
        // these keys in a different order.
        const QString lower = QStringLiteral("';`\\[-/]=");
        QTest::newRow("2a word: the nine keys") << Exercise::E2a << "Text1" << lower << "áéíóöőúüű";
        QTest::newRow("2a ending: the nine keys") << Exercise::E2a << "Text2" << lower << "áéíóöőúüű";
        // Only the word box maps a shifted key (colon to É); the ending box leaves the colon as
        // typed.
        QTest::newRow("2a word: colon gives É") << Exercise::E2a << "Text1" << ":" << "É";
        QTest::newRow("2a ending: colon stays") << Exercise::E2a << "Text2" << ":" << ":";
        // In 2a the digit 0 and the shifted forms of the other keys pass through unchanged in both
        // boxes.
        QTest::newRow("2a word: 0 and shifted keys stay") << Exercise::E2a << "Text1" << "0\"~|{_)}+"
                                                          << "0\"~|{_)}+";
        QTest::newRow("2a ending: 0 and shifted keys stay") << Exercise::E2a << "Text2" << "0\"~|{_)}+"
                                                            << "0\"~|{_)}+";
        // 2b and 2c get the same three rows for each of the two boxes: unshifted keys in hint-line
        // order give the small vowels, the same keys shifted give the capitals, and slash and
        // digits are left as they are.
        for (const auto &[exercise, name] : {std::pair{Exercise::E2b, "2b"}, std::pair{Exercise::E2c, "2c"}}) {
            for (const char *box : {"Text1", "Text2"}) {
                // Prefix such as "2b Text1: " that keeps the row names unique across exercises and
                // boxes.
                const QString row = QStringLiteral("%1 %2: ").arg(name, box);
                QTest::newRow(qPrintable(row + "the hint line's keys"))
                    << exercise << box << "';`=0[]-\\" << "áéíóöőúüű";
                QTest::newRow(qPrintable(row + "shifted keys give capitals"))
                    << exercise << box << "\":~+){}_|" << "ÁÉÍÓÖŐÚÜŰ";
                QTest::newRow(qPrintable(row + "slash and digits stay")) << exercise << box << "/19" << "/19";
            }
        }
    }
    void keys()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QLineEdit *target = edit(w, box);
        // Focus goes to the box first so the typed keys reach it, as a learner's keys would.
        target->setFocus();
        type(target, keys);
        QCOMPARE(target->text(), expected);
    }

    void logFollowsTheNewestAnswer()
    {
        const DrillCase drill = drillCase(Exercise::E2a);
        MessageLog log;
        QWidget *w = openActive(Exercise::E2a);
        QVERIFY(w);
        // The answer log is the plain-text box Text3.
        auto *logBox = control<QPlainTextEdit>(w, QStringLiteral("Text3"));
        // Plus gives the long run, so the log fills well past what the box can show.
        click(button(w, drill.plusButton));
        click(startButton(w));
        // Each of the 79 answers must be accepted; that is one short of the 80 prompts of the 2a
        // Plus run in wholeRun_data.
        for (int i = 0; i < 79; ++i)
            QVERIFY(answerCorrectly(drill, w));
        QScrollBar *bar = logBox->verticalScrollBar();
        // A positive maximum proves the log overflowed. The bar at its maximum and the cursor at
        // the end of the text show the view follows the newest answer.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(logBox->textCursor().position(), logBox->toPlainText().size());

        // The learner cannot write into the log.
        const QString before = logBox->toPlainText();
        logBox->setFocus();
        type(logBox, QStringLiteral("abc"));
        QCOMPARE(logBox->toPlainText(), before);
        QVERIFY(logBox->isReadOnly());
    }

    void plusLeavesTheQuestionWord_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("questionWord");
        QTest::newRow("2a") << Exercise::E2a << "Mit?";
        QTest::newRow("2b") << Exercise::E2b << "Hányat?";
        QTest::newRow("2c") << Exercise::E2c << "Milyet?";
    }
    void plusLeavesTheQuestionWord()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, questionWord);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        click(startButton(w));
        // Clicking Command14 after Start must hide Command14 itself and Label3, while Label5,
        // which shows the question word, and Label1 stay visible.
        click(button(w, QStringLiteral("Command14")));
        QLabel *word = control<QLabel>(w, QStringLiteral("Label5"));
        QVERIFY(word->isVisible());
        QCOMPARE(word->text(), questionWord);
        QVERIFY(control<QLabel>(w, QStringLiteral("Label1"))->isVisible());
        QVERIFY(!control<QLabel>(w, QStringLiteral("Label3"))->isVisible());
        QVERIFY(!button(w, QStringLiteral("Command14"))->isVisible());
    }

    // The exercises' own controls as the layout table places and paints them.
    void design_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QString>("font");
        // The endings line is compared character for character, leading spaces and the typographic
        // apostrophe included.
        const QString endings = QStringLiteral("        -t, ’-t,      -ot, -at, -et, -öt");
        // %1 is filled per exercise: " on " for 2a and 2b and a single space for 2c, so the 2c
        // caption has no "on".
        const QString invitation = QStringLiteral(
            " If you want to practise with an extended variant  of this exercise, click%1the \"Plus\" button:");
        // Backgrounds compared with the palette; rows that pass an invalid QColor() skip the
        // background check.
        const QColor yellow(0xFF, 0xFF, 0xBB);
        const QColor invitationBack(0xFF, 0xFF, 0xEE);
        // Rectangles are in twips, as the layout table gives them; design() converts them with
        // twipsToRect before comparing with the widget's geometry.
        QTest::newRow("2a Label5") << Exercise::E2a << "Label5" << QRect(3480, 840, 975, 375) << "Mit?" << yellow
                                   << "Liberation Sans 12";
        QTest::newRow("2b Label5") << Exercise::E2b << "Label5" << QRect(3360, 840, 1215, 375) << "Hányat?"
                                   << yellow << "Liberation Sans 12";
        QTest::newRow("2c Label5") << Exercise::E2c << "Label5" << QRect(3360, 960, 1215, 375) << "Milyet?"
                                   << yellow << "Liberation Sans 12";
        QTest::newRow("2a Label1") << Exercise::E2a << "Label1" << QRect(4560, 600, 2055, 735) << endings << yellow
                                   << "Liberation Sans 12";
        QTest::newRow("2b Label1") << Exercise::E2b << "Label1" << QRect(4680, 600, 1935, 735) << endings << yellow
                                   << "Liberation Sans 12";
        QTest::newRow("2c Label1") << Exercise::E2c << "Label1" << QRect(4680, 600, 2055, 735) << endings << yellow
                                   << "Liberation Sans 12";
        // Text3, Text1 and Text2 have the same place and font in all three exercises; only Text2
        // has a background to check.
        for (const auto &[exercise, name] :
             {std::pair{Exercise::E2a, "2a"}, std::pair{Exercise::E2b, "2b"}, std::pair{Exercise::E2c, "2c"}}) {
            const QString n = QString::fromLatin1(name);
            QTest::newRow(qPrintable(n + " Text3")) << exercise << "Text3" << QRect(240, 1440, 8775, 2175) << ""
                                                    << QColor() << "Liberation Serif 12";
            QTest::newRow(qPrintable(n + " Text1")) << exercise << "Text1" << QRect(2040, 3840, 2775, 495) << ""
                                                    << QColor() << "Liberation Serif 13.5";
            QTest::newRow(qPrintable(n + " Text2")) << exercise << "Text2" << QRect(4800, 3840, 975, 495) << ""
                                                    << yellow << "Liberation Serif 13.5";
        }
        QTest::newRow("2a Label3") << Exercise::E2a << "Label3" << QRect(6000, 3720, 3015, 1095)
                                   << invitation.arg(" on ") << invitationBack << "Liberation Serif 11.25";
        QTest::newRow("2b Label3") << Exercise::E2b << "Label3" << QRect(6000, 3720, 3015, 1095)
                                   << invitation.arg(" on ") << invitationBack << "Liberation Serif 11.25";
        QTest::newRow("2c Label3") << Exercise::E2c << "Label3" << QRect(6000, 3720, 3015, 1095)
                                   << invitation.arg(" ") << invitationBack << "Liberation Sans 9.75";
    }
    void design()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(QColor, back);
        QFETCH(QString, font);
        QWidget *w = openExercise(exercise);
        QVERIFY(w);
        QWidget *c = control<QWidget>(w, name);
        QCOMPARE(c->geometry(), twipsToRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // The kind of control decides the text check: labels must be centred horizontally, Text1
        // right-aligned, Text2 left-aligned, and any other control is read as the plain-text log.
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        } else if (auto *box = qobject_cast<QLineEdit *>(c)) {
            QCOMPARE(box->text(), text);
            QVERIFY(box->alignment() & (name == "Text1" ? Qt::AlignRight : Qt::AlignLeft));
        } else {
            QCOMPARE(qobject_cast<QPlainTextEdit *>(c)->toPlainText(), text);
        }
        if (back.isValid()) {
            // Labels paint their background from the Window role, edit boxes from Base.
            const auto role = qobject_cast<QLabel *>(c) ? QPalette::Window : QPalette::Base;
            QCOMPARE(c->palette().color(role), back);
        }
        QVERIFY(c->font().bold());
        // A caption too long for its label is shown a little smaller, never larger.
        const qsizetype split = font.lastIndexOf(' ');
        QCOMPARE(c->font().family(), font.left(split));
        QVERIFY(c->font().pointSizeF() <= font.mid(split + 1).toDouble());
        QVERIFY(c->font().pointSizeF() >= font.mid(split + 1).toDouble() - 1.0);
    }
};

QTEST_MAIN(TestAccusative)
#include "test_accusative.moc"
