// Explain mistakes: below the unchanged text of the wrong-answer and solution
// boxes, the diagnosis of what the learner typed and the rule of the item, in
// every exercise family; with Options -> Explain mistakes off, the boxes as
// before; the choice kept for the next start; the rule heard with the real box.
#include "exercises/accusative/rules.h"
#include "exercises/gap_texts/gaptext.h"
#include "exercises/gap_texts/rules.h"
#include "exercises/pictures/picturecontent.h"
#include "exercises/pictures/rules.h"
#include "exercises/place_adverbs/rules.h"
#include "grammar/diagnosis.h"
#include "grammar/explanation.h"
#include "shell/explainmistakes.h"
#include "store/keptplaces.h"
#include "support/drillplay.h"
#include "support/program.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

const QString kWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString kWrong1a = QStringLiteral("It's wrong. Try again."); // 1a's own, once started
const QString kSolutionIs = QStringLiteral("The correct solution is: ");

bool isDrill(Exercise exercise)
{
    return exercise <= Exercise::E2c;
}

QAction *explainItem(QWidget *w) { return w->findChild<QAction *>(QStringLiteral("mnuExplain")); }

// Alt+O opens the Options menu; the item's access key chooses it.
void chooseOption(QWidget *w, Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_O, Qt::AltModifier);
    auto *menu = w->findChild<QMenu *>(QStringLiteral("mnuOptions"));
    QTRY_VERIFY(menu && menu->isVisible());
    QTest::keyClick(menu, key);
    QTRY_VERIFY(!menu->isVisible());
}

const grammar::ItemRule &drillRule(Exercise exercise, int index)
{
    switch (exercise) {
    case Exercise::E1a: return place_adverbs::intoRule(index);
    case Exercise::E1b: return place_adverbs::ontoRule(index);
    case Exercise::E2a: return accusative::nounRule(index);
    case Exercise::E2b: return accusative::numeralRule(index);
    default: return accusative::adjectiveRule(index);
    }
}

int indexOfPrompt(const DrillCase &drill, const QString &prompt)
{
    for (std::size_t i = 0; i < drill.items.size(); ++i)
        if (QString::fromUtf8(drill.items[i].question) == prompt)
            return static_cast<int>(i);
    return -1;
}

const GapTextContent &gapContent(Exercise exercise)
{
    return exercise == Exercise::E4 ? exercise4Content() : exercise5Content();
}

// A wrong answer and what the box should say below its text.
struct Mistake {
    QString typed;   // the whole word or sentence the learner made
    QString diagnosis;
};

// Gives a wrong answer to the item on display, as a learner types it, and presses Enter.
Mistake answerWrongly(Exercise exercise, QWidget *w)
{
    if (isDrill(exercise)) {
        const DrillCase drill = drillCase(exercise);
        const QString prompt = questionBox(w)->text();
        const QString answer = answerOf(drill.items, prompt);
        // A wrong ending for the prompt as it stands: the other harmony, or a linking vowel that is wrong.
        const char *const endings[][2] = {{"be", "ba"}, {"re", "ra"}, {"et", "ot"}};
        const auto *pair = endings[std::min(static_cast<int>(exercise), 2)];
        const QString ending1 = QString::fromLatin1(pair[0]);
        const QString ending2 = QString::fromLatin1(pair[1]);
        const QString ending = prompt + ending1 != answer ? ending1 : ending2;
        enterBoxes(drill, w, prompt, ending);
        pressEnter(QApplication::focusWidget());
        const QString typed = prompt + ending;
        return {typed, grammar::diagnose(drillRule(exercise, indexOfPrompt(drill, prompt)), typed).text};
    }
    if (exercise == Exercise::E3) {
        // Item 0 comes first: "Kati a bankba megy." with the other harmony.
        const QString typed = QStringLiteral("Kati a bankbe megy.");
        type(QApplication::focusWidget(), keysFor(typed, kTranslateKeyTable));
        pressEnter(QApplication::focusWidget());
        return {typed, PictureContent::diagnosePlace(0, typed).text};
    }
    // The first gap, after a word that takes a or e as its linking vowel: o.
    const QString gap = QStringLiteral("ot");
    typeKeys(QApplication::focusWidget(), gap);
    pressEnter(QApplication::focusWidget());
    return {gap, diagnoseGap(gapContent(exercise), 0, gap, QString()).text};
}

// The solution of the item on display and the explanation of its rule.
QPair<QString, QString> solutionAndRule(Exercise exercise, QWidget *w)
{
    if (isDrill(exercise)) {
        const DrillCase drill = drillCase(exercise);
        const QString prompt = questionBox(w)->text();
        return {answerOf(drill.items, prompt), grammar::explanation(drillRule(exercise, indexOfPrompt(drill, prompt)))};
    }
    if (exercise == Exercise::E3)
        return {QString::fromUtf8(PictureContent::Sentences[0]), grammar::explanation(PictureContent::placeRule(0))};
    const GapTextContent &content = gapContent(exercise);
    return {QString::fromUtf8(content.gaps[0].solution), grammar::explanation(gapRule(content, 0))};
}

QPushButton *solutionOf(QWidget *w, Exercise exercise)
{
    return button(w, QString::fromLatin1(isDrill(exercise) ? "Command15" : "Command14"));
}

void addExerciseRows(bool withOnOff)
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("explain");
    const char *names[] = {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
    for (Exercise exercise : kAllExercises) {
        QTest::addRow("%s explained", names[static_cast<int>(exercise)]) << exercise << true;
        if (withOnOff)
            QTest::addRow("%s not explained", names[static_cast<int>(exercise)]) << exercise << false;
    }
}

} // namespace

