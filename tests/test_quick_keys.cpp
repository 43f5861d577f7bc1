// Keys pressed in quick succession, faster than a message box opens: a key
// acts before the box it opens, and nothing in a window that a box blocks acts.
// Real message boxes, each with its own modal loop, are shown here.
#include "frame/framelayout.h"
#include "platform/randomsource.h"
#include "record/exercise.h"
#include "support/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QHash>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

const char *const kWindowNames[] = {"k04d1a", "k04d1b", "k04d2a", "k04d2b", "k04d2c", "k04d3", "k04d4", "k04d5"};

bool isDrill(Exercise exercise)
{
    return static_cast<int>(exercise) <= static_cast<int>(Exercise::E2c);
}

// The design names of the buttons a row presses.
QString buttonName(Exercise exercise, const QString &role)
{
    if (role == QLatin1String("Next"))
        return QStringLiteral("Command2");
    if (role == QLatin1String("Plus")) // stops the run and empties the boxes
        return QString::fromLatin1(frameLayout(exercise).plus);
    return QLatin1String(isDrill(exercise) ? "Command15" : "Command14"); // Solution
}

QList<QMessageBox *> openBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// Watches the message boxes as a learner would: notes each one and how many
// are open at once, reads each for a while (long enough for anything queued
// behind it to act) and then closes it with OK.
class BoxReader : public QObject
{
public:
    BoxReader()
    {
        m_tick.setInterval(20);
        connect(&m_tick, &QTimer::timeout, this, [this] { look(); });
        m_tick.start();
    }

    QStringList texts; // of every box, in the order they opened
    int mostAtOnce = 0;

private:
    void look()
    {
        const QList<QMessageBox *> boxes = openBoxes();
        mostAtOnce = qMax(mostAtOnce, static_cast<int>(boxes.size()));
        for (QMessageBox *box : boxes) {
            if (!m_seenFor.contains(box))
                texts.append(box->text());
            int &ticks = m_seenFor[box];
            if (++ticks >= 15 && box == QApplication::activeModalWidget()) {
                m_seenFor.remove(box);
                box->button(QMessageBox::Ok)->click();
            }
        }
    }

    QTimer m_tick;
    QHash<QMessageBox *, int> m_seenFor;
};

// A key as the learner's keyboard sends it: to the control with the focus.
void pressKey(const QString &key, QWidget *window)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    if (key == QLatin1String("Enter")) {
        QTest::keyClick(target, Qt::Key_Return);
        return;
    }
    QTest::keyClick(target, Qt::Key(QKeySequence::mnemonic(key)[0].key()), Qt::AltModifier);
}

// The access key of a button as "&Next" gives it, or "Enter".
QString keyFor(QWidget *window, Exercise exercise, const QString &role)
{
    if (role == QLatin1String("Enter"))
        return role;
    return button(window, buttonName(exercise, role))->text();
}

QWidget *openStarted(Exercise exercise)
{
    resetProgram();
    seedRandom(7);
    QWidget *window = openExercise(exercise);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window did not become active");
    click(button(window, QStringLiteral("Command1")));
    return window;
}

// What the learner sees of a window: every box, label and button, its text and
// whether it is enabled. A button pressed behind a box (Plus stopping the run,
// Next checking an answer) changes it.
QStringList whatTheWindowShows(QWidget *window)
{
    QStringList seen;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *box = qobject_cast<QLineEdit *>(control))
            text = box->text();
        else if (auto *textBox = qobject_cast<QTextEdit *>(control))
            text = textBox->toPlainText();
        else if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *pressable = qobject_cast<QAbstractButton *>(control))
            text = pressable->text();
        else
            continue;
        seen.append(QStringLiteral("%1 %2 %3").arg(control->objectName(), control->isEnabled() ? "on" : "off", text));
    }
    return seen;
}

} // namespace

class TestQuickKeys : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    // The first key's button opens a box; the second key follows at once.
    void twoKeysNeverOpenTwoBoxes_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QList<std::pair<const char *, const char *>> pairs = {
            {"Solution", "Next"}, {"Solution", "Plus"}, {"Solution", "Enter"}, {"Next", "Solution"}, {"Next", "Enter"},
        };
        for (Exercise e : kAllExercises)
            for (const auto &[first, second] : pairs)
                if (isDrill(e) || qstrcmp(second, "Plus") != 0) // only the drills have Plus
                    QTest::addRow("%s %s then %s", kWindowNames[static_cast<int>(e)], first, second)
                    << e << QString::fromLatin1(first) << QString::fromLatin1(second);
    }

    void twoKeysNeverOpenTwoBoxes()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, first);
        QFETCH(QString, second);

        // What the first button shows when it is clicked alone.
        QString firstAlone;
        QStringList shownAfterFirstAlone;
        {
            MessageLog log;
            QWidget *window = openStarted(exercise);
            click(button(window, buttonName(exercise, first)));
            firstAlone = log.lastText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            shownAfterFirstAlone = whatTheWindowShows(window);
        }
        if (firstAlone.isEmpty())
            QSKIP("this button shows no box here");

        QWidget *window = openStarted(exercise);
        const QString firstKey = keyFor(window, exercise, first);
        const QString secondKey = keyFor(window, exercise, second);
        BoxReader reader;
        // The second key comes while the first is still being handled: in the
        // loop of any box it opens, or right after it.
        QTimer::singleShot(0, window, [&] { pressKey(secondKey, window); });
        pressKey(firstKey, window);
        QTRY_VERIFY(!reader.texts.isEmpty() && openBoxes().isEmpty());
        QTest::qWait(400); // anything still queued would open its box now
        QTRY_VERIFY(openBoxes().isEmpty());

        QCOMPARE(reader.mostAtOnce, 1);
        QCOMPARE(reader.texts.constFirst(), firstAlone);
        QVERIFY(window->isVisible());
        // Nothing behind the box acted: the window is as the first button alone left it.
        QCOMPARE(whatTheWindowShows(window), shownAfterFirstAlone);
    }
};

QTEST_MAIN(TestQuickKeys)
#include "test_quick_keys.moc"
