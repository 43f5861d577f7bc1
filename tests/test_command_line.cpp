// The executable's command line, run as a learner's shell would run it: without a display.
#include "shell/appinfo.h"

#include <QProcess>
#include <QTest>

namespace {

const QString program = QStringLiteral(K04D_PROGRAM_PATH);

// Only what a shell without a desktop session has, plus the sanitizers' settings.
QProcessEnvironment cleanEnvironment(const QStringList &settings)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    for (const QString &key : outer.keys())
        if (key.endsWith(QLatin1String("SAN_OPTIONS")))
            env.insert(key, outer.value(key));
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return env;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void endsBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString version = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(k04d::appinfo::name),
                                                              QString::fromUtf8(k04d::appinfo::version));
        const QString noDisplay = QStringLiteral("kva32d04: no graphical display found");
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << "Usage: " << "";
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << "Usage: " << "";
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << version << "";
        QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << "" << noDisplay;
        QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{"DISPLAY="} << 1 << "" << noDisplay;
        QTest::newRow("xcb without display") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
                                             << noDisplay;
        QTest::newRow("unknown option") << QStringList{"--lesson"} << QStringList{} << 1 << ""
                                        << "kva32d04: Unknown option 'lesson'. Try --help.";
        QTest::newRow("argument") << QStringList{"4"} << QStringList{} << 1 << ""
                                  << "kva32d04: unexpected argument '4'; try --help.";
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
        if (out.isEmpty() || out.endsWith(QLatin1Char('\n')))
            QCOMPARE(stdOut, out);
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err.isEmpty()) {
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        } else {
            // One line that says what is wrong.
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
            QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
        }
    }

    void helpNamesOnlyTheProgramsOptions()
    {
        QProcess process;
        process.setProcessEnvironment(cleanEnvironment({}));
        process.start(program, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(help.contains(QLatin1String("Hungarian")), qPrintable(help));
        QVERIFY(help.contains(QLatin1String("--version")));
        QVERIFY(help.contains(QLatin1String("--help")));
        QVERIFY(help.contains(QLatin1String("--read-aloud")));
        // Qt's own options pass through but stay out of the help.
        QVERIFY2(!help.contains(QLatin1String("platform")), qPrintable(help));
    }

    void startsWithAPlatformThatNeedsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"};
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{};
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
        process.waitForFinished();
        QVERIFY(!process.readAllStandardError().contains("display"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