class TestExplainMistakes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetProgram();
        chooseExplainMistakes(true);
    }
    void cleanup() { chooseExplainMistakes(true); }

    // The wrong-answer box keeps its text word for word; the diagnosis of the
    // typed word or sentence stands below it, never the right answer.
    void wrongAnswer_data() { addExerciseRows(true); }
    void wrongAnswer()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, explain);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QVERIFY(explainItem(w)->isCheckable());
        QVERIFY(explainItem(w)->isChecked());
        if (!explain) {
            chooseOption(w, Qt::Key_X);
            QVERIFY(!explainItem(w)->isChecked());
        }
        click(startButton(w));
        // The whole word or sentence, which the box must not give away.
        QString solution = solutionAndRule(exercise, w).first;
        if (exercise >= Exercise::E4)
            solution = wordMadeAtGap(gapContent(exercise), 0, solution, QString());
        const Mistake mistake = answerWrongly(exercise, w);
        QCOMPARE(messages.beeps, 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().text, exercise == Exercise::E1a ? kWrong1a : kWrong);
        QCOMPARE(messages.last().icon, MessageIcon::Exclamation);
        if (!explain) {
            QCOMPARE(messages.last().informative, QString());
            return;
        }
        QVERIFY(!mistake.diagnosis.isEmpty());
        QCOMPARE(messages.last().informative, mistake.diagnosis);
        QVERIFY2(!messages.last().informative.contains(solution), qPrintable(messages.last().informative));
    }

    // Solution: "The correct solution is: …" as before, the item's rule below it.
    void solution_data() { addExerciseRows(true); }
    void solution()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, explain);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        if (!explain)
            chooseOption(w, Qt::Key_X);
        click(startButton(w));
        const auto [solution, rule] = solutionAndRule(exercise, w);
        click(solutionOf(w, exercise));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().text, kSolutionIs + solution);
        QCOMPARE(messages.last().icon, MessageIcon::Information);
        QVERIFY(!rule.isEmpty());
        QCOMPARE(messages.last().informative, explain ? rule : QString());
    }

    // The other boxes of a run have nothing below them, the option on or off.
    void otherBoxesUnchanged_data() { addExerciseRows(true); }
    void otherBoxesUnchanged()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, explain);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        if (!explain)
            chooseOption(w, Qt::Key_X);
        // Help -> How to...
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_H, Qt::AltModifier);
        auto *help = w->findChild<QMenu *>(QStringLiteral("mnuHelp"));
        QTRY_VERIFY(help && help->isVisible());
        help->findChild<QAction *>(QStringLiteral("mnuHow"))->trigger();
        help->hide();
        if (isDrill(exercise)) {
            click(startButton(w));
            playToTheEnd(drillCase(exercise), w);
        }
        QVERIFY(!messages.messages.isEmpty());
        for (const MessageRecord &message : messages.messages)
            QVERIFY2(message.informative.isEmpty(), qPrintable(message.text));
    }

    // On by default; the learner's choice is shared by every window and comes back at the next start.
    void keptForTheNextStart()
    {
        MessageLog messages;
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        QVERIFY(explainItem(w)->isChecked());
        chooseOption(w, Qt::Key_X);
        QVERIFY(!explainMistakesOn());
        QCOMPARE(QSettings(store::settingsFile(), QSettings::IniFormat).value(QStringLiteral("explainMistakes")),
                 QVariant(false));
        resetProgram(); // the program ends ...
        startExplainMistakes(); // ... and starts again
        w = openActive(Exercise::E2a);
        QVERIFY(w);
        QVERIFY(!explainItem(w)->isChecked());
        click(startButton(w));
        answerWrongly(Exercise::E2a, w);
        QCOMPARE(messages.last().text, kWrong);
        QCOMPARE(messages.last().informative, QString());

        chooseOption(w, Qt::Key_X); // on again, and kept on
        QVERIFY(explainItem(w)->isChecked());
        resetProgram();
        startExplainMistakes();
        QVERIFY(explainMistakesOn());
        w = openActive(Exercise::E1b);
        QVERIFY(explainItem(w)->isChecked());
    }

    // The real box shows the explanation below its text, as a label of its
    // own that a screen reader reads with the alert; without one, no such label.
    void heardWithTheBox_data()
    {
        QTest::addColumn<QString>("informative");
        QTest::newRow("with an explanation") << QStringLiteral("szoba has the back vowels o and a.");
        QTest::newRow("without") << QString();
    }
    void heardWithTheBox()
    {
        QFETCH(QString, informative);
        QWidget parent;
        parent.show();
        QStringList labels;
        QString boxInformative;
        int role = -1;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxInformative = box->informativeText();
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
            role = face->role();
            for (int i = 0; i < face->childCount(); ++i)
                if (face->child(i)->role() == QAccessible::StaticText && face->child(i)->state().invisible == 0)
                    labels << face->child(i)->text(QAccessible::Name);
            box->accept();
        });
        showMessage(&parent, QStringLiteral("Sorry, it's wrong."), QStringLiteral("Title"), MessageIcon::Exclamation,
                    informative);
        QCOMPARE(role, int(QAccessible::AlertMessage));
        QCOMPARE(boxInformative, informative);
        QStringList expected{QStringLiteral("Sorry, it's wrong.")};
        if (!informative.isEmpty())
            expected << informative;
        QCOMPARE(labels, expected);
    }
};

QTEST_MAIN(TestExplainMistakes)
#include "test_explain_mistakes.moc"
