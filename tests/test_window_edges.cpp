// Nothing a learner can see or click is cut by a window's edge: every shown
// control lies inside its window's area, in every window, the hint line shown.
#include "shell/aboutwindow.h"
#include "shell/common.h"
#include "shell/windows.h"
#include "support/program.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// The controls shown in the window that stick out of its area.
QStringList cutControls(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    QWidget *area = main ? main->centralWidget() : window;
    QStringList cut;
    for (QWidget *control : area->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || control->objectName().isEmpty())
            continue;
        const QRect place(control->mapTo(area, QPoint(0, 0)), control->size());
        if (!area->rect().contains(place))
            cut << QStringLiteral("%1 at %2,%3 %4×%5 in %6×%7")
                       .arg(control->objectName())
                       .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                       .arg(area->width()).arg(area->height());
    }
    return cut;
}

} // namespace

class TestWindowEdges : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    void exerciseWindows_data()
    {
        QTest::addColumn<Exercise>("exercise");
        const char *names[] = {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
        for (Exercise exercise : kAllExercises)
            QTest::newRow(names[static_cast<int>(exercise)]) << exercise;
    }

    void exerciseWindows()
    {
        QFETCH(Exercise, exercise);
        QWidget *window = openExercise(exercise);
        QVERIFY(window);
        click(button(window, QStringLiteral("Command13"))); // Char shows the hint line
        QCOMPARE(cutControls(window), QStringList());
    }

    void mainMenuAndAbout()
    {
        QWidget *menu = openMainMenu();
        QCOMPARE(cutControls(menu), QStringList());
        Common::AboutSeen = 1;
        QWidget *about = showAboutBox();
        QCOMPARE(cutControls(about), QStringList());
    }
};

QTEST_MAIN(TestWindowEdges)
#include "test_window_edges.moc"
