// Answers pasted in decomposed form (É as E + U+0301) count as typed; letters
// that only look alike (õ for ő, û for ű, o for ó) stay wrong. One table across
// every kind of check: the drills, the sentences, and gaps joined with a word box.
#include "shell/common.h"
#include "support/drillplay.h"
#include "support/program.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

// Registering Exercise lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// Decompose turns the whole answer into canonical decomposed form, so that ő becomes o followed by
// a combining mark. Replace swaps one letter for a look-alike that is a different character.
enum class Change { Decompose, Replace };

QString changed(const QString &answer, Change change, const QString &from, const QString &to)
{
    // With Decompose, from and to are ignored. With Replace, every occurrence of from is swapped.
    if (change == Change::Decompose)
        return answer.normalized(QString::NormalizationForm_D);
    QString result = answer;
    return result.replace(from, to);
}

// Pastes text over a box's whole content, as from another program.
void paste(QLineEdit *box, const QString &text)
{
    // Focus and select-all make Ctrl+V replace the box's whole content instead of inserting at the
    // cursor.
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Reads the solution from the message the button logs. The log is then cleared so the next call
// sees only its own message. Text without the expected prefix yields an empty string.
QString solutionShown(QPushButton *solution, MessageLog &log)
{
    click(solution);
    const QString prefix = QStringLiteral("The correct solution is: ");
    const QString text = log.lastText();
    log.clear();
    return text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
}

// Key clicks reach only the focused window, so a window that fails to become active returns null
// and the caller's QVERIFY stops the row.
QWidget *openActiveWindow(Exercise exercise)
{
    QWidget *w = openExercise(exercise);
    if (w) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
    }
    return w;
}

} // namespace

class TestComposedAnswers : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    void pastedAnswers_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("target"); // drill prompt, sentence number, or gap index
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("accepted");

        // Decompose rows leave from and to empty because changed() does not use them.
        const QString none;
        QTest::newRow("1a decomposed ő and á") << Exercise::E1a << "fürdőszoba" << Change::Decompose << none << none << true;
        QTest::newRow("1a õ is not ő") << Exercise::E1a << "fürdőszoba" << Change::Replace << "ő" << "õ" << false;
        QTest::newRow("2a decomposed ő") << Exercise::E2a << "rendelő" << Change::Decompose << none << none << true;
        QTest::newRow("2c decomposed ű") << Exercise::E2c << "könnyű" << Change::Decompose << none << none << true;
        QTest::newRow("2c û is not ű") << Exercise::E2c << "könnyű" << Change::Replace << "ű" << "û" << false;
        QTest::newRow("3 decomposed ó, ü, ö") << Exercise::E3 << "1" << Change::Decompose << none << none << true;
        QTest::newRow("3 o is not ó") << Exercise::E3 << "1" << Change::Replace << "ó" << "o" << false;
        QTest::newRow("4 word box decomposed á") << Exercise::E4 << "3" << Change::Decompose << none << none << true;
        QTest::newRow("5 word box decomposed á and é") << Exercise::E5 << "4" << Change::Decompose << none << none << true;
        QTest::newRow("5 word box e is not é") << Exercise::E5 << "4" << Change::Replace << "é" << "e" << false;
    }

    void pastedAnswers()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, target);
        QFETCH(Change, change);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, accepted);
        MessageLog log;
        QWidget *w = openActiveWindow(exercise);
        QVERIFY(w);

        // For the sentence exercise, the target is how many sentences to answer correctly first.
        // Each one is answered by pasting the solution shown for it.
        if (exercise == Exercise::E3) {
            click(button(w, QStringLiteral("Command1")));
            const int item = target.toInt();
            QLineEdit *box = edit(w, QStringLiteral("Text1"));
            for (int i = 0; i < item; ++i) {
                paste(box, solutionShown(button(w, QStringLiteral("Command14")), log));
                pressEnter(box);
            }
            QCOMPARE(Common::PictureItem, item);
            const QString sentence = solutionShown(button(w, QStringLiteral("Command14")), log);
            const QString pasted = changed(sentence, change, from, to);
            // A change that altered nothing would make the row test nothing, so it is required to
            // differ.
            QVERIFY(pasted != sentence);
            QString spaced = pasted;
            // Doubling every space and adding two leading spaces also checks that extra spacing
            // does not spoil a match. For example, "a b" is pasted as "  a  b".
            paste(box, QStringLiteral("  ") + spaced.replace(QLatin1Char(' '), QLatin1String("  ")));
            pressEnter(box);
            QCOMPARE(Common::PictureItem, accepted ? item + 1 : item);
            QCOMPARE(log.beeps, accepted ? 0 : 1);
            // A rejected sentence stays in the box, cleaned and composed.
            if (!accepted)
                QCOMPARE(box->text(), pasted.normalized(QString::NormalizationForm_C));
            return;
        }

        // For the gap exercises, the changed word goes into the word box and the gap gets its
        // ending. An accepted gap is disabled; a rejected one stays open and beeps once.
        if (exercise == Exercise::E4 || exercise == Exercise::E5) {
            click(button(w, QStringLiteral("Command1")));
            const int index = target.toInt();
            const QString wordBox = exercise == Exercise::E4 ? QStringLiteral("Text22") : QStringLiteral("Text8");
            const QString word = exercise == Exercise::E4 ? QStringLiteral("barná") : QStringLiteral("Három zsemlé");
            paste(edit(w, wordBox), changed(word, change, from, to));
            QLineEdit *gap = edit(w, QStringLiteral("Text14(%1)").arg(index));
            paste(gap, QStringLiteral("t"));
            pressEnter(gap);
            QCOMPARE(gap->isEnabled(), !accepted);
            QCOMPARE(log.beeps, accepted ? 0 : 1);
            return;
        }

        const DrillCase drill = drillCase(exercise);
        click(button(w, drill.plusButton));
        click(startButton(w));
        QVERIFY(playUntil(drill, w, target));
        const QString answer = solutionShown(solutionButton(w), log);
        // The answer must begin with the target prompt minus its last character.
        QVERIFY(answer.startsWith(target.left(target.size() - 1)));
        const QString pasted = changed(answer, change, from, to);
        QVERIFY(pasted != answer);
        // The base word stays in the question box; the rest is pasted after it.
        const QString base = questionBox(w)->text();
        // Counts the leading characters the question box and the answer share. For example, box
        // "abc" and answer "abde" give same = 2, so "ab" goes into the question box and "de" into
        // the answer box.
        qsizetype same = 0;
        while (same < base.size() && same < answer.size() && base.at(same) == answer.at(same))
            ++same;
        // Both halves are changed separately, so a decomposed letter never straddles the two
        // boxes.
        paste(questionBox(w), changed(answer.left(same), change, from, to));
        paste(answerBox(w), changed(answer.mid(same), change, from, to));
        const QString logBefore = logText(w);
        pressEnter(answerBox(w));
        // An accepted answer shows as a change in the window's log text. A rejected one leaves it
        // as it was and beeps once.
        QCOMPARE(logText(w) != logBefore, accepted);
        QCOMPARE(log.beeps, accepted ? 0 : 1);
    }
};

QTEST_MAIN(TestComposedAnswers)
#include "test_composed_answers.moc"
