/*
 * Builds the files a teacher collects from learners: result CSV files as the program writes them
 * in English, German and Hungarian, JSON Lines histories, and files the class view must pass over
 * without failing. Each learner's runs come from one function, so tests can work out their
 * expected figures from the same runs that were written. CSV bytes are made while the program is
 * switched into the file's language, and the language in use before is put back afterwards.
 */
#include "support/classfixtures.h"

#include "record/csvexport.h"
#include "shell/language.h"
#include "store/runcodec.h"
#include "support/historyfixtures.h"
#include "support/sampleruns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace k04d::test {

namespace {

// Runs of one morning, a minute apart from `minute` on.
QDateTime at(int minute)
{
    // A fixed moment in UTC keeps run times the same whatever the machine's time zone. For
    // example, at(5) is 300 seconds after at(0).
    return QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC).addSecs(60 * minute);
}

// The item's number matters to the history alone, which keeps it; a CSV file does not.
MissedItem missed(const char *question, const char *answer, QStringList typed = {}, bool solution = false)
{
    return missedItem(0, QString::fromUtf8(question), QString::fromUtf8(answer), typed, solution);
}

// The texts of a language are those on screen: switched to it for the while.
template<class Make>
QByteArray inLanguage(const QString &language, Make make)
{
    // The language in use is saved and put back after make() runs, so the calling test sees its
    // own language again.
    const QString before = currentLanguage();
    useLanguage(QLocale(language));
    const QByteArray bytes = make();
    useLanguage(QLocale(before));
    return bytes;
}

} // namespace

QByteArray resultsCsvIn(const QString &language, const QList<RunRecord> &runs, bool extraColumn)
{
    if (!extraColumn)
        return inLanguage(language, [&] { return runsAsCsv(runs, language); });
    // The later-version file has the usual mark line and a header with a column "Later" added, and
    // each run's fields are followed by a note holding a comma. A reader must therefore respect
    // the quoting and pass over the unknown column.
    return inLanguage(language, [&] {
        QByteArray bytes = csvMarkLine(language) + csvRecord(csvHeader() << QStringLiteral("Later"));
        for (const RunRecord &run : runs)
            bytes += csvRecord(csvFields(run) << QStringLiteral("a note, with a comma"));
        return bytes;
    });
}

QByteArray olderResultsCsvIn(const QString &language, const QList<RunRecord> &runs)
{
    const QByteArray bytes = resultsCsvIn(language, runs);
    // Drops everything up to and including the first line break. With no line break, indexOf gives
    // -1, so the slice starts at 0 and the bytes stay whole.
    return bytes.sliced(bytes.indexOf('\n') + 1);
}

QByteArray historyOf(const QList<RunRecord> &runs)
{
    QByteArray bytes = versionLine();
    for (const RunRecord &run : runs)
        bytes += lineOf(run);
    return bytes;
}

QList<RunRecord> annasRuns()
{
    return {
        finishedRun(Exercise::E2a, at(0), 20,
                    {missed("bank", "bankot", {"banket"}), missed("ló", "lovat", {"lovot"}),
                     missed("kép", "képet", {"képot"}), missed("autó", "autót", {"autot"}),
                     missed("ház", "házat", {"házot"})}),
        finishedRun(Exercise::E1a, at(5), 20, {missed("kert", "kertbe", {"kertba"})}),
        // Her last whole run of 2a.
        finishedRun(Exercise::E2a, at(10), 20, {missed("bank", "bankot", {"bankat"}), missed("kép", "képet", {}, true)}),
    };
}

// One Mistakes run of four items sits between two whole runs.
QList<RunRecord> belasRuns()
{
    return {
        finishedRun(Exercise::E2a, at(1), 20,
                    {missed("bank", "bankot", {"bankat", "banket"}), missed("ló", "lovat", {"lót"}),
                     missed("kép", "képet", {"képot"}), missed("autó", "autót", {"autot"})}),
        // A practice run afterwards: not a whole run.
        finishedRun(Exercise::E2a, at(4), 4, {missed("ló", "lovat", {"lót"})}, RunKind::Mistakes),
        finishedRun(Exercise::E4, at(8), 12, {missed("egy szép ……", "egy szép házat", {"egy szép házot"})}),
    };
}

