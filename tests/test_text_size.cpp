// Text size: Options -> Text size and Ctrl++, Ctrl+-, Ctrl+0 in every window;
// an open window drawn again in place, its run going on where it was; pictures
// drawn again from their SVG; sizes too large for the screen greyed; the choice
// kept, --text-size for one start; the windows without a design follow.
// On a laptop screen of 1280×800, where the main menu fits up to 150 %.
#include "platform/anibutton.h"
#include "platform/imagebox.h"
#include "platform/pictures.h"
#include "shell/aboutwindow.h"
#include "shell/helpwindow.h"
#include "shell/textsize.h"
#include "shell/windows.h"
#include "store/keptplaces.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/offscreenscreen.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>

using namespace k04d;
using namespace k04d::test;

// Registers Exercise so it can serve as a QFETCH column type in runKeepsItsState_data.
Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

QAction *menuItem(QWidget *window, const QString &name)
{
    return control<QAction>(window, name);
}

void chooseInMenu(QWidget *window, int percent)
{
    // Size items are named mnuTextSize followed by the percent, so 150 gives "mnuTextSize150". A
    // greyed item fails the test instead of being triggered.
    QAction *item = menuItem(window, QStringLiteral("mnuTextSize%1").arg(percent));
    QVERIFY(item->isEnabled());
    item->trigger();
}

// Everything of a window a learner could tell apart, but for sizes: texts,
// the caret, what is enabled, shown and coloured, and where the focus is.
QStringList stateOf(QWidget *window)
{
    // The first two entries are the window title and the object name of the focus widget, or an
    // empty string when nothing has focus.
    QStringList state{window->windowTitle(), QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (QWidget *c : window->findChildren<QWidget *>()) {
        // Unnamed children are skipped, so the list holds only named controls.
        if (c->objectName().isEmpty())
            continue;
        QString text;
        // A line edit adds its caret position after '|'; for example "Anna a" with the caret at
        // the end becomes "Anna a|6".
        if (auto *box = qobject_cast<QLineEdit *>(c))
            text = box->text() + QLatin1Char('|') + QString::number(box->cursorPosition());
        else if (auto *label = qobject_cast<QLabel *>(c))
            text = label->text();
        else if (auto *log = qobject_cast<QPlainTextEdit *>(c))
            text = log->toPlainText();
        else if (auto *push = qobject_cast<QAbstractButton *>(c))
            text = push->text();
        else if (auto *image = qobject_cast<ImageBox *>(c))
            text = image->picture() ? image->picture()->resourcePath() : QString();
        // Each line holds the name, text, enabled and visible flags, and the Base colour. Geometry
        // and fonts are left out so the list stays the same at every size.
        state << QStringLiteral("%1 %2 %3%4 %5").arg(c->objectName(), text).arg(c->isEnabled()).arg(c->isVisibleTo(window))
                     .arg(c->palette().color(QPalette::Base).name());
    }
    return state;
}

QFont baseFont()
{
    // The static copies the application font on the first call only; initTestCase calls this
    // before any size change, so later calls return the unscaled font.
    static const QFont base = QApplication::font();
    return base;
}

// Clicks gap Text14(index), types the ending and presses Enter; the gap must be disabled
// afterwards, which marks it as closed.
void closeGap(QWidget *window, int index, const QString &ending)
{
    QLineEdit *gap = edit(window, QStringLiteral("Text14(%1)").arg(index));
    click(gap);
    type(gap, ending);
    pressEnter(gap);
    QVERIFY(!gap->isEnabled());
}

} // namespace

