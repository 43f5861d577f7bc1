// The class view over a class's folder: 30 learners' files with 10,000 runs
// between them (ten histories, twenty CSV files saved by Results in English,
// German and Hungarian), from Class... until the window is painted; and the
// reading alone, files to summary. Goal: within 2 s.
//
#include "benchsupport.h"

#include "classview/classfolder.h"
#include "classview/classsummary.h"
#include "shell/classwindow.h"
#include "shell/language.h"
#include "support/classfixtures.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

constexpr int kLearners = 30;
constexpr int kRuns = 10000;
constexpr double kGoalMs = 2000;
constexpr int kOpenings = 5;

// Runs as a learner's week gives them: three missed items a run, each with
// a wrong answer or two, out of twenty words.
QList<k04d::RunRecord> learnersRuns(int learner, int count)
{
    static const char *const words[][3] = {
        {"bank", "bankot", "bankat"}, {"kép", "képet", "képot"},   {"ló", "lovat", "lót"},
        {"ház", "házat", "házot"},   {"szék", "széket", "székot"}, {"autó", "autót", "autot"},
        {"kert", "kertbe", "kertba"}, {"bolt", "boltba", "boltbe"}, {"asztal", "asztalra", "asztalre"},
        {"iskola", "iskolába", "iskolábe"}};
    QList<k04d::RunRecord> runs = test::manyRuns(count);
    for (int i = 0; i < count; ++i) {
        runs[i].missed.clear();
        for (int k = 0; k < 3; ++k) {
            const auto &word = words[(i + k * 3 + learner) % 10];
            runs[i].missed.append(test::missedItem(k, QString::fromUtf8(word[0]), QString::fromUtf8(word[1]),
                                                   k == 0 ? QStringList{QString::fromUtf8(word[2])}
                                                          : QStringList{QString::fromUtf8(word[2]), QStringLiteral("nem tudom")}));
        }
    }
    return runs;
}

// Each learner's runs, as many as fall to them, saved as a history or as
// Results saves them, in turn in each language.
qint64 makeClass(const QString &folder)
{
    const QStringList languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("hu")};
    qint64 bytes = 0;
    for (int learner = 0; learner < kLearners; ++learner) {
        const int count = kRuns / kLearners + (learner < kRuns % kLearners ? 1 : 0);
        const QList<k04d::RunRecord> runs = learnersRuns(learner, count);
        const bool history = learner % 3 == 0;
        const QString name = QStringLiteral("learner%1.%2").arg(learner, 2, 10, QLatin1Char('0'))
                                 .arg(history ? QStringLiteral("jsonl") : QStringLiteral("csv"));
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        const QByteArray content = history ? test::historyOf(runs) : test::resultsCsvIn(languages[learner % 3], runs);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("%s could not be written", qPrintable(path));
        bytes += content.size();
    }
    return bytes;
}

double timeOpening(const QString &folder)
{
    test::closeAllWindows();
    PaintWatch painted;
    painted.arm(QStringLiteral("class"));
    QElapsedTimer clock;
    clock.start();
    showClassWindow(folder);
    if (!painted.wait())
        qFatal("The class view was not painted");
    return elapsedMs(clock);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("class"));
    QDir().mkpath(folder);
    const qint64 bytes = makeClass(folder);
    std::printf("%d learners' files, %d runs, %.1f MB\n", kLearners, kRuns, double(bytes) / (1024 * 1024));

    std::vector<double> reading;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        const ClassFolder read = readClassFolder(folder, availableLanguages());
        const QList<ExerciseOfClass> summary = summariseClass(read.files);
        reading.push_back(elapsedMs(clock));
        qsizetype runs = 0;
        for (const LearnerFile &file : read.files)
            runs += file.runs.size();
        if (read.learnerCount() != kLearners || runs != kRuns || summary.isEmpty())
            qFatal("Read %d learners and %d runs, not %d and %d", int(read.learnerCount()), int(runs), kLearners, kRuns);
    }
    std::printf("reading and summing up: first %.0f ms, median %.0f ms\n", reading.front(), median(reading));

    std::vector<double> opening;
    for (int i = 0; i < kOpenings; ++i)
        opening.push_back(timeOpening(folder));
    std::printf("the class view until painted: first %.0f ms, median %.0f ms (goal %.0f ms); %ld kB resident\n",
                opening.front(), median(opening), kGoalMs, residentKb());
    return 0;
}
