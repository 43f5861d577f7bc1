// Text against its own background in every window and colour scheme, from the
// colours the built windows paint with: light as designed meets WCAG 2.1 AA
// (4.5:1, or 3:1 for large text) but for the pairs the designs give; dark asks
// 4.5:1 of every text, high contrast 7:1. In dark and high contrast every
// control's border, the gaps' frames and the focus stand out 3:1 from the ground.
#include "forms/reachablebutton.h"
#include "platform/anibutton.h"
#include "platform/panel3d.h"
#include "platform/sharedpalettestyle.h"
#include "shell/colours.h"
#include "support/contrast.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::ColourScheme)

namespace {

// Large text: 18 points, or 14 points bold.
bool isLarge(const QFont &font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= 18 || (font.bold() && points >= 14);
}

// The face a button is drawn with where it is on show: the style shades its
// palette colour from top to bottom, so the corner of the face that reads worst
// with the text counts. Its palette colour where it is not on show.
QColor buttonFace(QWidget *button)
{
    const QColor text = button->palette().color(QPalette::Active, QPalette::ButtonText);
    QColor worst = button->palette().color(QPalette::Active, QPalette::Button);
    if (!button->isVisibleTo(button->window()) || button->width() < 12 || button->height() < 12)
        return worst;
    const QImage face = button->grab().toImage();
    double lowest = 21;
    const int in = 4; // inside the frame and its rounded corners
    for (const QPoint at : {QPoint(in, in), QPoint(face.width() - 1 - in, in), QPoint(in, face.height() - 1 - in),
                            QPoint(face.width() - 1 - in, face.height() - 1 - in)}) {
        const QColor colour = face.pixelColor(at);
        if (contrast(colour, text) < lowest) {
            lowest = contrast(colour, text);
            worst = colour;
        }
    }
    return worst;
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
QList<Measure> measure(QWidget *window, ColourScheme scheme)
{
    QList<Measure> found;
    const auto add = [&found, scheme](const QWidget *w, QPalette::ColorRole text, const QColor &ground) {
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor colour = w->palette().color(group, text);
        const double needed = scheme == ColourScheme::HighContrast ? 7.0
                              : scheme == ColourScheme::Dark       ? 4.5
                              : isLarge(w->font())                 ? 3.0
                                                                   : 4.5;
        found.append({w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName(),
                      colour, ground, contrast(colour, ground), needed});
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label, QPalette::WindowText, groundBehind(label, group));
        else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            add(w, QPalette::Text, w->palette().color(group, QPalette::Base));
        else if (qobject_cast<QPushButton *>(w) && w->isEnabled())
            add(w, QPalette::ButtonText, buttonFace(w));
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

// Every window in every scheme; the gap texts also with gaps closed.
void addSchemeRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<ColourScheme>("scheme");
    const QList<QPair<ColourScheme, QString>> schemes{
        {ColourScheme::Light, "light"}, {ColourScheme::Dark, "dark"}, {ColourScheme::HighContrast, "high contrast"}};
    for (const auto &[scheme, name] : schemes) {
        for (const QString &window : everyWindow())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(window, name))) << window << QString() << scheme;
        QTest::newRow(qPrintable("k04d4, closed gap, " + name)) << "k04d4" << "closed" << scheme;
        QTest::newRow(qPrintable("k04d5, closed gaps, " + name)) << "k04d5" << "closed" << scheme;
    }
}

// The window as a learner gets to it in that scheme, the gaps closed if asked.
QWidget *openIn(const QString &window, const QString &state, ColourScheme scheme)
{
    setColoursChoice(scheme == ColourScheme::Light  ? ColoursChoice::Light
                     : scheme == ColourScheme::Dark ? ColoursChoice::Dark
                                                    : ColoursChoice::HighContrast);
    QWidget *top = openWindow(window);
    if (top && state == QLatin1String("closed")) {
        click(button(top, QStringLiteral("Command1")));
        closeGap(top, 0, window == QLatin1String("k04d4") ? QStringLiteral("at") : QStringLiteral("et"));
        if (window == QLatin1String("k04d5"))
            closeGap(top, 2, QStringLiteral("ban")); // a place-suffix gap: light orange
    }
    return top;
}