QList<RunRecord> csillasRuns()
{
    // Newest first, as Results saves them; the class view goes by the time a run finished.
    return {
        finishedRun(Exercise::E3, at(30), 17,
                    {missed("Mari (ő) megy, iskola", "Mari az iskolába megy.", {"Mari az\niskolában megy."})}),
        finishedRun(Exercise::E1a, at(20), 20,
                    {missed("kert", "kertbe", {"kertba"}), missed("bolt", "boltba", {"boltbe"}),
                     missed("iskola", "iskolába", {"iskolábe"})}),
        finishedRun(Exercise::E2a, at(15), 20, {}),
        finishedRun(Exercise::E2a, at(2), 20,
                    {missed("bank", "bankot", {"bankat"}), missed("ló", "lovat", {"lót"}),
                     missed("szék", "széket", {"székot"})}),
    };
}

QList<RunRecord> dorasRuns()
{
    return {
        finishedRun(Exercise::E2a, at(3), 20, {missed("bank", "bankot", {"bankat"}), missed("ló", "lovat", {"lót"})}),
        finishedRun(Exercise::E2a, at(6), 34,
                    {missed("szék", "széket", {"székot"}), missed("ház", "házat", {"házot", "hazat"})},
                    RunKind::Whole, true),
    };
}

void makeClassFolder(const QString &folder)
{
    // QVERIFY returns from this function at once on failure, so no file is written into a folder
    // that could not be made.
    QVERIFY(QDir().mkpath(folder));
    const auto file = [&folder](const char *name) { return QDir(folder).filePath(QString::fromUtf8(name)); };
    writeBytes(file("anna.csv"), resultsCsvIn(QStringLiteral("en"), annasRuns()));
    writeBytes(file("bela.csv"), resultsCsvIn(QStringLiteral("de"), belasRuns(), true));
    writeBytes(file("csilla.csv"), olderResultsCsvIn(QStringLiteral("hu"), csillasRuns()));
    QByteArray history = historyOf(dorasRuns());
    // A line cut off in the middle of a value goes in right after the header line, before the
    // first run. The damaged line is therefore not the last, and the runs after it must still be
    // read.
    history.insert(history.indexOf('\n') + 1, "{\"exercise\":\"2a\",\"plus\":fal\n");
    writeBytes(file("dora.jsonl"), history);
    writeBytes(file("other-program.csv"), "Name;Punkte\r\nAnna;5\r\n");
    QByteArray junk;
    // Fixed bytes that are not text. Because 37 and 256 share no factor, each 256 bytes in a row
    // hold every byte value once.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 37 + 11) % 256);
    writeBytes(file("junk.csv"), junk);
    writeBytes(file("empty.csv"), QByteArray());
    writeBytes(file("huge-line.csv"), QByteArray(1024 * 1024, 'x'));
    writeBytes(file("notes.txt"), "Not read: only .csv and .jsonl are.\n");
    QVERIFY(QDir().mkpath(file("inside")));
    // Same content as the first learner's file, so a figure that counted this nested file would
    // differ from the expected one.
    writeBytes(file("inside/zoe.csv"), resultsCsvIn(QStringLiteral("en"), annasRuns()));
}

QString sampleClassFolder()
{
    struct Folder {
        // The process id in the name keeps test programs run side by side out of each other's
        // folders.
        QString path = QDir::temp().filePath(QStringLiteral("kvatoli04-osztaly-%1").arg(QCoreApplication::applicationPid()));
        ~Folder() { QDir(path).removeRecursively(); }
    };
    // A function-local static is made on the first call and destroyed when the program ends, and
    // its destructor removes the folder with all it holds.
    static Folder folder;
    // Later calls find the folder and return it as it is, without writing the files again.
    if (QDir(folder.path).exists())
        return folder.path;
    QDir().mkpath(folder.path);
    const auto file = [](const char *name) { return QDir(folder.path).filePath(QString::fromUtf8(name)); };
    QByteArray history = historyOf(dorasRuns());
    history.insert(history.indexOf('\n') + 1, "{\"exercise\":\"2a\",\"plus\":fal\n");
    writeBytes(file("dora.jsonl"), history);
    writeBytes(file("emil.jsonl"), historyOf({finishedRun(Exercise::E1a, at(40), 20, {missed("kert", "kertbe", {"kertba"})})}));
    writeBytes(file("pontok.csv"), "Nev;Pont\r\nAnna;5\r\n");
    writeBytes(file("ures.csv"), QByteArray());
    return folder.path;
}

} // namespace k04d::test
