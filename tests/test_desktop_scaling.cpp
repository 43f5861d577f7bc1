// A desktop scaled to 200 % (as with Xft.dpi: 192) on a screen of 1280×900:
// the windows that are larger than the screen as designed are drawn smaller
// to fit, their title bars and menu bars on the screen, and the Text size
// menu says why no larger size is offered.
#include "forms/drawndesign.h"
#include "platform/frameextents.h"
#include "shell/aboutwindow.h"
#include "shell/common.h"
#include "shell/textsize.h"
#include "support/everywindow.h"
#include "support/offscreenscreen.h"
#include "support/program.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace k04d;
using namespace k04d::test;

class TestDesktopScaling : public QObject
{
    Q_OBJECT
private slots:
    // The window manager tells the frame before the first window is shown; the
    // offscreen platform draws a frame of 2 pixels and tells nobody.
    void initTestCase() { setFrameMarginsSource([](QWidget *) { return QMargins(2, 2, 2, 2); }); }
    void cleanupTestCase() { setFrameMarginsSource(nullptr); }
    void init() { resetProgram(); }
    void cleanup() { setTextSize(100); }

    void theScreenIsScaled()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(screen->geometry().size(), QSize(640, 450));
    }

    void windowsFitTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("belowDesigned");
        QTest::newRow("main menu") << "alap" << 100 << true;
        QTest::newRow("main menu, 200 % chosen") << "alap" << 200 << true;
        QTest::newRow("splash") << "splash" << 100 << false;
        QTest::newRow("About, 200 % chosen") << "about" << 200 << false;
        QTest::newRow("exercise 1a") << "k04d1a" << 100 << false;
        QTest::newRow("exercise 5, 150 % chosen") << "k04d5" << 150 << false;
    }
    void windowsFitTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(int, chosen);
        QFETCH(bool, belowDesigned);
        setTextSize(chosen);
        QWidget *top = openWindow(window);
        const QRect free = top->screen()->availableGeometry();
        QVERIFY2(free.contains(top->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4").arg(top->frameGeometry().x()).arg(top->frameGeometry().y())
                                .arg(top->frameGeometry().width()).arg(top->frameGeometry().height())));
        if (auto *main = qobject_cast<QMainWindow *>(top))
            QVERIFY(free.contains(QRect(main->menuBar()->mapToGlobal(QPoint(0, 0)), main->menuBar()->size())));
        const int shown = static_cast<int>(std::lround(shownScale(top) * 100));
        QCOMPARE(shown < 100, belowDesigned);
        QVERIFY(shown <= chosen);
        // As large as fits: the next size up would not.
        if (shown < chosen) {
            int next = shown + 1;
            for (int size : textSizes())
                if (size > shown && shown >= 100 && next == shown + 1)
                    next = size;
            setTextSize(chosen); // drawn again: the same
            QCOMPARE(std::lround(shownScale(top) * 100), shown);
            if (shown >= 100) {
                QVERIFY(!fitsAt(top, next));
            } else {
                DrawnDesign *design = DrawnDesign::of(top);
                design->apply(next / 100.0);
                const QSize outer = design->outerSizeAt(design->scale());
                QVERIFY(outer.width() > free.width() || outer.height() > free.height());
            }
        }
    }

    void menuSaysSo()
    {
        QWidget *menu = openWindow(QStringLiteral("alap"));
        QMenu *sizes = control<QAction>(menu, QStringLiteral("mnuTextSize"))->menu();
        sizes->aboutToShow();
        QAction *designed = control<QAction>(menu, QStringLiteral("mnuTextSize100"));
        QVERIFY(designed->isChecked() && designed->isEnabled());
        for (int percent : {125, 150, 175, 200})
            QVERIFY(!control<QAction>(menu, QStringLiteral("mnuTextSize%1").arg(percent))->isEnabled());
        const QAction *note = control<QAction>(menu, QStringLiteral("mnuTextSizeNote"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Shown at %1 %: the largest size that fits this screen")
                                   .arg(std::lround(shownScale(menu) * 100)));
        QCOMPARE(control<QAction>(menu, QStringLiteral("mnuTextSize"))->toolTip(), note->text());
        // Ctrl++ has nowhere to go, and Ctrl+0 changes nothing.
        QTest::keyClick(menu, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(chosenTextSize(), 100);
        const double scale = shownScale(menu);
        const QSize size = menu->frameGeometry().size();
        QTest::keyClick(menu, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(shownScale(menu), scale);
        QCOMPARE(menu->frameGeometry().size(), size);
    }
};

K04D_TEST_MAIN_ON_SCREEN(TestDesktopScaling, 1280, 900, 192)
#include "test_desktop_scaling.moc"
