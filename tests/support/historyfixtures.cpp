/*
 * Builds run records and history files for the tests of the kept history, and gives each test a
 * private home. `makeRun` varies its fields by minute, so a list of runs differs in kind, plus
 * flag and start time. `lineOf` and `versionLine` use the store's own encoder and header line, so
 * fixture files match what the program writes. `reset` empties the home and points HOME,
 * XDG_STATE_HOME and the run log at it. `makeHistory` writes a version line followed by one line
 * per run to `historyPath`.
 */
#include "support/historyfixtures.h"

#include "history/runlog.h"
#include "store/runcodec.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace k04d::test {

RunRecord makeRun(const QString &marker, int minute, Exercise exercise)
{
    RunRecord run;
    run.exercise = exercise;
    // Minute 2 gives a run without plus, of kind Mistakes; minute 3 gives plus and Whole; minute 5
    // gives plus and Mistakes.
    run.plus = minute % 2 == 1;
    run.kind = minute % 3 == 2 ? RunKind::Mistakes : RunKind::Whole;
    run.started = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC).addSecs(60 * minute);
    // The run lasts 95.25 seconds, so its duration carries milliseconds.
    run.finished = run.started.addMSecs(95'250);
    run.items = 12;
    // The wrong answers hold a comma, quotes, a newline and a tab, all of which the encoding must
    // carry through.
    run.missed.append(MissedItem{.item = 3,
                                 .question = marker,
                                 .answer = QStringLiteral("egy ötöst"),
                                 .wrongTries = 2,
                                 .solutionShown = false,
                                 .wrongAnswers = {QStringLiteral("ötöt, \"talán\""), QStringLiteral("két\nsor\tő")}});
    run.missed.append(MissedItem{.item = 7, .question = QStringLiteral("Látok egy ..."), .answer = QStringLiteral("széket"),
                                 .wrongTries = 0, .solutionShown = true, .wrongAnswers = {}});
    return run;
}

QStringList markers(const QList<RunRecord> &runs)
{
    QStringList found;
    for (const RunRecord &run : runs)
        found.append(run.missed.value(0).question);
    return found;
}

QByteArray lineOf(const RunRecord &run)
{
    return store::encodeRun(run) + '\n';
}

QByteArray versionLine()
{
    return store::headerLine() + '\n';
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY and QCOMPARE return from this helper only; the calling test goes on
    // running.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList keptAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("history-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

void TemporaryHome::reset()
{
    QVERIFY(m_home.isValid());
    // Removed and made again, so each test starts with an empty home that the QTemporaryDir still
    // removes when it is destroyed.
    QDir(m_home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.path()));
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_STATE_HOME", m_home.filePath(QStringLiteral("state")).toUtf8());
    RunLog::instance().keepIn(folder());
}

void TemporaryHome::makeHistory(const QList<RunRecord> &runs) const
{
    QVERIFY(QDir().mkpath(folder()));
    QByteArray bytes = versionLine();
    for (const RunRecord &run : runs)
        bytes += lineOf(run);
    writeBytes(historyPath(), bytes);
}

} // namespace k04d::test
