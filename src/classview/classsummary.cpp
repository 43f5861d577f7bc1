/*
 * Gathers a class's results per exercise and variant. summariseClass walks each exercise twice,
 * normal then Plus, and takes each unskipped learner's latest whole run. From that run it collects
 * the share right first time for a median, and through count it tallies each missed item across
 * learners. Tallies are keyed by the composed question and answer, and itemOf turns each into an
 * ItemOfClass with its most typed wrong answer before the items are sorted.
 */
#include "classview/classsummary.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace k04d {

namespace {

// Texts compared as the program compares answers: in Unicode's composed form.
QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// Questions and answers are Hungarian: in the order of the Hungarian alphabet
// (á with a, cs after c), the same whatever language is on screen.
const QCollator &hungarianOrder()
{
    static const QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    return collator;
}

struct Tally {
    ItemOfClass item;
    // Index of the last file counted for this item, so that a file adds its learner once; -1
    // before any.
    qsizetype lastFile = -1;
    QHash<QString, int> typed; // each wrong answer, by how many learners typed it
};

const RunRecord *lastWholeRun(const LearnerFile &file, Exercise exercise, bool plus)
{
    const RunRecord *last = nullptr;
    for (const RunRecord &run : file.runs)
        if (run.exercise == exercise && run.plus == plus && run.kind == RunKind::Whole && run.items > 0
            && (!last || run.finished >= last->finished))
            last = &run;
    return last;
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Called only with at least one value, since exercises without learners are skipped first. An
    // even count averages the two middle values: 0.5, 0.8, 0.9 and 1.0 give 0.85.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void count(QList<Tally> &tallies, QHash<QString, qsizetype> &byKey, const MissedItem &missed, qsizetype fileIndex,
           const QString &learner)
{
    const QString question = composed(missed.question);
    const QString answer = composed(missed.answer);
    // The zero character keeps "ab" with "c" and "a" with "bc" apart as keys.
    const QString key = question + QChar(0) + answer;
    auto found = byKey.constFind(key);
    if (found == byKey.cend()) {
        found = byKey.insert(key, tallies.size());
        Tally tally;
        tally.item.question = question;
        tally.item.answer = answer;
        tallies.append(tally);
    }
    // byKey holds indexes rather than pointers into tallies, because append may move the elements.
    Tally &tally = tallies[*found];
    if (tally.lastFile == fileIndex)
        return; // the same item twice in one run counts once
    tally.lastFile = fileIndex;
    tally.item.learners.append(learner);
    QSet<QString> typedHere;
    for (const QString &typed : missed.wrongAnswers)
        if (const QString answerTyped = composed(typed); !typedHere.contains(answerTyped)) {
            typedHere.insert(answerTyped);
            ++tally.typed[answerTyped];
        }
}

ItemOfClass itemOf(const Tally &tally)
{
    ItemOfClass item = tally.item;
    for (auto it = tally.typed.cbegin(); it != tally.typed.cend(); ++it)
        if (it.value() > item.typedBy
            || (it.value() == item.typedBy && hungarianOrder().compare(it.key(), item.typedMostOften) < 0)) {
            item.typedMostOften = it.key();
            item.typedBy = it.value();
        }
    return item;
}

} // namespace

QList<ExerciseOfClass> summariseClass(const QList<LearnerFile> &files)
{
    QList<ExerciseOfClass> exercises;
    for (Exercise exercise : kAllExercises) {
        for (bool plus : {false, true}) {
            ExerciseOfClass done;
            done.exercise = exercise;
            done.plus = plus;
            QList<double> shares;
            QList<Tally> tallies;
            QHash<QString, qsizetype> byKey;
            for (qsizetype i = 0; i < files.size(); ++i) {
                const LearnerFile &file = files[i];
                const RunRecord *last = file.skipped() ? nullptr : lastWholeRun(file, exercise, plus);
                if (!last)
                    continue;
                ++done.learners;
                // The share is clamped below at 0: 7 right of 10 items gives 0.7, and a median of
                // 0.7 becomes qRound(70.0) = 70.
                shares.append(double(qMax(last->rightFirstTime(), 0)) / last->items);
                for (const MissedItem &missed : last->missed)
                    count(tallies, byKey, missed, i, file.learner);
            }
            if (done.learners == 0)
                continue;
            done.medianPercent = qRound(medianOf(shares) * 100);
            for (const Tally &tally : tallies)
                done.missed.append(itemOf(tally));
            // The stable sort keeps the first-seen order, that of the files, between items that
            // tie on both learners and question.
            std::stable_sort(done.missed.begin(), done.missed.end(), [](const ItemOfClass &a, const ItemOfClass &b) {
                if (a.learners.size() != b.learners.size())
                    return a.learners.size() > b.learners.size();
                return hungarianOrder().compare(a.question, b.question) < 0;
            });
            exercises.append(done);
        }
    }
    return exercises;
}

} // namespace k04d
