// The executable's command line, run as a learner's shell would run it: without a display.
#include "shell/appinfo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

namespace {

// Path of the executable under test, given at build time as a macro.
const QString program = QStringLiteral(K04D_PROGRAM_PATH);

// Only what a shell without a desktop session has, plus the sanitizers' settings.
QProcessEnvironment cleanEnvironment(const QStringList &settings)
{
    // Starts from an empty environment, so DISPLAY, WAYLAND_DISPLAY, LANG, LANGUAGE and
    // QT_QPA_PLATFORM do not leak in from the shell that runs the tests. A row that needs one of
    // them adds it through its settings.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    // Variables whose names end in SAN_OPTIONS are copied from the outer environment, so a
    // sanitizer build of the program runs with the same options as the test.
    for (const QString &key : outer.keys())
        if (key.endsWith(QLatin1String("SAN_OPTIONS")))
            env.insert(key, outer.value(key));
    // Each setting is split at its first '=': "LANG=de_DE.UTF-8" gives LANG and "de_DE.UTF-8", and
    // "DISPLAY=" gives DISPLAY with an empty value. A later setting with the same key replaces an
    // earlier one.
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return env;
}

QStringList helpLines()
{
    QProcess process;
    process.setProcessEnvironment(cleanEnvironment({}));
    process.start(program, {QStringLiteral("--help")});
    // If the program has not ended within 60 seconds, an empty list is returned, so callers fail
    // on their line checks instead of reading partial output.
    if (!process.waitForFinished(60000))
        return {};
    // Empty lines are dropped, so blank lines between sections count neither as lines nor toward
    // the size checks.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// m_emptyFolder is created with the test object and removed when it is destroyed. It stays empty
// and serves as a class folder with no learner's file in it.
class TestCommandLine : public QObject
{
    Q_OBJECT
    QTemporaryDir m_emptyFolder;

private slots:
    // The out and err columns are checked by the rules in endsBeforeAnyWindow. An empty value or
    // one ending in a newline must match exactly. Any other out value is a prefix, and any other
    // err value is a substring on a single line.
    void endsBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        // The version line ends in a newline, so the -v and --version rows compare the whole
        // output exactly.
        const QString version = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(k04d::appinfo::name),
                                                              QString::fromUtf8(k04d::appinfo::version));
        // Has no newline at the end: on its own it is matched as a substring on one line, while
        // the "no display" row appends the advice and a newline for an exact match.
        const QString noDisplay = QStringLiteral("kva32d04: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)");
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << "Usage: " << "";
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << "Usage: " << "";
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << version << "";
        // A DISPLAY that is set but empty must be treated the same as one that is unset.
        QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{"DISPLAY="} << 1 << "" << noDisplay;
        // Forcing the xcb platform with no display must still end with the same one-line message
        // and exit code 1.
        QTest::newRow("xcb without display") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
                                             << noDisplay;
        // Every error in one form: the program, what is wrong; what to do.
        const QString tryHelp = QStringLiteral("; try 'kva32d04 --help'.\n");
        QTest::newRow("unknown option") << QStringList{"--lesson"} << QStringList{} << 1 << ""
                                        << "kva32d04: unknown option '--lesson'" + tryHelp;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << QStringList{} << 1 << ""
                                    << "kva32d04: unknown option '--help-all'" + tryHelp;
        // Single-letter options are not split: "-hv" is one unknown option, not -h followed by -v.
        QTest::newRow("letters run together") << QStringList{"-hv"} << QStringList{} << 1 << ""
                                              << "kva32d04: unknown option '-hv'" + tryHelp;
        QTest::newRow("argument") << QStringList{"4"} << QStringList{} << 1 << ""
                                  << "kva32d04: unexpected argument '4'" + tryHelp;
        // After "--", "-x" counts as a plain argument, so the error speaks of an unexpected
        // argument, not an unknown option.
        QTest::newRow("argument after --") << QStringList{"--", "-x"} << QStringList{} << 1 << ""
                                           << "kva32d04: unexpected argument '-x'" + tryHelp;
        QTest::newRow("value missing") << QStringList{"-platform"} << QStringList{} << 1 << ""
                                       << "kva32d04: option '-platform' needs a value" + tryHelp;
        QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << ""
                                    << noDisplay + "; start it from a desktop session.\n";
        // A language with no translation is refused, and the message lists the languages there
        // are.
        QTest::newRow("language without translation") << QStringList{"--language=fr"} << QStringList{} << 1 << ""
                                                      << "kva32d04: no language 'fr' (there are: en, de, hu)" + tryHelp;
        QTest::newRow("language without value") << QStringList{"--language"} << QStringList{} << 1 << ""
                                                << "kva32d04: option '--language' needs a value" + tryHelp;
        // "--language=" with nothing after the '=' counts as a missing value, the same as
        // "--language" alone.
        QTest::newRow("language empty") << QStringList{"--language="} << QStringList{} << 1 << ""
                                        << "kva32d04: option '--language' needs a value" + tryHelp;
        const QString noTextSize = QStringLiteral("kva32d04: no text size '%1' (there are: 100, 125, 150, 175, 200)");
        QTest::newRow("text size not offered") << QStringList{"--text-size=300"} << QStringList{} << 1 << ""
                                               << noTextSize.arg("300") + tryHelp;
        // Here the value is a separate argument; the percent sign makes "150%" a size that is not
        // offered.
        QTest::newRow("text size with a sign") << QStringList{"--text-size", "150%"} << QStringList{} << 1 << ""
                                               << noTextSize.arg("150%") + tryHelp;
        // An empty text size is reported as a size not offered, while an empty --language or
        // --class is reported as a missing value.
        QTest::newRow("text size empty") << QStringList{"--text-size="} << QStringList{} << 1 << ""
                                         << noTextSize.arg("") + tryHelp;
        QTest::newRow("colours not offered") << QStringList{"--colours=sepia"} << QStringList{} << 1 << ""
                                             << "kva32d04: no colours 'sepia' (there are: light, dark, high-contrast)" + tryHelp;
        QTest::newRow("text size without value") << QStringList{"--text-size"} << QStringList{} << 1 << ""
                                                 << "kva32d04: option '--text-size' needs a value" + tryHelp;
        // The class view's folder is looked at before any window, without a display.
        const QString nameTheFolder = QStringLiteral("; give the folder that holds the learners' files.\n");
        QTest::newRow("class: no such folder") << QStringList{"--class", "/no/such/class"} << QStringList{} << 1 << ""
                                               << "kva32d04: no folder '/no/such/class'" + nameTheFolder;
        // The program's own path exists but is a file, which gives a different message from a path
        // that does not exist.
        QTest::newRow("class: a file") << QStringList{"--class=" + program} << QStringList{} << 1 << ""
                                       << "kva32d04: '" + program + "' is not a folder" + nameTheFolder;
        QTest::newRow("class without value") << QStringList{"--class"} << QStringList{} << 1 << ""
                                             << "kva32d04: option '--class' needs a value" + tryHelp;
        QTest::newRow("class empty") << QStringList{"--class="} << QStringList{} << 1 << ""
                                     << "kva32d04: option '--class' needs a value" + tryHelp;
        // "/" is an existing folder, so the folder check passes and the run ends only at the
        // display check.
        QTest::newRow("class, no display") << QStringList{"--class", "/"} << QStringList{} << 1 << ""
                                           << noDisplay + "; start it from a desktop session.\n";
    }

