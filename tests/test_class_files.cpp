// The class view's reading of a learner's file, below the window: a CSV that
// Results saved in any of the three languages, with or without its first
// line, reads back as the runs it was written from, whatever the learner
// typed; a file that is not one, or is damaged, gives its reason and never
// stops the rest; nothing is read past a bound; the median of a class.
#include "classview/classexport.h"
#include "classview/classfolder.h"
#include "classview/classsummary.h"
#include "classview/learnerfile.h"
#include "shell/language.h"
#include "store/runcodec.h"
#include "support/classfixtures.h"
#include "support/historyfixtures.h"
#include "support/sampleruns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace k04d;
using namespace k04d::test;

// Registers FileProblem so it can be a column type in the _data tables.
Q_DECLARE_METATYPE(k04d::FileProblem)

namespace {

// One fixed moment for all the runs, so written and read timestamps compare exactly; the other
// runs are placed around it with addDays and addSecs.
const QDateTime kMorning(QDate(2026, 12, 14), QTime(9, 30, 15), Qt::UTC);

// Builds a finished 2a whole run of 20 items with two misses. The first miss carries the given
// typed answers and Solution flag; the second has nothing typed and uses Solution.
RunRecord runWithTyped(const QStringList &typed, bool solution = false)
{
    return finishedRun(Exercise::E2a, kMorning, 20,
                       {missedItem(-1, QStringLiteral("ló"), QStringLiteral("lovat"), typed, solution),
                        missedItem(-1, QStringLiteral("kő"), QStringLiteral("követ"), {}, true)},
                       RunKind::Whole, true, 125);
}

// Writes the bytes to a temporary file and reads it back, recognising the saved texts of every
// available language. The learner is named after the file, so the default name gives "learner", as
// fileProblems checks.
LearnerFile readBytesAsFile(const QByteArray &bytes, const QString &name = QStringLiteral("learner.csv"))
{
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    writeBytes(path, bytes);
    // The temporary folder is removed only when the function returns, after readLearnerFile has
    // finished with the file.
    return readLearnerFile(path, savedTextsOf(availableLanguages()));
}

} // namespace

