// Explain mistakes costs the learner no time. In exercises 1a and 2a, with the
// option off and on: Enter on a right answer until the next question is in its
// box (the program's own work) and until it is painted; Enter on a wrong answer
// until its box is ready (text, and the diagnosis below it), and Solution
// until its box is ready. The boxes are recorded through platform/messagebox,
// as in the tests, so no modal box waits for a click. Last, the diagnosis and
// the explanation alone, over every item of the two drills.
//
// Run offscreen or under a real X server: ./build-rel/bench_explain
#include "benchsupport.h"
#include "temporaryhistory.h"

#include "exercises/accusative/rules.h"
#include "exercises/place_adverbs/rules.h"
#include "grammar/diagnosis.h"
#include "grammar/explanation.h"
#include "shell/explainmistakes.h"
#include "support/drillplay.h"
#include "support/familyplay.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

constexpr int kRuns = 4;

struct Figures {
    std::vector<double> nextHandled; // Enter on a right answer until the next question is in its box
    std::vector<double> nextPainted; // ... until the window is painted
    std::vector<double> wrongBox;    // Enter on a wrong answer until its box is ready
    std::vector<double> solutionBox; // Solution until its box is ready
};

// The ending of `answer` with its harmony turned (ba -> be, ot -> et, et -> at),
// or a linking vowel where none belongs: a mistake the diagnosis names.
QString wrongEnding(const QString &prompt, const QString &answer)
{
    QString ending = answer.mid(std::min(prompt.size(), answer.size()));
    const QString right = ending;
    for (QChar &letter : ending) {
        if (letter == u'a' || letter == u'o' || letter == u'ö')
            letter = u'e';
        else if (letter == u'e')
            letter = u'a';
    }
    return ending == right ? QStringLiteral("ot") : ending;
}

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() * 9 / 10];
}

void answerEveryItem(const test::DrillCase &drill, QWidget *w, const test::MessageLog &messages, bool explain, Figures &figures)
{
    PaintWatch paint;
    test::click(test::startButton(w));
    while (test::nextButton(w)->isEnabled()) {
        const QString prompt = test::questionBox(w)->text();
        const QString answer = test::answerOf(drill.items, prompt);
        QWidget *box = test::answerBox(w);
        box->setFocus();
        test::typeKeys(box, test::keysFor(wrongEnding(prompt, answer), drill.answerKeys));
        const qsizetype shown = messages.messages.size();
        QElapsedTimer clock;
        clock.start();
        test::pressEnter(box);
        figures.wrongBox.push_back(elapsedMs(clock));
        if (messages.messages.size() != shown + 1 || messages.last().informative.isEmpty() == explain)
            qFatal("%s: no wrong-answer box as the option has it", qPrintable(prompt));
        test::clearBox(box);

        test::fillIn(drill, w, answer);
        QWidget *target = QApplication::focusWidget();
        paint.arm(QString::fromLatin1(drill.window));
        clock.restart();
        test::pressEnter(target);
        const double handled = elapsedMs(clock);
        if (!paint.wait())
            qFatal("not painted");
        if (test::nextButton(w)->isEnabled()) { // the last answer ends the run instead
            figures.nextHandled.push_back(handled);
            figures.nextPainted.push_back(elapsedMs(clock));
        }
    }
}

void showEverySolution(const test::DrillCase &drill, QWidget *w, const test::MessageLog &messages, Figures &figures)
{
    test::click(test::startButton(w));
    while (test::nextButton(w)->isEnabled()) {
        const QString prompt = test::questionBox(w)->text();
        const qsizetype shown = messages.messages.size();
        QElapsedTimer clock;
        clock.start();
        test::click(test::solutionButton(w));
        figures.solutionBox.push_back(elapsedMs(clock));
        if (messages.messages.size() != shown + 1)
            qFatal("no solution box");
        test::answerBox(w)->setFocus();
        test::clearBox(test::answerBox(w));
        test::fillIn(drill, w, test::answerOf(drill.items, prompt));
        test::pressEnter(QApplication::focusWidget());
    }
}

Figures play(Exercise exercise, bool explain)
{
    chooseExplainMistakes(explain);
    const test::DrillCase drill = test::drillCase(exercise);
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        test::resetProgram();
        test::MessageLog messages;
        QWidget *w = test::openActive(exercise);
        if (!w)
            qFatal("window not active");
        answerEveryItem(drill, w, messages, explain, figures);
        showEverySolution(drill, w, messages, figures);
    }
    return figures;
}

void print(const char *what, const std::vector<double> &off, const std::vector<double> &on)
{
    std::printf("  %-38s off: median %.3f ms (90th %.3f)   on: median %.3f ms (90th %.3f)\n", what, median(off),
                percentile90(off), median(on), percentile90(on));
}

// The grammar alone, in microseconds a call, over every item with its wrong ending.
void timeTheGrammar()
{
    std::vector<std::pair<const grammar::ItemRule *, QString>> cases;
    const auto add = [&cases](std::span<const DrillItem> items, std::span<const grammar::ItemRule> rules) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString prompt = QString::fromUtf8(items[i].question);
            cases.emplace_back(&rules[i], prompt + wrongEnding(prompt, QString::fromUtf8(items[i].answer)));
        }
    };
    add(test::drillCase(Exercise::E1a).items, place_adverbs::kIntoRules);
    add(test::drillCase(Exercise::E2a).items, accusative::kNounRules);
    constexpr int kRounds = 200;
    qsizetype length = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kRounds; ++round)
        for (const auto &[rule, typed] : cases)
            length += grammar::diagnose(*rule, typed).text.size();
    const double diagnosis = elapsedMs(clock) * 1000 / double(kRounds * cases.size());
    clock.restart();
    for (int round = 0; round < kRounds; ++round)
        for (const auto &[rule, typed] : cases)
            length += grammar::explanation(*rule).size();
    const double explanation = elapsedMs(clock) * 1000 / double(kRounds * cases.size());
    std::printf("the grammar alone, %zu items of 1a and 2a: a diagnosis %.1f us, an explanation %.1f us (%lld characters)\n",
                cases.size(), diagnosis, explanation, static_cast<long long>(length));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TemporaryHistory history;
    // The learner's kept choice is put back as it was.
    const bool kept = explainMistakesOn();
    std::printf("Explain mistakes off and on (goals: right answer -> next question under 1 ms with it on;\n"
                "a wrong answer's box ready as fast as without it)\n");
    for (Exercise exercise : {Exercise::E1a, Exercise::E2a}) {
        const Figures off = play(exercise, false);
        const Figures on = play(exercise, true);
        std::printf("exercise %s, %zu right answers, %zu wrong ones, %zu solutions each:\n", exerciseNumber(exercise),
                    on.nextHandled.size(), on.wrongBox.size(), on.solutionBox.size());
        print("right answer -> next question in box", off.nextHandled, on.nextHandled);
        print("right answer -> next question painted", off.nextPainted, on.nextPainted);
        print("wrong answer -> its box ready", off.wrongBox, on.wrongBox);
        print("Solution -> its box ready", off.solutionBox, on.solutionBox);
    }
    timeTheGrammar();
    chooseExplainMistakes(kept);
    test::resetProgram();
    return 0;
}