class TestTextSize : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { baseFont(); }
    void init() { resetProgram(); }
    // Going back to 100 % after each test keeps a chosen size from carrying into the next one.
    void cleanup() { setTextSize(100); }

    void menuInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *row : {"alap", "k04d1a", "k04d1b", "k04d2a", "k04d2b", "k04d2c", "k04d3", "k04d4", "k04d5"})
            QTest::newRow(row) << row;
    }
    void menuInEveryWindow()
    {
        QFETCH(QString, window);
        QWidget *top = openWindow(window);
        auto *options = control<QMenu>(top, QStringLiteral("mnuOptions"));
        QAction *textSize = menuItem(top, QStringLiteral("mnuTextSize"));
        QVERIFY(options->actions().contains(textSize));
        QCOMPARE(textSize->text(), QStringLiteral("Text si&ze"));
        QStringList sizes;
        // Only checkable items are sizes. The label is the text before a tab, and '*' marks the
        // checked item.
        for (QAction *item : textSize->menu()->actions())
            if (item->isCheckable())
                sizes << item->text().section(QLatin1Char('\t'), 0, 0) + (item->isChecked() ? "*" : "");
        QCOMPARE(sizes, QStringList({"100 %*", "125 %", "150 %", "175 %", "200 %"}));
        chooseInMenu(top, 125);
        QCOMPARE(chosenTextSize(), 125);
        QCOMPARE(shownScale(top), 1.25);
        // Emitting aboutToShow by hand refreshes the check marks as opening the menu would.
        textSize->menu()->aboutToShow();
        QVERIFY(menuItem(top, QStringLiteral("mnuTextSize125"))->isChecked());
    }

    // The keys in every window, also where a box has the focus; they type nothing.
    void keysInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &row : everyWindow())
            QTest::newRow(qPrintable(row)) << row;
    }
    void keysInEveryWindow()
    {
        QFETCH(QString, window);
        QWidget *top = openWindow(window);
        // In exercise windows Command1 is clicked first, so the focus may move into a box.
        if (QPushButton *start = top->findChild<QPushButton *>(QStringLiteral("Command1")); start && top->objectName().startsWith("k04d")) {
            click(start);
        }
        // Keys go to the focus widget, or to the window when nothing has focus.
        QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        auto *box = qobject_cast<QLineEdit *>(at);
        const QString typed = box ? box->text() : QString();
        const auto expect = [&](int percent) {
            QCOMPARE(chosenTextSize(), percent);
            // The application font scales with the size; for example, a 9 pt base becomes 11.25 pt
            // at 125 %.
            QCOMPARE(QApplication::font().pointSizeF(), baseFont().pointSizeF() * percent / 100.0);
            QCOMPARE(shownScale(top), percent / 100.0);
        };
        // Sequence traced below: 100 → 125 → 150 → 125 → 150 → 100 → 100. Ctrl+Shift+Plus, Ctrl+=
        // and keypad Ctrl+Plus each step up one size.
        QTest::keyClick(at, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        expect(125);
        QTest::keyClick(at, Qt::Key_Equal, Qt::ControlModifier); // the same key without Shift
        expect(150);
        QTest::keyClick(at, Qt::Key_Minus, Qt::ControlModifier);
        expect(125);
        QTest::keyClick(at, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        expect(150);
        QTest::keyClick(at, Qt::Key_0, Qt::ControlModifier);
        expect(100);
        QTest::keyClick(at, Qt::Key_Minus, Qt::ControlModifier); // nothing smaller than designed
        expect(100);
        if (box)
            QCOMPARE(box->text(), typed);
        // The keys also save the choice: after ending at 100, the settings file reads 100.
        QCOMPARE(QSettings(store::settingsFile(), QSettings::IniFormat).value("textSize").toInt(), 100);
    }

    // A run in progress goes on where it was: its question, log, count, the
    // gaps filled and what is typed, the focus; every control at its new place.
    void runKeepsItsState_data()
    {
        QTest::addColumn<Exercise>("exercise");
        // At 150 % the sample box's font must be 1.5 times this value; for example 13.5 becomes
        // 20.25.
        QTest::addColumn<double>("boxPoints"); // the design's font of the box whose place is checked
        QTest::newRow("1a, log label") << Exercise::E1a << 13.5;
        QTest::newRow("2a, log box") << Exercise::E2a << 13.5;
        QTest::newRow("3, sentence typed") << Exercise::E3 << 13.5;
        QTest::newRow("4, a gap closed") << Exercise::E4 << 12.0;
        QTest::newRow("5, gaps closed, one typed") << Exercise::E5 << 12.0;
    }
    void runKeepsItsState()
    {
        QFETCH(Exercise, exercise);
        QFETCH(double, boxPoints);
        const MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QLineEdit *sample = nullptr; // a box whose place is checked
        click(button(w, QStringLiteral("Command1")));
        // Relies on the order of Exercise: values up to E2c are drills, answered through
        // drillCase.
        if (exercise <= Exercise::E2c) {
            QVERIFY(answerCorrectly(drillCase(exercise), w));
            QVERIFY(answerCorrectly(drillCase(exercise), w));
            // A stray "x" is left in the answer box, so typed text must survive the size change.
            type(answerBox(w), QStringLiteral("x"));
            sample = answerBox(w);
        } else if (exercise == Exercise::E3) {
            type(QApplication::focusWidget(), QStringLiteral("Anna a"));
            sample = edit(w, QStringLiteral("Text1"));
        } else {
            closeGap(w, 0, exercise == Exercise::E4 ? QStringLiteral("at") : QStringLiteral("et"));
            if (exercise == Exercise::E5)
                closeGap(w, 2, QStringLiteral("ban"));
            sample = edit(w, QStringLiteral("Text14(1)"));
            click(sample);
            type(sample, QStringLiteral("e"));
        }
        // stateOf is compared before and after the change; equal lists mean only sizes and places
        // moved.
        const QStringList before = stateOf(w);
        const QRect place = sample->geometry();
        chooseInMenu(w, 150);
        QCOMPARE(stateOf(w), before);
        // Allows for rounding: one pixel in x and two in width. For example, x = 100 must become
        // 149 to 151.
        QVERIFY(std::abs(sample->x() - place.x() * 1.5) <= 1 && std::abs(sample->width() - place.width() * 1.5) <= 2);
        QCOMPARE(sample->font().pointSizeF(), boxPoints * 1.5);
        // ... and goes on.
        if (exercise <= Exercise::E2c) {
            // Backspace removes the "x" typed earlier; one more correct answer must then add
            // exactly one "; " entry to the log.
            QTest::keyClick(answerBox(w), Qt::Key_Backspace);
            const int done = static_cast<int>(logText(w).count(QStringLiteral("; ")));
            QVERIFY(answerCorrectly(drillCase(exercise), w));
            QCOMPARE(logText(w).count(QStringLiteral("; ")), done + 1);
        } else if (exercise >= Exercise::E4) {
            QTest::keyClick(sample, Qt::Key_Backspace);
            // The gap whose "e" was just erased is filled again after the change and must close on
            // Enter.
            type(sample, exercise == Exercise::E4 ? QStringLiteral(" et") : QStringLiteral("et"));
            pressEnter(sample);
            QVERIFY(!sample->isEnabled());
        }
    }

    // The main menu's pictures are drawn from their SVG at the new size, not
    // blown up from the smaller one.
    void picturesDrawnAgainFromSvg()
    {
        QWidget *menu = openWindow(QStringLiteral("alap"));
        auto *button = control<AniButton>(menu, QStringLiteral("AniButton1"));
        chooseInMenu(menu, 150);
        // The 3-pixel border of the button is cut off, so only the picture area is compared.
        const QRect target = button->rect().adjusted(3, 3, -3, -3);
        const QImage shown = button->grab().toImage().copy(target).convertToFormat(QImage::Format_ARGB32);
        Picture *drawing = picture(QStringLiteral(":/resources/menu/1a_0.svg"));
        const QImage svg = drawing->drawn(target.size()).convertToFormat(QImage::Format_ARGB32);
        // blownUp draws at two thirds of the target and scales up, which is how a 100 % bitmap
        // would look at 150 %.
        const QImage blownUp = drawing->drawn(target.size() / 1.5).scaled(target.size()).convertToFormat(QImage::Format_ARGB32);
        int opaque = 0, asSvg = 0, asBlownUp = 0;
        for (int y = 0; y < svg.height(); ++y)
            for (int x = 0; x < svg.width(); ++x) {
                // Only pixels opaque in both renders count, so edges blended with the background
                // do not decide the result.
                if (qAlpha(svg.pixel(x, y)) < 255 || qAlpha(blownUp.pixel(x, y)) < 255)
                    continue;
                ++opaque;
                asSvg += shown.pixel(x, y) == svg.pixel(x, y);
                asBlownUp += shown.pixel(x, y) == blownUp.pixel(x, y);
            }
        // More than 1000 opaque pixels are needed for the comparison to mean anything. Every one
        // must match the SVG render, and fewer than 90 % may match the scaled one.
        QVERIFY(opaque > 1000);
        QCOMPARE(asSvg, opaque);
        QVERIFY2(asBlownUp < opaque * 0.9, qPrintable(QStringLiteral("%1 of %2").arg(asBlownUp).arg(opaque)));
    }

    void centredAsBefore_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main menu") << "alap";
        QTest::newRow("exercise 4") << "k04d4";
        QTest::newRow("About") << "about";
    }
    void centredAsBefore()
    {
        QFETCH(QString, window);
        QWidget *top = openWindow(window);
        // The loop ends at 100, so the way back to the designed size is checked too. At each size
        // the frame centre must stay within a pixel of the screen centre.
        for (int percent : {125, 150, 100}) {
            setTextSize(percent);
            const QRect screen = top->screen()->geometry();
            QVERIFY(std::abs(top->frameGeometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(std::abs(top->frameGeometry().center().y() - screen.center().y()) <= 1);
        }
    }

    // A size the window does not fit at is greyed and says why; chosen anyway
    // (kept from a larger screen), the window shows the largest that fits and
    // the menu says so. Greyed or not, the menu tells the truth.
    void sizesThatDoNotFitAreGreyed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main menu") << "alap";
        QTest::newRow("exercise 2b") << "k04d2b";
    }
    void sizesThatDoNotFitAreGreyed()
    {
        QFETCH(QString, window);
        QWidget *top = openWindow(window);
        // On the 1280×800 screen, 200 % does not fit either window while 125 % does, and the note
        // is hidden while the chosen size fits.
        QMenu *sizes = menuItem(top, QStringLiteral("mnuTextSize"))->menu();
        sizes->aboutToShow();
        QVERIFY(!menuItem(top, QStringLiteral("mnuTextSize200"))->isEnabled());
        QVERIFY(menuItem(top, QStringLiteral("mnuTextSize125"))->isEnabled());
        QVERIFY(!menuItem(top, QStringLiteral("mnuTextSizeNote"))->isVisible());
        const QRect free = top->screen()->availableGeometry();
        int largestFitting = 100;
        // setTextSize must keep the frame inside the free area at every size; when a size is
        // greyed, the shown scale stays at the last size offered. Trace: if 150 is the last
        // offered, 175 and 200 both show 1.5.
        for (int percent : textSizes()) {
            const bool offered = menuItem(top, QStringLiteral("mnuTextSize%1").arg(percent))->isEnabled();
            QCOMPARE(menuItem(top, QStringLiteral("mnuTextSize%1").arg(percent))->toolTip() == "Too large for this screen",
                     !offered);
            setTextSize(percent);
            QVERIFY(free.contains(top->frameGeometry()));
            if (offered)
                largestFitting = percent;
            QCOMPARE(shownScale(top), largestFitting / 100.0);
        }
        sizes->aboutToShow();
        // After forcing 200, its item is checked, the greyed note names the size actually shown,
        // and the larger-size item is greyed.
        QVERIFY(menuItem(top, QStringLiteral("mnuTextSize200"))->isChecked());
        QAction *note = menuItem(top, QStringLiteral("mnuTextSizeNote"));
        QVERIFY(note->isVisible() && !note->isEnabled());
        QCOMPARE(note->text(), QStringLiteral("Shown at %1 %: the largest size that fits this screen").arg(largestFitting));
        QVERIFY(!menuItem(top, QStringLiteral("mnuTextSizeLarger"))->isEnabled());
    }

    void keptAndForOneStart()
    {
        // kept reads the settings file; each sync() reloads it, so values written by the program
        // are seen.
        QSettings kept(store::settingsFile(), QSettings::IniFormat);
        QWidget *menu = openWindow(QStringLiteral("alap"));
        chooseInMenu(menu, 150);
        kept.sync();
        QCOMPARE(kept.value("textSize").toInt(), 150);
        // A start without --text-size passes 0 and takes the kept value.
        startTextSize(0); // the next start
        QCOMPARE(chosenTextSize(), 150);
        // A size given for one start is used but not saved: the file still holds 150.
        startTextSize(125); // --text-size=125
        QCOMPARE(chosenTextSize(), 125);
        kept.sync();
        QCOMPARE(kept.value("textSize").toInt(), 150);
        // 130 is not one of the offered sizes, so the kept 150 is used instead.
        startTextSize(130); // not a size: the kept one
        QCOMPARE(chosenTextSize(), 150);
        // A kept value that is not a number falls back to 100.
        kept.setValue("textSize", "huge");
        kept.sync();
        startTextSize(0);
        QCOMPARE(chosenTextSize(), 100);
    }

    // Message boxes, the handbook, Results and About follow the size.
    void windowsWithoutDesignFollow()
    {
        QWidget *menu = openWindow(QStringLiteral("alap"));
        QWidget *results = openWindow(QStringLiteral("results"));
        HelpWindow *help = showHelpWindow(QStringLiteral("index.html"));
        const QSize helpSize = help->size();
        chooseInMenu(menu, 150);
        const double expected = baseFont().pointSizeF() * 1.5;
        QCOMPARE(help->browser()->font().pointSizeF(), expected);
        QCOMPARE(results->font().pointSizeF(), expected);
        // The handbook window must grow wider and must not grow shorter.
        QVERIFY(help->width() > helpSize.width() && help->height() >= helpSize.height());
        QCOMPARE(shownScale(showAboutBox()), 1.5);
        double boxFont = 0;
        // The single shot at 0 runs inside showMessage's modal loop; it reads the label font and
        // accepts the box so showMessage returns.
        QTimer::singleShot(0, menu, [&boxFont] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxFont = control<QLabel>(box, QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
            box->accept();
        });
        showMessage(menu, QStringLiteral("A real box"), QStringLiteral("Title"), MessageIcon::Information);
        QCOMPARE(boxFont, expected);
    }

    // A screen reader hears the same at every size.
    void heardAlike_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &row : everyWindow())
            QTest::newRow(qPrintable(row)) << row;
    }
    void heardAlike()
    {
        QFETCH(QString, window);
        // The spoken names and descriptions at 100 % are kept, the program is reset, and the same
        // window opened at 175 % must give identical text.
        const QString designed = namesAndDescriptions(openWindow(window));
        resetProgram();
        setTextSize(175);
        QCOMPARE(namesAndDescriptions(openWindow(window)), designed);
    }
};

// Runs the tests on the 1280×800 screen that the fit checks above depend on.
K04D_TEST_MAIN_ON_SCREEN(TestTextSize, 1280, 800, 96)
#include "test_text_size.moc"
