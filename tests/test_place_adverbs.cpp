// Exercises 1a (-ba/-be) and 1b (-ra/-re): whole runs typed as a learner
// would, the words that need a changed stem or exact capitals, and 1a's own
// texts and end of run.

#include "support/drillplay.h"
#include "forms/units.h"
#include "platform/randomsource.h"
#include "shell/common.h"

#include <QLabel>
#include <QtTest>

using namespace k04d;
using namespace k04d::test;

// Exercise must be a registered metatype to be a QTest data column and to go through QFETCH.
Q_DECLARE_METATYPE(k04d::Exercise)

namespace {
// 1a uses this title for its messages after Start, while the window caption stays "  Kvatoli!  ---
// 4. lecke: 1/a".
const QString kTitle1a = QStringLiteral("Pirtok!  ---  4. lecke: 1a");
// The short wrong-answer text belongs to 1a only; 1b shows kLongWrong.
const QString kShortWrong = QStringLiteral("It's wrong. Try again.");
const QString kLongWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
// 1a's end-of-run text, shown with a Critical icon.
const QString kEnd1a = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
} // namespace

class TestPlaceAdverbs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetProgram();
        // The fixed seed makes every random run repeat, so playUntil meets the same words in the
        // same order.
        seedRandom(11);
    }

    void wholeRun_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::newRow("1a normal") << Exercise::E1a << false;
        QTest::newRow("1a plus") << Exercise::E1a << true;
        QTest::newRow("1b normal") << Exercise::E1b << false;
        QTest::newRow("1b plus") << Exercise::E1b << true;
    }
    void wholeRun()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, plus);
        const DrillCase drill = drillCase(exercise);
        MessageLog log;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        if (plus)
            click(button(w, drill.plusButton));
        click(startButton(w));
        const PlayedRun run = playToTheEnd(drill, w);

        // Plus uses every drill item, while the normal run uses only normalSize of them.
        const int size = plus ? static_cast<int>(drill.items.size()) : drill.normalSize;
        // The order is random, so both lists are sorted; each prompt must show as many times as
        // promptsOf lists it.
        QCOMPARE(sorted(run.shown), sorted(promptsOf(drill, size)));
        // The log holds each accepted answer followed by "; ", in the order they were answered.
        QCOMPARE(logText(w), run.answered.join("; ") + "; ");
        QCOMPARE(log.beeps, 0);
        QCOMPARE(log.messages.size(), 1);
        if (exercise == Exercise::E1b && plus)
            QCOMPARE(run.shown.count(QStringLiteral("pályaudvar")), 2);

        QVERIFY(!nextButton(w)->isEnabled());
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Restart"));
        QCOMPARE(QApplication::focusWidget(), startButton(w));
        if (exercise == Exercise::E1a) {
            QCOMPARE(log.last().text, kEnd1a);
            QCOMPARE(log.last().icon, MessageIcon::Critical);
            QCOMPARE(log.last().title, kTitle1a);
            // Solution stays on and names the last word of the run.
            QVERIFY(solutionButton(w)->isEnabled());
            click(solutionButton(w));
            QCOMPARE(log.last().text, "The correct solution is: " + run.answered.last());
            QCOMPARE(log.last().title, kTitle1a);
        } else {
            QCOMPARE(log.last().text, QStringLiteral("This exercise has been accomplished. If you want to "
                                                     "restart it, click on the \"Restart\" button."));
            QCOMPARE(log.last().icon, MessageIcon::Exclamation);
            QCOMPARE(log.last().title, QStringLiteral("  Kvatoli!  ---  4. lecke: 1/b."));
            QVERIFY(!solutionButton(w)->isEnabled());
        }
    }

    void szallodaNeedsTheLongA()
    {
        const DrillCase drill = drillCase(Exercise::E1a);
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(playUntil(drill, w, QStringLiteral("szálloda")));
        const QString logBefore = logText(w);

        MessageLog log;
        // The ending alone on the unchanged word is wrong, because the word's last a must become á
        // before -ba.
        type(answerBox(w), QStringLiteral("ba"));
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, 1);
        QCOMPARE(log.last().text, kShortWrong);
        QCOMPARE(log.last().title, kTitle1a);
        QCOMPARE(log.last().icon, MessageIcon::Exclamation);

        // Back into the word: the caret waits after its last letter.
        QTest::keyClick(answerBox(w), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), questionBox(w));
        QVERIFY(!questionBox(w)->hasSelectedText());
        QTest::keyClick(questionBox(w), Qt::Key_Backspace);
        // In the word box the apostrophe key gives á, so the last letter becomes long.
        QTest::keyClick(questionBox(w), '\'');
        QCOMPARE(questionBox(w)->text(), QStringLiteral("szállodá"));
        pressEnter(questionBox(w));
        QCOMPARE(log.messages.size(), 1);
        // The log gains the whole word with its ending, and no second message shows.
        QCOMPARE(logText(w), logBefore + QStringLiteral("szállodába; "));
    }

    void londonKeepsItsCapital()
    {
        const DrillCase drill = drillCase(Exercise::E1a);
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(playUntil(drill, w, QStringLiteral("London")));
        const QString logBefore = logText(w);

        MessageLog log;
        // The lower-case name is rejected with a beep and nothing is logged. The same entry with
        // its capital is then accepted.
        enterBoxes(drill, w, QStringLiteral("london"), QStringLiteral("ba"));
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, 1);
        QCOMPARE(logText(w), logBefore);

        enterBoxes(drill, w, QStringLiteral("London"), QStringLiteral("ba"));
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, 1);
        QCOMPARE(logText(w), logBefore + QStringLiteral("Londonba; "));
    }

    void articleStaysInTheQuestionBox()
    {
        const DrillCase drill = drillCase(Exercise::E1b);
        QWidget *w = openActive(Exercise::E1b);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(playUntil(drill, w, QStringLiteral("a Gellérthegy")));
        const QString logBefore = logText(w);
        MessageLog log;
        // The article stays in the question box, so only the ending is typed, and the logged
        // answer includes the article.
        type(answerBox(w), QStringLiteral("re"));
        pressEnter(answerBox(w));
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(logText(w), logBefore + QStringLiteral("a Gellérthegyre; "));
    }

    void shortWrongTextOnlyIn1aAfterStart()
    {
        MessageLog log;
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("  Kvatoli!  ---  4. lecke: 1/a"));
        click(startButton(w));
        pressEnter(answerBox(w));
        QCOMPARE(log.last().text, kShortWrong);
        QCOMPARE(log.last().title, kTitle1a);
        // The caption keeps its suffix; only the messages change.
        QCOMPARE(w->windowTitle(), QStringLiteral("  Kvatoli!  ---  4. lecke: 1/a"));
        click(solutionButton(w));
        QCOMPARE(log.last().title, kTitle1a);

        click(button(w, QStringLiteral("Command9"))); // go to 1b
        // Sending the deferred deletes lets any window waiting to be deleted go before the 1b
        // window is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *w1b = visibleWindow(QStringLiteral("k04d1b"));
        QVERIFY(w1b);
        w1b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w1b));
        click(startButton(w1b));
        pressEnter(answerBox(w1b));
        // 1b has the long wrong text and its own title with the trailing dot.
        QCOMPARE(log.last().text, kLongWrong);
        QCOMPARE(log.last().title, QStringLiteral("  Kvatoli!  ---  4. lecke: 1/b."));
    }

    void plusDuringA1aRun()
    {
        const DrillCase drill = drillCase(Exercise::E1a);
        MessageLog log;
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(answerCorrectly(drill, w));
        // Plus during a run stops that run: Start comes back and takes focus, the invitation label
        // and the Plus button hide, and the word box is cleared.
        click(button(w, drill.plusButton));
        QVERIFY(startButton(w)->isEnabled());
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), startButton(w));
        QVERIFY(!button(w, drill.plusButton)->isVisible());
        QVERIFY(!control<QLabel>(w, QStringLiteral("Label5"))->isVisible());
        QVERIFY(questionBox(w)->text().isEmpty());

        click(startButton(w));
        const PlayedRun run = playToTheEnd(drill, w);
        // The run after Plus uses all 26 prompts.
        QCOMPARE(sorted(run.shown), sorted(promptsOf(drill, 26)));
    }

    // 1a and 1b translate keys in the word box only; the endings need no accents.
    void keys_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1a word: ' ; =") << Exercise::E1a << "Text1" << "';=" << "áéó";
        QTest::newRow("1a word: 0 - \" +") << Exercise::E1a << "Text1" << "0-\"+" << "öüÁÓ";
        // Digits are not in the key table, so they pass through unchanged.
        QTest::newRow("1a word: digits") << Exercise::E1a << "Text1" << "19" << "19";
        // Text2 is the ending box, where keys are not translated.
        QTest::newRow("1a ending: as typed") << Exercise::E1a << "Text2" << "';=0-" << "';=0-";
        QTest::newRow("1b word: [ ] \\ `") << Exercise::E1b << "Text1" << "[]\\`" << "őúűí";
        QTest::newRow("1b ending: as typed") << Exercise::E1b << "Text2" << "[]\\`\"" << "[]\\`\"";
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
        target->setFocus();
        type(target, keys);
        QCOMPARE(target->text(), expected);
    }

    // The exercises' own controls as the layout tables place and paint them.
    void design_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QString>("font");
        const QString invitation = QStringLiteral(
            " If you want to practise with an extended variant  of this exercise, click%1the \"Plus\" button:");
        // Positions are given in twips and compared after twipsToRect converts them.
        QTest::newRow("1a Label1") << Exercise::E1a << "Label1" << QRect(4080, 600, 1095, 855)
                                   << "   -ba       -be" << QColor(0xCC, 0x98, 0x66) << "Liberation Sans 13.5";
        QTest::newRow("1a Label3") << Exercise::E1a << "Label3" << QRect(480, 1560, 8415, 1935) << ""
                                   << QColor(Qt::white) << "Liberation Serif 12";
        // An invalid QColor means the background of that control is not checked.
        QTest::newRow("1a Text1") << Exercise::E1a << "Text1" << QRect(2160, 3840, 2895, 615) << "" << QColor()
                                  << "Liberation Serif 13.5";
        QTest::newRow("1a Text2") << Exercise::E1a << "Text2" << QRect(5040, 3840, 975, 615) << ""
                                  << QColor(0xCC, 0x98, 0x66) << "Liberation Serif 13.5";
        // The invitation differs between the two exercises: 1a has " on " between "click" and
        // "the", and 1b has a single space.
        QTest::newRow("1a Label5") << Exercise::E1a << "Label5" << QRect(6120, 3720, 3015, 1095)
                                   << invitation.arg(" on ") << QColor(0xFF, 0xEE, 0xDD) << "Liberation Sans 9.75";
        QTest::newRow("1b Label1") << Exercise::E1b << "Label1" << QRect(4680, 480, 1095, 855)
                                   << "   -ra        -re" << QColor(0xCC, 0x99, 0x66) << "Liberation Sans 13.5";
        QTest::newRow("1b Label3") << Exercise::E1b << "Label3" << QRect(480, 1440, 8415, 2175) << ""
                                   << QColor(Qt::white) << "Liberation Serif 12";
        QTest::newRow("1b Text1") << Exercise::E1b << "Text1" << QRect(1920, 3720, 3135, 495) << ""
                                  << QColor(Qt::white) << "Liberation Serif 13.5";
        QTest::newRow("1b Text2") << Exercise::E1b << "Text2" << QRect(5040, 3720, 975, 495) << ""
                                  << QColor(0xCC, 0x99, 0x66) << "Liberation Serif 13.5";
        QTest::newRow("1b Label5") << Exercise::E1b << "Label5" << QRect(6120, 3720, 3015, 1095)
                                   << invitation.arg(" ") << QColor(0xFF, 0xEE, 0xDD) << "Liberation Sans 9.75";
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
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->wordWrap());
        } else {
            QCOMPARE(qobject_cast<QLineEdit *>(c)->text(), text);
        }
        if (back.isValid()) {
            // Labels paint their background with the Window role and line edits with the Base
            // role.
            const auto role = qobject_cast<QLabel *>(c) ? QPalette::Window : QPalette::Base;
            QCOMPARE(c->palette().color(role), back);
        }
        QVERIFY(c->font().bold());
        // The font is compared as its family, a space and its point size, such as "Liberation Sans
        // 13.5".
        QCOMPARE(c->font().family() + ' ' + QString::number(c->font().pointSizeF()), font);
    }

    void boxAlignment_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::newRow("1a") << Exercise::E1a;
        QTest::newRow("1b") << Exercise::E1b;
    }
    void boxAlignment()
    {
        QFETCH(Exercise, exercise);
        QWidget *w = openExercise(exercise);
        QVERIFY(w);
        // The word ends where the ending begins, so both read as one word.
        QVERIFY(questionBox(w)->alignment() & Qt::AlignRight);
        QVERIFY(answerBox(w)->alignment() & Qt::AlignLeft);
        // The answer box draws its text in white on the coloured ending background.
        QCOMPARE(answerBox(w)->palette().color(QPalette::Text), QColor(Qt::white));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the slots in order.
QTEST_MAIN(TestPlaceAdverbs)
#include "test_place_adverbs.moc"
