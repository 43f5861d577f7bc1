// Nothing a learner can see or click is cut by a window's edge: every shown
// control lies inside its window's area, in every window, the hint line shown;
// every caption fits its control. In English and in every translation, at
// every text size, on a screen of 1920×1080, where every window fits at 200 %.
#include "forms/drawndesign.h"
#include "history/runlog.h"
#include "platform/panel3d.h"
#include "shell/aboutwindow.h"
#include "shell/common.h"
#include "shell/language.h"
#include "shell/textsize.h"
#include "shell/windows.h"
#include "support/everywindow.h"
#include "support/offscreenscreen.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtMath>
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

QString withoutAccessKey(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// How a plain caption drawn wrapped in a label of that size is cut, or nothing:
// measured the way the label draws it, in its own room and alignment, so that a
// line of 16.5 px centred in 17 px fits. An italic letter that would lean out
// beyond the right edge sends its word to the next line, which may be cut too.
QString labelCut(const QString &text, const QFont &font, QSize room, Qt::Alignment alignment)
{
    const QFontMetrics metrics(font);
    const QRect place(QPoint(0, 0), room);
    const QRect drawn = metrics.boundingRect(place, int(alignment) | Qt::TextWordWrap, text);
    if (drawn.top() < place.top() || drawn.bottom() > place.bottom()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return QStringLiteral("needs %1 of %2 px high").arg(needed.height()).arg(room.height());
    }
    if (drawn.width() > room.width()) // a word longer than the line
        return QStringLiteral("needs %1 of %2 px wide").arg(drawn.width()).arg(room.width());
    return QString();
}

// The shown captions that need more room than their control gives: a button's
// caption on one line, a label's wrapped in its width, a panel's on one line.
QStringList overflowingCaptions(QWidget *window)
{
    QStringList overflowing;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || control->objectName().isEmpty())
            continue;
        const QRect room = control->contentsRect();
        QString caption;
        int needed = 0;
        if (auto *button = qobject_cast<QPushButton *>(control); button && !button->text().isEmpty()) {
            caption = button->text();
            needed = button->fontMetrics().horizontalAdvance(withoutAccessKey(caption)) + 4;
            if (needed > room.width())
                overflowing << QStringLiteral("%1 \"%2\" needs %3 of %4 px").arg(control->objectName(), caption)
                                   .arg(needed).arg(room.width());
        } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            const QString cut = labelCut(label->text(), label->font(), room.size(), label->alignment());
            if (!cut.isEmpty())
                overflowing << QStringLiteral("%1 \"%2\" %3").arg(control->objectName(), label->text(), cut);
        } else if (auto *panel = qobject_cast<Panel3D *>(control); panel && !panel->caption().isEmpty()) {
            needed = panel->fontMetrics().horizontalAdvance(panel->caption());
            if (needed > room.width())
                overflowing << QStringLiteral("%1 \"%2\" needs %3 of %4 px").arg(control->objectName(), panel->caption())
                                   .arg(needed).arg(room.width());
        }
    }
    return overflowing;
}

// The main menu's italic captions.
QFont italicCaptionFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    font.setItalic(true);
    return font;
}

QHash<QString, double> labelSizes(QWidget *window)
{
    QHash<QString, double> sizes;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            sizes.insert(label->objectName(), label->font().pointSizeF());
    return sizes;
}

// Rows of every language, window and text size.
void addLanguageRows(const QStringList &rows)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("size");
    for (const QString &language : availableLanguages())
        for (const QString &row : rows)
            for (int size : textSizes())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 %").arg(language, row).arg(size)))
                    << language << row << size;
}

// A window of a design is drawn at the size chosen, and lies on the screen with its frame.
QString offScreen(QWidget *window, int size)
{
    if (DrawnDesign::of(window) && shownScale(window) != size / 100.0)
        return QStringLiteral("%1 shown at %2").arg(window->objectName()).arg(shownScale(window));
    const QRect free = window->screen()->availableGeometry();
    if (window->objectName() != QLatin1String("hatter") && !free.contains(window->frameGeometry()))
        return QStringLiteral("%1 at %2,%3 %4×%5").arg(window->objectName()).arg(window->frameGeometry().x())
            .arg(window->frameGeometry().y()).arg(window->frameGeometry().width()).arg(window->frameGeometry().height());
    return QString();
}

} // namespace

