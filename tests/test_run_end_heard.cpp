// The end of a run as a blind learner hears it: the end-of-run box says only
// that the run is over; once it has closed, the score and the mistakes now
// waiting (what Ctrl+L says) are heard with Start, where the focus comes back,
// after a whole run and after a practice run, in every window family.
#include "frame/exercisewindow.h"
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "support/drillplay.h"
#include "support/familyplay.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// What was heard of Start once the box had closed: the focus arriving on it
// with its description, or, where it kept the focus, a notice on it.
QString heardOnStart(const ScreenReaderListener &listener)
{
    for (const QString &heard : listener.heard) {
        if (heard.startsWith(QLatin1String("Restart: ")))
            return heard;
        if (heard.startsWith(QLatin1String("Last ")))
            return QStringLiteral("Restart: ") + heard;
    }
    return listener.heard.join(u'|');
}

} // namespace

class TestRunEndHeard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startScreenReader(); }
    void init()
    {
        resetProgram();
        seedRandom(5);
        // Items right on 14 December are due on the 15th.
        setClockForTests(QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC), QTimeZone::utc());
    }

    void scoreAfterTheEndBox_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("heard");
        QTest::newRow("drill 1a, whole run")
            << Exercise::E1a << false
            << "Restart: Last run: items 12, right first time 10, wrong tries 2, solutions shown 1. "
               "Mistakes waiting to be practised: 2. Starts the exercise";
        QTest::newRow("pictures 3, first run")
            << Exercise::E3 << false
            << "Restart: Last run: items 6, right first time 4, wrong tries 2, solutions shown 1. "
               "Mistakes waiting to be practised: 2. Starts the exercise";
        QTest::newRow("gap text 4, whole run")
            << Exercise::E4 << false
            << "Restart: Last run: items 8, right first time 6, wrong tries 2, solutions shown 1. "
               "Mistakes waiting to be practised: 2. Starts the exercise";
        QTest::newRow("drill 2a, practice run")
            << Exercise::E2a << true
            << "Restart: Last practice run: items 2, right first time 2, wrong tries 0, solutions shown 0. "
               "No mistakes are due now. Next due on 15 December: 2. Starts the exercise";
    }
    void scoreAfterTheEndBox()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, practice);
        QFETCH(QString, heard);
        const Driver driver = driverFor(exercise);
        MessageLog messages; // the end box, closed at once
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        if (practice) {
            wholeRunWithMistakes(driver, w);
            practiseItem(w)->trigger();
        } else {
            click(button(w, QStringLiteral("Command1")));
        }
        ScreenReaderListener listener;
        if (practice) {
            playToEnd(driver, w);
        } else {
            // The run of wholeRunWithMistakes, Start already pressed.
            pressEnter(focused());
            driver.answerWrong(w, QStringLiteral("zz"));
            driver.answerWrong(w, QStringLiteral("Qq q."));
            driver.answerRight(w);
            click(button(w, driver.solutionButton));
            playToEnd(driver, w);
        }
        QVERIFY(!running(w));
        QVERIFY(messages.messages.size() >= 1);
        QCOMPARE(focused(), button(w, QStringLiteral("Command1")));
        QCOMPARE(heardOnStart(listener), heard);
        // Once the focus has moved on, Start is heard as always.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(button(w, QStringLiteral("Command1"))->accessibleDescription(), QStringLiteral("Starts the exercise"));
    }
};

QTEST_MAIN(TestRunEndHeard)
#include "test_run_end_heard.moc"
