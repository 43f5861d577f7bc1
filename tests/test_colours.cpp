// Colours: Options -> Colours in every window; a change recolours the open
// windows in place, a run going on in its colours' meaning; Light is the
// designs' own look to the pixel, also after a round through the others; the
// choice kept, --colours for one start; the first window in the right colours.
#include "forms/looks.h"
#include "platform/sharedpalettestyle.h"
#include "shell/colours.h"
#include "shell/common.h"
#include "store/keptplaces.h"
#include "support/everywindow.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyleHints>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::ColoursChoice)

namespace {

QAction *item(QWidget *window, const char *name)
{
    return control<QAction>(window, QString::fromLatin1(name));
}

QString kept(const char *key)
{
    return QSettings(store::settingsFile(), QSettings::IniFormat).value(QLatin1String(key)).toString();
}

QColor groundOf(QWidget *box)
{
    return box->palette().color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

void closeGap(QWidget *window, int index, const QString &ending)
{
    QLineEdit *gap = edit(window, QStringLiteral("Text14(%1)").arg(index));
    click(gap);
    type(gap, ending);
    pressEnter(gap);
    QVERIFY(!gap->isEnabled());
}

// The colours a window shows at its first paint.
class FirstPaint : public QObject
{
public:
    QColor ground;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !ground.isValid())
            ground = static_cast<QWidget *>(watched)->palette().color(QPalette::Window);
        return false;
    }
};

} // namespace

class TestColours : public QObject
{
    Q_OBJECT
private slots:
    // A caret that blinks would tell two drawings of one window apart.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { resetProgram(); }
    void cleanup() { setColoursChoice(ColoursChoice::Light); }