class TestWindowEdges : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }
    void cleanup()
    {
        useLanguage(QLocale(QLocale::English));
        setTextSize(100);
    }

    void exerciseWindows_data()
    {
        addLanguageRows({"1a", "1b", "2a", "2b", "2c", "3", "4", "5"});
    }

    void exerciseWindows()
    {
        QFETCH(QString, language);
        QFETCH(QString, row);
        QFETCH(int, size);
        useLanguage(QLocale(language));
        setTextSize(size);
        const QStringList names{"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
        QWidget *window = openExercise(static_cast<Exercise>(names.indexOf(row)));
        QVERIFY(window);
        click(button(window, QStringLiteral("Command13"))); // Char shows the hint line
        QCOMPARE(cutControls(window), QStringList());
        QCOMPARE(offScreen(window, size), QString());
    }

    void mainMenuAndAbout_data() { addLanguageRows({"menu and About"}); }

    void mainMenuAndAbout()
    {
        QFETCH(QString, language);
        QFETCH(int, size);
        useLanguage(QLocale(language));
        setTextSize(size);
        QWidget *menu = openMainMenu();
        QCOMPARE(cutControls(menu), QStringList());
        QCOMPARE(offScreen(menu, size), QString());
        Common::AboutSeen = 1;
        QWidget *about = showAboutBox();
        QCOMPARE(cutControls(about), QStringList());
        QCOMPARE(offScreen(about, size), QString());
    }

    // The measure itself: an italic caption that wraps into a line its label
    // cannot show is found, also when only its last letter leans out; a word
    // longer than the label is found; a caption that fits is not.
    void labelCutFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("roomHeight"); // 0: a line and a little more, top-aligned; negative: that height, centred
        QTest::addColumn<QString>("found"); // how the caption is cut; empty: it fits
        const QFontMetricsF metrics(italicCaptionFont());
        const auto oneLine = [&metrics](const QString &text) {
            return qCeil(qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).right())) + 1;
        };
        const QString menuCaption = QStringLiteral("(Tárgyrag: főnevek, melléknevek, számnevek)");
        QTest::newRow("wraps into a second line") << menuCaption << qFloor(metrics.horizontalAdvance(menuCaption)) - 2 << 0 << "high";
        QTest::newRow("one line, just wide enough") << menuCaption << oneLine(menuCaption) << 0 << "";
        const QString leaning = QStringLiteral("(Tárgyrag: főnév, melléknév, számnév) f");
        QTest::newRow("italic f leans beyond the line") << leaning << qCeil(metrics.horizontalAdvance(leaning)) << 0 << "high";
        QTest::newRow("italic f inside the line") << leaning << oneLine(leaning) << 0 << "";
        QTest::newRow("a word longer than the label") << QStringLiteral("(Tárgyrag:)") << 40 << 0 << "wide";
        // A line whose height has a fraction, centred as labels are: the room of
        // its rounded-up height shows it whole, one pixel less cuts it.
        const QString word = QStringLiteral("Tárgyrag");
        QTest::newRow("centred line in its rounded-up height") << word << oneLine(word) << -qCeil(metrics.height()) << "";
        QTest::newRow("centred line a pixel too low") << word << oneLine(word) << -(qCeil(metrics.height()) - 1) << "high";
    }

    void labelCutFound()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, roomHeight);
        QFETCH(QString, found);
        const QFont font = italicCaptionFont();
        const QSize room(width, roomHeight == 0 ? QFontMetrics(font).height() + 4 : -roomHeight);
        const Qt::Alignment alignment = Qt::AlignLeft | (roomHeight < 0 ? Qt::AlignVCenter : Qt::AlignTop);
        const QString cut = labelCut(text, font, room, alignment);
        if (found.isEmpty())
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        else
            QVERIFY2(cut.contains(found), qPrintable(cut.isEmpty() ? QStringLiteral("not found") : cut));
    }

    void captionsFit_data() { addLanguageRows(everyWindow()); }

    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, row);
        QFETCH(int, size);
        setTextSize(size);
        const QHash<QString, double> englishSizes = labelSizes(openWindow(row));
        resetProgram();
        useLanguage(QLocale(language));
        QWidget *window = openWindow(row);
        QVERIFY(window);
        if (QPushButton *charButton = window->findChild<QPushButton *>(QStringLiteral("Command13")))
            click(charButton); // the hint line too
        QCOMPARE(offScreen(window, size), QString());
        const QStringList overflowing = overflowingCaptions(window);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
        // A label may shrink its font to fit, but stays easy to read.
        const QHash<QString, double> sizes = labelSizes(window);
        for (auto size = sizes.cbegin(); size != sizes.cend(); ++size)
            QVERIFY2(size.value() >= 0.85 * englishSizes.value(size.key()),
                     qPrintable(QStringLiteral("%1: %2 pt, in English %3 pt")
                                    .arg(size.key()).arg(size.value()).arg(englishSizes.value(size.key()))));
    }

    // Our own windows are set in the desktop's font, whatever it is: each of the
    // sans faces a Debian desktop most likely gives shows every caption whole.
    void ownWindowsInDesktopFonts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("full"); // runs of every exercise (a summary line each) and a notice
        for (const QString &language : availableLanguages())
            for (const char *family : {"DejaVu Sans", "Nimbus Sans", "Liberation Sans"})
                for (bool full : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(language, QLatin1String(family),
                                                                          full ? "full" : "empty")))
                        << language << QString::fromLatin1(family) << full;
    }

    void ownWindowsInDesktopFonts()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(bool, full);
        // Qt names a family found in two foundries "Nimbus Sans [urw]".
        const QString found = QFontInfo(QFont(family)).family().section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(found == family, qPrintable(QStringLiteral("%1 is not installed; the desktop font would be %2").arg(family, found)));
        const QFont desktopFont = QApplication::font();
        QApplication::setFont(QFont(family, desktopFont.pointSize()));
        useLanguage(QLocale(language));
        if (full) {
            for (const RunRecord &run : manyRuns(16))
                RunLog::instance().add(run);
            RunLog::instance().setNotice(QStringLiteral("Some of your earlier results could not be read; they were "
                                                        "kept aside in /home/learner/.local/state/kvatoli04/"
                                                        "history-damaged-2026-12-14T10:00:00.jsonl."));
        }
        QWidget *results = openWindow(QStringLiteral("results"));
        QVERIFY(results);
        // As it opens, and squeezed as small as the window lets a learner make it.
        QStringList overflowing = overflowingCaptions(results);
        results->resize(1, 1);
        QApplication::sendPostedEvents(); // the layout follows
        overflowing += overflowingCaptions(results);
        QApplication::setFont(desktopFont);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    }
};

K04D_TEST_MAIN_ON_SCREEN(TestWindowEdges, 1920, 1080, 96)
#include "test_window_edges.moc"