class TestClassFiles : public QObject
{
    Q_OBJECT
private slots:
    // Each language's file, with its first line or without (saved before there
    // was one), gives back the runs: the words of the variant, the kind and the
    // missed items are read in the language that wrote them.
    void savedInEachLanguageReadsBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("solution");
        // Each typed answer stresses the CSV: a comma and quotes need quoting, line breaks in both
        // forms must survive inside a cell, text that looks like the file's own wording must not
        // be taken for it, and an empty list is a miss with nothing typed.
        const QList<QPair<const char *, QStringList>> typings{
            {"a word", {"lót"}},
            {"two words", {"lót", "lovot"}},
            {"comma and quotes", {"lovat, \"talán\""}},
            {"a line break", {"első\nmásodik"}},
            {"CR LF", {"első\r\nmásodik"}},
            {"the right-answer words themselves", {"ló: right lovat"}},
            {"nothing typed", {}},
        };
        // One row for each combination: per language, 2 header styles times 7 typings times 2
        // Solution states gives 28 rows.
        for (const QString &language : availableLanguages())
            for (bool older : {false, true})
                for (const auto &[name, typed] : typings)
                    for (bool solution : {false, true})
                        QTest::newRow(qPrintable(QStringLiteral("%1%2, %3%4")
                                                     .arg(language, older ? QStringLiteral(" older") : QString(),
                                                          QString::fromUtf8(name),
                                                          solution ? QStringLiteral(", Solution") : QString())))
                            << language << older << typed << solution;
    }
    void savedInEachLanguageReadsBack()
    {
        QFETCH(QString, language);
        QFETCH(bool, older);
        QFETCH(QStringList, typed);
        QFETCH(bool, solution);
        // Three runs of different exercises, kinds and times, one of them with no misses, so every
        // column is written and so is the case with no missed items.
        const QList<RunRecord> runs{
            runWithTyped(typed, solution),
            finishedRun(Exercise::E5, kMorning.addDays(-1), 14,
                        {missedItem(-1, QStringLiteral("Az utcán ……"), QStringLiteral("egy szép házat"), typed)},
                        RunKind::Mistakes),
            finishedRun(Exercise::E1b, kMorning.addSecs(-3600), 22, {}),
        };
        // With older, the file is written without its first line. The check below proves that the
        // newer form starts with a version line naming the language and the older form does not.
        const QByteArray bytes = older ? olderResultsCsvIn(language, runs) : resultsCsvIn(language, runs);
        QCOMPARE(bytes.startsWith("# kvatoli04 results v1 " + language.toUtf8() + "\r\n"), !older);
        const LearnerFile file = readBytesAsFile(bytes);
        QCOMPARE(file.problem, FileProblem::None);
        QCOMPARE(file.linesLeftOut, 0);
        QCOMPARE(file.format, LearnerFile::Format::ResultsCsv);
        QCOMPARE(file.language, language);
        // Comparing whole records is the round trip: every field of every run must come back
        // unchanged.
        QCOMPARE(file.runs, runs);
    }

    // What is wrong with a file, found at its start where it can be; the runs
    // a damaged file still holds are read, the rest counted.
    void fileProblems_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("leftOut");
        const QList<RunRecord> one{runWithTyped({QStringLiteral("lót")})};
        const QByteArray csv = resultsCsvIn(QStringLiteral("en"), one);
        // The header is the first two lines of a one-run English file, cut just after the second
        // newline; record is everything that follows it.
        const QByteArray header = csv.first(csv.indexOf('\n', csv.indexOf('\n') + 1) + 1);
        const QByteArray record = csv.sliced(header.size());
        // 2000 bytes from a fixed formula, so the junk is the same on every run.
        QByteArray junk;
        for (int i = 0; i < 2000; ++i)
            junk += char((i * 73 + 5) % 256);
        QTest::newRow("empty") << QByteArray() << FileProblem::Empty << 0 << 0;
        QTest::newRow("blanks and line breaks") << QByteArray("\r\n  \n") << FileProblem::Empty << 0 << 0;
        QTest::newRow("binary junk") << junk << FileProblem::NotText << 0 << 0;
        // One byte that is not valid UTF-8 inside otherwise plain text is enough for the file to
        // count as not text.
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("Name,N\xe9v\r\nAnna,5\r\n") << FileProblem::NotText << 0 << 0;
        QTest::newRow("another program's CSV") << QByteArray("Name;Score\r\nAnna;5\r\n") << FileProblem::NotOurs << 0 << 0;
        QTest::newRow("another program's JSON lines") << QByteArray("{\"name\":\"Anna\"}\n") << FileProblem::NotOurs << 0 << 0;
        // 200 KB with no line break: the reader must stop at its bound on the first line rather
        // than read the whole line.
        QTest::newRow("one huge line") << QByteArray(200 * 1024, 'x') << FileProblem::LongFirstLine << 0 << 0;
        // An answer of 2M copies of ő after a normal first line is still read whole, because the
        // bound applies only to the first line.
        QTest::newRow("a huge answer typed, read whole")
            << resultsCsvIn(QStringLiteral("en"), {runWithTyped({QString(2 * 1024 * 1024, u'ő')})})
            << FileProblem::None << 1 << 0;
        QTest::newRow("a newer history") << QByteArray("{\"kvatoli04-history\":2}\n{}\n") << FileProblem::Newer << 0 << 0;
        // The same column line and record, with only the version raised in the first line, must be
        // refused as newer rather than read.
        QTest::newRow("a newer CSV") << "# kvatoli04 results v2 en\r\n" + header.sliced(header.indexOf('\n') + 1) + record
                                     << FileProblem::Newer << 0 << 0;
        QTest::newRow("a language not translated") << QByteArray("# kvatoli04 results v1 fr\r\nCommencé\r\n")
                                                   << FileProblem::OtherLanguage << 0 << 0;
        QTest::newRow("the class view's export") << classSummaryAsCsv({}, QStringLiteral("en"))
                                                 << FileProblem::ClassSummary << 0 << 0;
        // A valid header with no records, or a history's version line alone, is recognised but
        // holds no runs.
        QTest::newRow("the header alone") << header << FileProblem::NoRuns << 0 << 0;
        QTest::newRow("a history's version line alone") << versionLine() << FileProblem::NoRuns << 0 << 0;
        // A single unreadable record: no run is read, and the record is counted as one line left
        // out.
        QTest::newRow("every record damaged") << header + "garbage,1,2\r\n" << FileProblem::NothingReadable << 0 << 1;
        // A quote never closed at the end damages only that last record; the record before it is
        // still read.
        QTest::newRow("a quote never closed") << header + record + "\"2026-12-14,never closed\r\n"
                                              << FileProblem::None << 1 << 1;
        QByteArray wrongCount = record;
        wrongCount.replace(",20,18,", ",20,19,"); // says one item missed, lists two
        // The first copy, whose count no longer matches its missed lines, is left out; the
        // unchanged second copy is read.
        QTest::newRow("missed lines and counts disagree") << header + wrongCount + record << FileProblem::None << 1 << 1;
        // A German file in the older form with LF line endings, used below with a byte-order mark
        // in front, as a spreadsheet might save it again.
        QByteArray respread = olderResultsCsvIn(QStringLiteral("de"), one);
        respread.replace("\r\n", "\n");
        QByteArray padded = csv;
        // Ten empty cells are inserted before the first CR, at the end of the first line.
        padded.insert(padded.indexOf('\r'), ",,,,,,,,,,");
        QTest::newRow("saved again by a spreadsheet: first line padded with empty cells")
            << padded << FileProblem::None << 1 << 0;
        QTest::newRow("saved again by a spreadsheet: byte-order mark, LF")
            << "\xef\xbb\xbf" + respread << FileProblem::None << 1 << 0;
        const RunRecord kept = annasRuns().first();
        // The complete run is read, and the encoded run cut after 40 bytes is counted as one line
        // left out.
        QTest::newRow("a history with a torn last line")
            << historyOf({kept}) + store::encodeRun(kept).first(40) << FileProblem::None << 1 << 1;
        // Two run lines with no version line: one run is read and one line is left out.
        QTest::newRow("a history without its version line") << lineOf(kept) + lineOf(kept) << FileProblem::None << 1 << 1;
    }
    void fileProblems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileProblem, problem);
        QFETCH(int, runs);
        QFETCH(int, leftOut);
        const LearnerFile file = readBytesAsFile(bytes);
        QCOMPARE(file.problem, problem);
        QCOMPARE(file.runs.size(), runs);
        QCOMPARE(file.linesLeftOut, leftOut);
        // Every row is read from learner.csv, so the learner is the file name without .csv.
        QCOMPARE(file.learner, QStringLiteral("learner"));
        // For OtherLanguage, detail holds the language code taken from the first line.
        if (problem == FileProblem::OtherLanguage)
            QCOMPARE(file.detail, QStringLiteral("fr"));
    }

    // Which files of a folder are read: plain .csv and .jsonl files in any
    // case, not hidden ones, folders or pipes (a pipe would never end); a file
    // too large is not read at all; two files of one name are two learners.
    void whatAFolderGives()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto path = [&folder](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
        const QByteArray anna = historyOf(annasRuns());
        writeBytes(path("anna.jsonl"), anna);
        writeBytes(path("anna.csv"), resultsCsvIn(QStringLiteral("en"), annasRuns()));
        writeBytes(path("BELA.CSV"), resultsCsvIn(QStringLiteral("de"), belasRuns()));
        // A hidden file with valid contents, a folder and a pipe, each with a name the reader
        // would otherwise accept.
        writeBytes(path(".hidden.csv"), anna);
        QVERIFY(QDir().mkpath(path("folder.csv")));
        // Opening a named pipe for reading waits for a writer, so the pipe must be left out by its
        // type, not by trying to read it.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.csv")).constData(), 0600), 0);
        QFile large(path("large.jsonl"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.write(anna) > 0);
        QVERIFY(large.resize(kLargestLearnerFile + 1)); // sparse: quick to make, and never read
        large.close();

        const ClassFolder read = readClassFolder(folder.path(), availableLanguages());
        QVERIFY(read.readable);
        QStringList names, learners;
        for (const LearnerFile &file : read.files) {
            names << file.fileName;
            learners << file.learner;
        }
        // Files are listed in name order ignoring case; the hidden file, the folder and the pipe
        // are absent, while the too-large file is listed with its problem.
        QCOMPARE(names, (QStringList{"anna.csv", "anna.jsonl", "BELA.CSV", "large.jsonl"}));
        // The learner is the name without its extension, except for the two anna files: they keep
        // their full names and so stay two learners.
        QCOMPARE(learners, (QStringList{"anna.csv", "anna.jsonl", "BELA", "large"}));
        QCOMPARE(read.files[3].problem, FileProblem::TooLarge);
        // Four files listed: three learners, plus the too-large file counted as skipped.
        QCOMPARE(read.learnerCount(), 3);
        QCOMPARE(read.skippedCount(), 1);

        // A folder that does not exist is reported as not readable and gives no files.
        const ClassFolder missing = readClassFolder(folder.filePath(QStringLiteral("not there")), availableLanguages());
        QVERIFY(!missing.readable);
        QVERIFY(missing.files.isEmpty());
    }

    void unreadableFileSaysWhy()
    {
        // Root ignores file permissions, so the locked file would be read and the check would not
        // hold.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("locked.csv"));
        writeBytes(path, historyOf(annasRuns()));
        // All permissions are removed so that opening the file fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        const ClassFolder read = readClassFolder(folder.path(), availableLanguages());
        QCOMPARE(read.files.size(), 1);
        QCOMPARE(read.files[0].problem, FileProblem::Unreadable);
        // The reason the file could not be read is carried in detail.
        QVERIFY(!read.files[0].detail.isEmpty());
    }

    // The median of the learners' last whole runs, in whole percent: the
    // middle share, or halfway between the two middle ones.
    void medianOfTheLastWholeRuns_data()
    {
        // Worked examples: 17 of 20 is 85%; 20, 10 and 16 sort to 10, 16, 20 with 16 in the
        // middle, 80%; 10, 12, 16, 20 have 12 and 16 in the middle, halfway 14, 70%.
        QTest::addColumn<QList<int>>("rightOfTwenty"); // one learner each
        QTest::addColumn<int>("percent");
        QTest::newRow("one learner") << QList<int>{17} << 85;
        QTest::newRow("three, unordered") << QList<int>{20, 10, 16} << 80;
        QTest::newRow("four: halfway") << QList<int>{10, 12, 16, 20} << 70;
        QTest::newRow("none right") << QList<int>{0, 0} << 0;
        QTest::newRow("all right") << QList<int>{20, 20, 20} << 100;
    }
    void medianOfTheLastWholeRuns()
    {
        QFETCH(QList<int>, rightOfTwenty);
        QFETCH(int, percent);
        QList<LearnerFile> files;
        for (int right : rightOfTwenty) {
            LearnerFile file;
            QList<MissedItem> missed;
            // Items right to 19 are missed, so exactly right items of the 20 count as right first
            // time.
            for (int i = right; i < 20; ++i)
                missed.append(missedItem(i, QStringLiteral("szó %1").arg(i), QStringLiteral("szót"), {}));
            // An older whole run and a later practice run: neither counts.
            file.runs = {finishedRun(Exercise::E2b, kMorning.addSecs(60), 20, missed),
                         finishedRun(Exercise::E2b, kMorning, 20, {}),
                         finishedRun(Exercise::E2b, kMorning.addSecs(120), 3, {}, RunKind::Mistakes)};
            files.append(file);
        }
        // All files hold only 2b runs, so the summary has a single exercise row.
        const QList<ExerciseOfClass> exercises = summariseClass(files);
        QCOMPARE(exercises.size(), 1);
        QCOMPARE(exercises[0].exercise, Exercise::E2b);
        QCOMPARE(exercises[0].learners, rightOfTwenty.size());
        QCOMPARE(exercises[0].medianPercent, percent);
    }

    // An exercise nobody missed anything of has its row, the item's cells empty.
    void exportOfAnExerciseWithoutMisses()
    {
        LearnerFile file;
        file.learner = QStringLiteral("anna");
        file.runs = {finishedRun(Exercise::E5, kMorning, 14, {})};
        // The third line of the export is the first data row. The exercise's figures are filled in
        // and the six item cells are empty; the line ends in \r because the split is on \n only.
        QCOMPARE(classSummaryAsCsv(summariseClass({file}), QStringLiteral("en")).split('\n').value(2),
                 QByteArray("5,normal,1,100,,,,,,\r"));
    }
};

QTEST_MAIN(TestClassFiles)
#include "test_class_files.moc"