// The controls on show whose edge tells where they are: buttons, framed text
// boxes, the boxes a learner types into (gaps, closed or open), scrolling boxes,
// picture buttons and check boxes.
QList<QWidget *> framedControls(QWidget *window)
{
    QList<QWidget *> framed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->width() < 4 || w->height() < 4)
            continue;
        auto *box = qobject_cast<QLineEdit *>(w);
        if ((box && (box->hasFrame() || box->property(kFramedWhenStrong).toBool()))
            || (qobject_cast<QPushButton *>(w) && w->isEnabled()) || qobject_cast<AniButton *>(w)
            || qobject_cast<QCheckBox *>(w) || (qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QHeaderView *>(w)))
            framed << w;
    }
    return framed;
}

// How a control is drawn, as far as its edge goes: a check box by its box alone.
QImage drawnEdge(QWidget *control)
{
    const QImage drawn = control->grab().toImage();
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return drawn.copy(check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check));
    }
    return drawn;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }
    void cleanup() { setColoursChoice(ColoursChoice::Light); }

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

    void everyTextCanBeRead_data() { addSchemeRows(); }
    void everyTextCanBeRead()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(ColourScheme, scheme);
        QWidget *top = openIn(window, state, scheme);
        QVERIFY(top);
        const QList<Measure> measured = measure(top, scheme);
        QVERIFY(!measured.isEmpty() || window == QLatin1String("hatter")); // the background has no text
        QStringList failing;
        QStringList given;
        QStringList belowAA; // the designs' own light pairs under 4.5:1, large text among them
        double lowest = 21;
        for (const Measure &m : measured) {
            const QString key = top->objectName() + QLatin1Char('/') + m.control;
            const QString line = QStringLiteral("%1 %2 on %3: %4 (needs %5)")
                                     .arg(key, m.text.name(), m.ground.name())
                                     .arg(m.ratio, 0, 'f', 2)
                                     .arg(m.needed);
            lowest = std::min(lowest, m.ratio);
            if (m.ratio < 4.5)
                belowAA.append(line);
            if (m.ratio >= m.needed)
                continue;
            (scheme == ColourScheme::Light && kGivenPairs.contains(key) ? given : failing).append(line);
        }
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
        // The kept pairs are listed because they fail; one that passes leaves the list.
        int expectedGiven = 0;
        for (const QString &key : kGivenPairs)
            expectedGiven += scheme == ColourScheme::Light && key.startsWith(top->objectName() + QLatin1Char('/')) ? 1 : 0;
        QCOMPARE(given.size(), expectedGiven);
        qInfo("lowest text contrast %.2f", lowest);
        if (scheme == ColourScheme::Light && !belowAA.isEmpty())
            qInfo("under 4.5:1 as designed: %s", qPrintable(belowAA.join(QStringLiteral("; "))));
    }

    // Borders, gap frames and the focus, measured on the pixels drawn. The light
    // look is the designs' and the platform style's, measured and left as it is.
    void bordersAndFocusStandOut_data() { addSchemeRows(); }
    void bordersAndFocusStandOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(ColourScheme, scheme);
        QWidget *top = openIn(window, state, scheme);
        QVERIFY(top);
        QStringList failing;
        double lowestBorder = 21, lowestFocus = 21;
        for (QWidget *control : framedControls(top)) {
            const QColor ground = groundBehind(control->parentWidget(), QPalette::Active);
            const QColor border = ringColour(drawnEdge(control));
            const double ratio = contrast(border, ground);
            // A greyed button that the keyboard still reaches is inactive: its
            // border may be faint, but its focus must be seen.
            auto *reachable = qobject_cast<ReachableButton *>(control);
            const bool inactive = reachable && !reachable->isAvailable();
            if (!inactive)
                lowestBorder = std::min(lowestBorder, ratio);
            if (ratio < 3.0 && !inactive)
                failing << QStringLiteral("%1 border %2 on %3: %4").arg(control->objectName(), border.name(), ground.name())
                               .arg(ratio, 0, 'f', 2);
            if (!control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue;
            control->clearFocus();
            const QImage unfocused = drawnEdge(control);
            control->setFocus(Qt::TabFocusReason);
            const QColor focus = changedRingColour(unfocused, drawnEdge(control));
            const double focusRatio = focus.isValid() ? contrast(focus, ground) : 1.0;
            lowestFocus = std::min(lowestFocus, focusRatio);
            if (focusRatio < 3.0)
                failing << QStringLiteral("%1 focus %2 on %3: %4").arg(control->objectName(),
                                                                      focus.isValid() ? focus.name() : QStringLiteral("unseen"),
                                                                      ground.name()).arg(focusRatio, 0, 'f', 2);
        }
        qInfo("lowest border contrast %.2f, focus %.2f", lowestBorder, lowestFocus);
        if (scheme != ColourScheme::Light)
            QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