    // --help and the errors in the language asked for, on the command line or by the desktop.
    void helpInLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("--language=de") << QStringList{"--language=de", "--help"} << QStringList{} << "de";
        // The value can also come as the next argument instead of after '='.
        QTest::newRow("--language hu") << QStringList{"--language", "hu", "--help"} << QStringList{} << "hu";
        // --language is honoured even when it comes after --help, so the language is settled
        // before the help is printed.
        QTest::newRow("--help before --language") << QStringList{"--help", "--language=de"} << QStringList{} << "de";
        QTest::newRow("LANGUAGE=hu") << QStringList{"--help"} << QStringList{"LANGUAGE=hu", "LANG=hu_HU.UTF-8"} << "hu";
        QTest::newRow("LANG=de_DE") << QStringList{"--help"} << QStringList{"LANG=de_DE.UTF-8"} << "de";
        // LANGUAGE is a list tried in order: "fr" has no translation, so "de" is used.
        QTest::newRow("LANGUAGE=fr:de") << QStringList{"--help"} << QStringList{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"} << "de";
        // "en" comes first in LANGUAGE, so English wins even though LANG asks for German.
        QTest::newRow("LANGUAGE=en:de") << QStringList{"--help"} << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("--language=en beats LANG") << QStringList{"--language=en", "--help"}
                                                  << QStringList{"LANG=de_DE.UTF-8"} << "en";
    }