    void menuInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *row : {"alap", "k04d1a", "k04d2b", "k04d3", "k04d4", "k04d5"})
            QTest::newRow(row) << row;
    }
    void menuInEveryWindow()
    {
        QFETCH(QString, window);
        setColoursChoice(ColoursChoice::FollowDesktop);
        QWidget *top = openWindow(window);
        QAction *colours = item(top, "mnuColours");
        QVERIFY(control<QMenu>(top, QStringLiteral("mnuOptions"))->actions().contains(colours));
        QCOMPARE(colours->text(), QStringLiteral("&Colours"));
        QStringList items;
        for (QAction *choice : colours->menu()->actions())
            items << choice->text() + (choice->isChecked() ? "*" : "");
        QCOMPARE(items, QStringList({"&Follow the desktop*", "&Light", "&Dark", "&High contrast"}));
        item(top, "mnuColoursHighContrast")->trigger();
        QCOMPARE(colourScheme(), ColourScheme::HighContrast);
        QCOMPARE(kept("colours"), QStringLiteral("high-contrast"));
        QCOMPARE(top->palette().color(QPalette::Window), QColor(Qt::black));
        colours->menu()->aboutToShow();
        QVERIFY(item(top, "mnuColoursHighContrast")->isChecked() && !item(top, "mnuColoursDesktop")->isChecked());
    }

    // Light is the designs' look to the pixel, before and after the others.
    void lightIsAsDesigned_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &row : everyWindow())
            QTest::newRow(qPrintable(row)) << row;
    }
    void lightIsAsDesigned()
    {
        QFETCH(QString, window);
        QWidget *top = openWindow(window);
        const QImage designed = top->grab().toImage();
        QVERIFY(!strongFrames().border.isValid());
        for (ColoursChoice other : {ColoursChoice::Dark, ColoursChoice::HighContrast}) {
            setColoursChoice(other);
            QVERIFY(top->grab().toImage() != designed);
            setColoursChoice(ColoursChoice::Light);
            QVERIFY(top->grab().toImage() == designed);
        }
    }

    // Gaps keep their meaning through every scheme: closed ones stronger than
    // open ones, accusative and place-suffix gaps apart; a gap closed in one
    // scheme is closed in the others.
    void gapsKeepTheirMeaning()
    {
        const MessageLog messages;
        QWidget *w = openWindow(QStringLiteral("k04d5"));
        click(button(w, QStringLiteral("Command1")));
        closeGap(w, 0, QStringLiteral("et"));
        type(edit(w, QStringLiteral("Text14(1)")), QStringLiteral("e"));
        const auto grounds = [w] {
            QStringList colours;
            for (int gap : {0, 1, 2})
                colours << groundOf(edit(w, QStringLiteral("Text14(%1)").arg(gap))).name();
            return colours;
        };
        const QStringList light = grounds();
        QCOMPARE(light, QStringList({"#ffff00", "#ffffc0", "#eebb88"}));
        setColoursChoice(ColoursChoice::Dark);
        QCOMPARE(grounds(), QStringList({"#6e6100", "#3d3800", "#4a3318"}));
        QCOMPARE(edit(w, QStringLiteral("Text14(1)"))->text(), QStringLiteral("e"));
        setColoursChoice(ColoursChoice::HighContrast);
        closeGap(w, 2, QStringLiteral("ban"));
        QCOMPARE(grounds(), QStringList({"#3d3a00", "#000000", "#3d2600"}));
        QCOMPARE(edit(w, QStringLiteral("Text14(0)"))->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::yellow));
        setColoursChoice(ColoursChoice::Light);
        QCOMPARE(grounds(), QStringList({"#ffff00", "#ffffc0", "#ffc080"}));
    }

    void keptAndForOneStart()
    {
        {
            QSettings settings(store::settingsFile(), QSettings::IniFormat);
            settings.remove("colours");
            settings.remove("desktopColours");
        }
        startColours(std::nullopt); // nothing kept: the desktop's, which never told
        QCOMPARE(coloursChoice(), ColoursChoice::FollowDesktop);
        QCOMPARE(colourScheme(), ColourScheme::Light);
        QWidget *menu = openWindow(QStringLiteral("alap"));
        item(menu, "mnuColoursDark")->trigger();
        startColours(std::nullopt); // the next start
        QCOMPARE(coloursChoice(), ColoursChoice::Dark);
        startColours(ColourScheme::HighContrast); // --colours=high-contrast
        QCOMPARE(colourScheme(), ColourScheme::HighContrast);
        QCOMPARE(kept("colours"), QStringLiteral("dark"));
        // Following the desktop starts in what it last asked for.
        item(menu, "mnuColoursDesktop")->trigger();
        setDesktopScheme(ColourScheme::Dark);
        QCOMPARE(kept("desktopColours"), QStringLiteral("dark"));
        startColours(std::nullopt);
        QCOMPARE(colourScheme(), ColourScheme::Dark);
        QSettings(store::settingsFile(), QSettings::IniFormat).setValue("colours", "purple");
        startColours(std::nullopt);
        QCOMPARE(coloursChoice(), ColoursChoice::FollowDesktop);
    }

    // The splash comes in its colours with its first paint.
    void firstWindowInItsColours()
    {
        startColours(ColourScheme::Dark);
        applyColoursToApplication();
        FirstPaint painted;
        QApplication::instance()->installEventFilter(&painted);
        QWidget *splash = openWindow(QStringLiteral("splash"));
        QApplication::instance()->removeEventFilter(&painted);
        QVERIFY(splash);
        QCOMPARE(painted.ground, QColor(0x3a3a3a));
    }

    // A screen reader hears the same in every scheme.
    void heardAlike_data() { lightIsAsDesigned_data(); }
    void heardAlike()
    {
        QFETCH(QString, window);
        const QString light = namesAndDescriptions(openWindow(window));
        resetProgram();
        setColoursChoice(ColoursChoice::HighContrast);
        QCOMPARE(namesAndDescriptions(openWindow(window)), light);
    }

    // A greyed piece of text stays greyed but readable in every scheme.
    void piecesAndTypedTextDiffer_data()
    {
        QTest::addColumn<ColoursChoice>("choice");
        QTest::newRow("light") << ColoursChoice::Light;
        QTest::newRow("dark") << ColoursChoice::Dark;
    }
    void piecesAndTypedTextDiffer()
    {
        QFETCH(ColoursChoice, choice);
        setColoursChoice(choice);
        QWidget *w = openWindow(QStringLiteral("k04d4"));
        QLineEdit *piece = edit(w, QStringLiteral("Text1"));
        QLineEdit *gap = edit(w, QStringLiteral("Text14(0)"));
        QVERIFY(!piece->isEnabled() && gap->isEnabled());
        QVERIFY(piece->palette().color(QPalette::Disabled, QPalette::Text) != gap->palette().color(QPalette::Active, QPalette::Text));
    }
};

QTEST_MAIN(TestColours)
#include "test_colours.moc"
