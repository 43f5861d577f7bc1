// Text against its own background, from the palettes of the built windows as
// they paint: WCAG 2.1 AA asks 4.5:1, or 3:1 for large text.
#include "platform/panel3d.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace k04d;
using namespace k04d::test;

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Large text: 18 points, or 14 points bold.
bool isLarge(const QFont &font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= 18 || (font.bold() && points >= 14);
}

// A transparent control shows the ground of the nearest one that paints its own.
QColor groundBehind(const QWidget *widget, QPalette::ColorGroup group)
{
    const QWidget *painter = widget;
    while (!painter->autoFillBackground() && !painter->isWindow())
        painter = painter->parentWidget();
    return painter->palette().color(group, painter->backgroundRole());
}

struct Measure {
    QString control;
    QColor text;
    QColor ground;
    double ratio;
    double needed;
};

// Every control with text, in the colour group it paints with. Disabled
// buttons are left out: WCAG asks nothing of inactive controls.
QList<Measure> measure(QWidget *window)
{
    QList<Measure> found;
    const auto add = [&found](const QWidget *w, QPalette::ColorRole text, const QColor &ground) {
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor colour = w->palette().color(group, text);
        found.append({w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName(),
                      colour, ground, contrast(colour, ground), isLarge(w->font()) ? 3.0 : 4.5});
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label, QPalette::WindowText, groundBehind(label, group));
        else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            add(w, QPalette::Text, w->palette().color(group, QPalette::Base));
        else if (qobject_cast<QPushButton *>(w) && w->isEnabled())
            add(w, QPalette::ButtonText, w->palette().color(group, QPalette::Button));
        else if (auto *panel = qobject_cast<Panel3D *>(w); panel && !panel->caption().isEmpty())
            add(panel, QPalette::WindowText, panel->palette().color(group, QPalette::Window));
        else if (qobject_cast<QMenuBar *>(w))
            add(w, QPalette::ButtonText, w->palette().color(group, QPalette::Window));
    }
    return found;
}

// Colour pairs the window designs give as they are, kept although they fail:
// the grey key line on white, and white on the brown of the -ba/-be and
// -ra/-re boxes.
const QStringList kGivenPairs{
    QStringLiteral("k04d1a/Label6"), QStringLiteral("k04d1b/Label6"), QStringLiteral("k04d2a/Label6"),
    QStringLiteral("k04d2b/Label6"), QStringLiteral("k04d2c/Label6"), QStringLiteral("k04d3/Label6"),
    QStringLiteral("k04d4/Label3"),  QStringLiteral("k04d5/Label3"),  QStringLiteral("k04d1a/Label1"),
    QStringLiteral("k04d1a/Text2"),  QStringLiteral("k04d1b/Label1"), QStringLiteral("k04d1b/Text2"),
};

// Closes a gap with its right ending, as the learner does.
void closeGap(QWidget *window, int index, const QString &ending)
{
    QLineEdit *gap = edit(window, QStringLiteral("Text14(%1)").arg(index));
    click(gap);
    type(gap, ending);
    pressEnter(gap);
    QVERIFY(!gap->isEnabled());
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    void ratioAsWcagComputesIt_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("old grey on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 3.95;
        QTest::newRow("old grey on yellow") << QColor(0x80, 0x80, 0x80) << QColor(Qt::yellow) << 3.68;
    }
    void ratioAsWcagComputesIt()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrast(text, ground) - ratio) < 0.01, qPrintable(QString::number(contrast(text, ground))));
        QCOMPARE(contrast(text, ground), contrast(ground, text));
    }

    void everyTextCanBeRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");
        for (const QString &window : everyWindow())
            QTest::newRow(qPrintable(window)) << window << QString();
        QTest::newRow("k04d4, closed gap") << "k04d4" << "closed";
        QTest::newRow("k04d5, closed gaps") << "k04d5" << "closed";
    }
    void everyTextCanBeRead()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QWidget *top = openWindow(window);
        QVERIFY(top);
        if (state == QLatin1String("closed")) {
            click(button(top, QStringLiteral("Command1")));
            closeGap(top, 0, window == QLatin1String("k04d4") ? QStringLiteral("at") : QStringLiteral("et"));
            if (window == QLatin1String("k04d5"))
                closeGap(top, 2, QStringLiteral("ban")); // a place-suffix gap: light orange
        }
        const QList<Measure> measured = measure(top);
        QVERIFY(!measured.isEmpty() || window == QLatin1String("hatter")); // the background has no text
        QStringList failing;
        QStringList given;
        for (const Measure &m : measured) {
            const QString key = top->objectName() + QLatin1Char('/') + m.control;
            const QString line = QStringLiteral("%1 %2 on %3: %4 (needs %5)")
                                     .arg(key, m.text.name(), m.ground.name())
                                     .arg(m.ratio, 0, 'f', 2)
                                     .arg(m.needed);
            if (m.ratio >= m.needed)
                continue;
            (kGivenPairs.contains(key) ? given : failing).append(line);
        }
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
        // The kept pairs are listed because they fail; one that passes leaves the list.
        int expectedGiven = 0;
        for (const QString &key : kGivenPairs)
            expectedGiven += key.startsWith(top->objectName() + QLatin1Char('/')) ? 1 : 0;
        QCOMPARE(given.size(), expectedGiven);
        if (!given.isEmpty())
            qInfo("kept as designed: %s", qPrintable(given.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