    void helpInLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        const char *description = "Eight exercises of lesson 4 of a Hungarian course, for learners of Hungarian: "
                                  "the suffixes -ba/-be and -ra/-re, the accusative of nouns, numerals and "
                                  "adjectives, sentences about pictures and two gap texts.";
        const char *heading = "Qt options:";
        QString expected = QString::fromUtf8(description);
        QString expectedHeading = QString::fromUtf8(heading);
        // The expected texts come from the compiled translation in the test's resources. translate
        // returns an empty string for a missing entry, so the checks that follow make sure a
        // translation exists and differs from the English.
        QTranslator translation;
        if (language != QLatin1String("en")) {
            QVERIFY(translation.load(QStringLiteral(":/i18n/kvatoli04_%1.qm").arg(language)));
            expected = translation.translate("CommandLine", description);
            expectedHeading = translation.translate("CommandLine", heading);
            QVERIFY(!expected.isEmpty() && expected != QString::fromUtf8(description));
            QVERIFY(!expectedHeading.isEmpty());
        }
        QProcess process;
        process.setProcessEnvironment(cleanEnvironment(environment));
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        // The description is wrapped into lines: compare the words.
        QVERIFY2(help.simplified().contains(expected.simplified()), qPrintable(help));
        // The heading must be a whole line of its own, not just text inside another line.
        QVERIFY2(help.split(QLatin1Char('\n')).contains(expectedHeading), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("  --language LANGUAGE ")), qPrintable(help));
        for (const QString &line : help.split(QLatin1Char('\n')))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    void endsBeforeAnyWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcess process;
        process.setProcessEnvironment(cleanEnvironment(environment));
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        // For example, "Usage: " has no newline and is only checked as the start of the output,
        // while the version line is compared whole.
        if (out.isEmpty() || out.endsWith(QLatin1Char('\n')))
            QCOMPARE(stdOut, out);
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err.isEmpty()) {
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        } else if (err.endsWith(QLatin1Char('\n'))) {
            QCOMPARE(stdErr, err);
        } else {
            // One line that says what is wrong.
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
            // Exactly one newline means exactly one line of error output.
            QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
        }
    }

    // --help names the program's options and the Qt options that work here,
    // in lines a terminal shows whole and in the form help2man reads.
    void helpListsTheOptionsThatWork_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("usage") << "Usage: kva32d04 [options]";
        QTest::newRow("options heading") << "Options:";
        QTest::newRow("--help") << "  -h, --help ";
        QTest::newRow("--version") << "  -v, --version ";
        QTest::newRow("--language") << "  --language LANGUAGE ";
        QTest::newRow("--read-aloud") << "  --read-aloud ";
        QTest::newRow("--text-size") << "  --text-size PERCENT ";
        QTest::newRow("--colours") << "  --colours COLOURS ";
        QTest::newRow("--class") << "  --class FOLDER ";
        QTest::newRow("Qt options heading") << "Qt options:";
        QTest::newRow("-platform") << "  -platform NAME ";
        QTest::newRow("-display") << "  -display DISPLAY ";
        QTest::newRow("-style") << "  -style STYLE ";
    }

    void helpListsTheOptionsThatWork()
    {
        QFETCH(QString, line);
        const QStringList lines = helpLines();
        bool found = false;
        // A line ending in a space is an option followed by its description, so only its start is
        // compared; any other line must match a shown line exactly.
        for (const QString &shown : lines)
            found = found || shown == line || (line.endsWith(QLatin1Char(' ')) && shown.startsWith(line));
        QVERIFY2(found, qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void helpFitsATerminal()
    {
        const QStringList lines = helpLines();
        // More than five non-empty lines is enough to rule out a one-line usage message.
        QVERIFY(lines.size() > 5);
        QVERIFY2(lines.join(QLatin1Char(' ')).contains(QLatin1String("Hungarian")), qPrintable(lines.join('\n')));
        for (const QString &line : lines)
            QVERIFY2(line.size() < 80, qPrintable(line));
        // Nothing that this program cannot use.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("qmljsdebugger")));
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("help-all")));
    }

    void startsWithAPlatformThatNeedsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"};
        // "-platform offscreen" on the command line must work without any display variable.
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{};
        QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << QStringList{};
        // Qt's other options pass through, shown in --help or not.
        QTest::newRow("-style") << QStringList{"-style", "Fusion", "-platform", "offscreen"} << QStringList{};
        // "-session" is not listed in --help but must still be accepted and passed through.
        QTest::newRow("-session") << QStringList{"-session", "1234", "-platform", "offscreen"} << QStringList{};
        QTest::newRow("--text-size") << QStringList{"--text-size=200", "-platform", "offscreen"} << QStringList{};
        QTest::newRow("--colours") << QStringList{"--colours", "high-contrast", "-platform", "offscreen"} << QStringList{};
        // A teacher's start: the class view of a folder with no learner's file in it yet.
        QTest::newRow("--class, an empty folder") << QStringList{"--class", m_emptyFolder.path(), "-platform", "offscreen"}
                                                  << QStringList{};
    }

    void startsWithAPlatformThatNeedsNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);

        QProcess process;
        process.setProcessEnvironment(cleanEnvironment(environment));
        process.start(program, arguments);
        QVERIFY(process.waitForStarted());
        // Running, with its windows, until it is told to end.
        QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
        process.kill();
        // Waiting after kill reaps the process before its error output is read.
        process.waitForFinished();
        // Nothing on stderr may mention the display, which the offscreen platform does not need.
        QVERIFY(!process.readAllStandardError().contains("display"));
    }
};

// The test itself opens no window; only the child processes are checked, each with a cleaned
// environment.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
