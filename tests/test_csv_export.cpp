// Runs saved for a spreadsheet: the file read back by an RFC 4180 parser gives
// the same cells, whatever the learner typed (Hungarian letters, commas,
// quotes, line breaks); a first line that names the format and the language
// in the same words in every language, a header row, UTF-8, CR LF after every
// record, times in ISO 8601.
#include "record/csvexport.h"
#include "shell/language.h"
#include "support/sampleruns.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// RFC 4180, strictly: records end in CR LF (the last one too), a field is
// either plain (no comma, quote, CR or LF) or quoted with its quotes doubled.
// Fails the test on anything else.
QList<QStringList> parseCsv(const QByteArray &bytes, QString *error)
{
    QList<QStringList> records;
    QStringList record;
    QByteArray field;
    qsizetype i = 0;
    const auto fail = [&](const char *what) {
        *error = QStringLiteral("%1 at byte %2").arg(QLatin1String(what)).arg(i);
        return QList<QStringList>();
    };
    while (i < bytes.size()) {
        field.clear();
        if (bytes[i] == '"') {
            ++i;
            for (;;) {
                if (i >= bytes.size())
                    return fail("unclosed quote");
                if (bytes[i] == '"') {
                    if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += bytes[i++];
            }
        } else {
            while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') {
                if (bytes[i] == '"' || bytes[i] == '\n')
                    return fail("quote or line feed in a plain field");
                field += bytes[i++];
            }
        }
        record.append(QString::fromUtf8(field));
        if (i < bytes.size() && bytes[i] == ',') {
            ++i;
            continue;
        }
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n') {
            i += 2;
            records.append(record);
            record.clear();
            continue;
        }
        return fail("a record not ended by CR LF");
    }
    return records;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { useLanguage(QLocale(QLocale::English)); }

    void fieldsQuotedOnlyWhereNeeded_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QStringList{"2a", "20", "kertbe"} << QByteArray("2a,20,kertbe\r\n");
        QTest::newRow("Hungarian letters, UTF-8") << QStringList{"kőbe", "űrbe"} << QByteArray("k\xc5\x91" "be,\xc5\xb1rbe\r\n");
        QTest::newRow("comma") << QStringList{"a,b", "c"} << QByteArray("\"a,b\",c\r\n");
        QTest::newRow("quote doubled") << QStringList{"say \"be\""} << QByteArray("\"say \"\"be\"\"\"\r\n");
        QTest::newRow("line feed") << QStringList{"a\nb"} << QByteArray("\"a\nb\"\r\n");
        QTest::newRow("carriage return") << QStringList{"a\rb"} << QByteArray("\"a\rb\"\r\n");
        QTest::newRow("empty fields") << QStringList{"", "x", ""} << QByteArray(",x,\r\n");
        QTest::newRow("blanks kept") << QStringList{" kert "} << QByteArray(" kert \r\n");
    }
    void fieldsQuotedOnlyWhereNeeded()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, line);
        QCOMPARE(csvRecord(fields), line);
        QString error;
        QCOMPARE(parseCsv(line, &error), QList<QStringList>{fields});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // What a learner may have typed, as a wrong answer of a missed item.
    void savedFileReadsBackAsTheSameCells_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Hungarian word") << "kertbő";
        QTest::newRow("comma") << "bankot, bankat";
        QTest::newRow("quotes") << "\"képet\" 'x'";
        QTest::newRow("line feed") << "első\nmásodik";
        QTest::newRow("CR LF") << "első\r\nmásodik";
        QTest::newRow("lone CR") << "a\rb";
        QTest::newRow("everything") << "\"ő\",\r\n,\"\"";
        QTest::newRow("tab and semicolon") << "a\tb;c";
    }
    void savedFileReadsBackAsTheSameCells()
    {
        QFETCH(QString, typed);
        const QDateTime finished(QDate(2026, 12, 14), QTime(9, 30, 15));
        const QList<RunRecord> runs{
            finishedRun(Exercise::E2a, finished, 20,
                        {missedItem(2, QStringLiteral("ló"), QStringLiteral("lovat"), {typed, QStringLiteral("lót")}),
                         missedItem(5, QStringLiteral("kő"), QStringLiteral("követ"), {}, true)},
                        RunKind::Whole, true, 125),
            finishedRun(Exercise::E5, finished.addDays(-1), 14,
                        {missedItem(3, QStringLiteral("a \"%1\" gap"), typed, {typed})}, RunKind::Mistakes),
            finishedRun(Exercise::E1b, finished.addSecs(-3600), 22, {}),
        };
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("results.csv"));
        QString error;
        QVERIFY2(saveRunsAsCsv(path, runs, QStringLiteral("en"), &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf")); // no byte-order mark before the first line
        QVERIFY(bytes.startsWith("# kvatoli04 results v1 en\r\n"));

        QList<QStringList> records = parseCsv(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(records.size(), 2 + runs.size());
        QCOMPARE(records.takeFirst(), QStringList{"# kvatoli04 results v1 en"}); // one cell in a spreadsheet
        QCOMPARE(records[0], csvHeader());
        QCOMPARE(records[0], (QStringList{"Started", "Finished", "Exercise", "Variant", "Kind", "Items",
                                          "Right first time", "Wrong tries", "Solutions shown",
                                          "Seconds taken", "Missed items", "Rules of the missed items"}));
        for (int i = 0; i < runs.size(); ++i)
            QCOMPARE(records[i + 1], csvFields(runs[i]));

        // The cells say what the run was.
        const QStringList first = records[1];
        QCOMPARE(first.mid(2, 8), (QStringList{"2a", "Plus", "whole run", "20", "18", "2", "1", "125"}));
        // Times in ISO 8601 with their offset, the very instants of the run.
        QCOMPARE(QDateTime::fromString(first[0], Qt::ISODate), runs[0].started);
        QCOMPARE(QDateTime::fromString(first[1], Qt::ISODate), runs[0].finished);
        QVERIFY2(first[1].contains(QRegularExpression(QStringLiteral(
                     "^2026-12-14T09:30:15(Z|[+-]\\d\\d:\\d\\d)$"))),
                 qPrintable(first[1]));
        // One line per missed item, what was typed intact in it.
        QCOMPARE(first[10], QStringLiteral("ló: right lovat; typed %1; lót\nkő: right követ; Solution shown").arg(typed));
        QCOMPARE(records[2][4], QStringLiteral("mistakes"));
        QVERIFY(records[2][10].contains(typed));
        QCOMPARE(records[3][10], QString()); // a clean run has none
    }

    // The last column gives each missed item's rule on the line of its item,
    // in the language on screen; an item the exercise does not know keeps its
    // line, empty. The columns before it stay where older files have them.
    void rulesColumnGivesEachItemsRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("rules");
        QTest::newRow("en") << "en" << "Rules of the missed items"
                            << "ház ends in z, yet it takes -at: learn it with the word.\n\n"
                               "híd shortens its í to i before -t and takes -at: learn this form with the word.";
        QTest::newRow("de") << "de" << "Regeln der falsch beantworteten Aufgaben"
                            << "ház endet auf z, bekommt aber -at – das lernt man zusammen mit dem Wort.\n\n"
                               "Im Wort híd wird í vor -t zu kurzem i, und es bekommt -at – diese Form lernt man "
                               "zusammen mit dem Wort.";
        QTest::newRow("hu") << "hu" << "Az elhibázott tételek szabályai"
                            << "ház: a szó végén z áll, mégis -at végződést kap – ezt a szóval együtt kell megtanulni.\n\n"
                               "híd: a -t előtt az í rövid i lesz, a végződés pedig -at – ezt az alakot a szóval "
                               "együtt kell megtanulni.";
    }
    void rulesColumnGivesEachItemsRule()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, rules);
        useLanguage(QLocale(language));
        // A Plus run: híd comes after the normal run's words.
        const RunRecord run = finishedRun(
            Exercise::E2a, QDateTime(QDate(2026, 12, 14), QTime(9, 30)), 80,
            {missedItem(11, QStringLiteral("ház"), QStringLiteral("házat"), {QStringLiteral("házot")}),
             missedItem(12, QStringLiteral("ló"), QStringLiteral("lovat"), {QStringLiteral("lót")}),
             missedItem(17, QStringLiteral("híd"), QStringLiteral("hidat"), {}, true)},
            RunKind::Whole, true);
        QString error;
        const QByteArray csv = runsAsCsv({run}, language);
        QVERIFY(csv.startsWith("# kvatoli04 results v1 " + language.toLatin1() + "\r\n"));
        const QList<QStringList> records = parseCsv(csv.mid(csv.indexOf('\n') + 1), &error); // below the first line
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].size(), 12);
        QCOMPARE(records[0][11], title);
        QCOMPARE(records[1][11], rules);
        QCOMPARE(records[1][10].count(u'\n'), records[1][11].count(u'\n')); // a rule per item line
        // Copied for a spreadsheet, the same rules in the last cell, " / " between them.
        const QStringList copied = runsAsTabText({run}).split(u'\n');
        QVERIFY2(copied[0].endsWith(u'\t' + title), qPrintable(copied[0]));
        QVERIFY2(copied[1].endsWith(u'\t' + QString(rules).replace(u'\n', QStringLiteral(" / "))), qPrintable(copied[1]));
    }

    // The rule is that of the item the run asked: by exercise, variant and
    // item, and only where the recorded answer is the exercise's own.
    void rulesFollowExerciseVariantAndItem_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("rule");
        QTest::newRow("1a, in the normal run") << Exercise::E1a << false << 11 << "liftbe"
                                               << "lift has no back vowel: it takes the front form of the suffix.";
        QTest::newRow("1a Plus, a word only Plus asks")
            << Exercise::E1a << true << 20 << "trafikba"
            << "trafik has the back vowel a: it takes the back form of the suffix. The i in the word does not change that.";
        QTest::newRow("1a normal never asks that word") << Exercise::E1a << false << 20 << "trafikba" << "";
        QTest::newRow("3, the place of the sentence")
            << Exercise::E3 << false << 3 << "A postára sietsz."
            << "Hova? (where to?) – posta usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word. "
               "posta has the back vowels o and a: it takes the back form of the suffix. "
               "The final a becomes á before the suffix.";
        QTest::newRow("3 has no Plus") << Exercise::E3 << true << 3 << "A postára sietsz." << "";
        QTest::newRow("5, a gap numbered from 1")
            << Exercise::E5 << false << 3 << "taxiban"
            << "taxi has the back vowel a: it takes the back form of the suffix. The i in the word does not change that.";
        QTest::newRow("4, no such gap") << Exercise::E4 << false << 9 << "hatvanat" << "";
        QTest::newRow("4, gap 0 is none") << Exercise::E4 << false << 0 << "pirosat" << "";
        QTest::newRow("2a, another answer recorded") << Exercise::E2a << false << 11 << "házakat" << "";
    }
    void rulesFollowExerciseVariantAndItem()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, plus);
        QFETCH(int, item);
        QFETCH(QString, answer);
        QFETCH(QString, rule);
        const RunRecord run = finishedRun(exercise, QDateTime(QDate(2026, 12, 14), QTime(9, 30)), 20,
                                          {missedItem(item, QStringLiteral("?"), answer, {QStringLiteral("x")})},
                                          RunKind::Whole, plus);
        QCOMPARE(csvFields(run).last(), rule);
    }

    void unwritablePlaceSaysWhy()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString error;
        QVERIFY(!saveRunsAsCsv(folder.filePath(QStringLiteral("no/such/folder.csv")), {}, QStringLiteral("en"), &error));
        QVERIFY(!error.isEmpty());
    }

    void tabTextHasNoBreakInsideACell()
    {
        RunRecord run = finishedRun(Exercise::E3, QDateTime(QDate(2026, 12, 14), QTime(8, 0)), 17,
                                    {missedItem(0, QStringLiteral("Kati\t(ő)"), QStringLiteral("x"), {QStringLiteral("a\nb")})});
        run.missed.append(missedItem(1, QStringLiteral("én"), QStringLiteral("y"), {}, true));
        const QStringList lines = runsAsTabText({run, run}).split(u'\n');
        QCOMPARE(lines.size(), 4); // header, two runs, and the final line break
        QCOMPARE(lines[1], QStringLiteral("2026-12-14 08:00\t3\tnormal\twhole run\t17\t15\t1\t1\t1:35\t"
                                          "Kati (ő): right x; typed a b / én: right y; Solution shown\t"));
        QCOMPARE(lines[3], QString());
    }
};

QTEST_MAIN(TestCsvExport)
#include "test_csv_export.moc"
