/*
 * Draws one exercise's progress from a ProgressFacts snapshot that refresh recomputes from the run
 * log: a title, a line plot of the right-first-time share of each whole run against its finishing
 * time, and a bar of learnt against waiting items. showExercise and refresh store new facts and
 * ask for a repaint; paintEvent only reads m_facts, so refresh must be called when the log
 * changes. The same facts give the accessible description. With no exercise, that description is
 * drawn as centred text. A factory installed once per process lets screen readers treat the widget
 * as a chart.
 */
#include "shell/progresschart.h"

#include "platform/clock.h"
#include "history/runlog.h"
#include "shell/shownday.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

// A screen reader names it a chart and reads its description.
QAccessibleInterface *chartInterface(const QString &key, QObject *object)
{
    // Matched by the qualified class name; any other key returns null, so other widgets keep Qt's
    // own interfaces.
    if (key == QLatin1String("k04d::ProgressChart") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

int lineHeight(const QWidget *widget)
{
    return widget->fontMetrics().height();
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent)
    : QWidget(parent)
{
    // The static initialiser runs once per process, so the factory is installed once however many
    // charts are made.
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("progress"));
    // Reached by Tab so keyboard users can hear its description; a click does not give it focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Progress")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Fills the description at once; with no exercise yet, it is the no-runs or the select-a-run
    // sentence.
    refresh();
}

void ProgressChart::showExercise(std::optional<Exercise> exercise)
{
    m_exercise = exercise;
    refresh();
}

void ProgressChart::refresh()
{
    const QDate day = today();
    if (m_exercise) {
        const RunLog &log = RunLog::instance();
        // Both review sets of the exercise, without and with plus, feed the counts.
        m_facts = progressOf(*m_exercise, log.runs(),
                             {&log.reviewSet(*m_exercise, false), &log.reviewSet(*m_exercise, true)}, day);
        setAccessibleDescription(progressSentence(m_facts, day));
    } else {
        m_facts = ProgressFacts();
        // The hint shown depends on whether any run exists at all.
        setAccessibleDescription(RunLog::instance().runs().isEmpty()
                                     ? translated(QT_TRANSLATE_NOOP("ResultsWindow", "No finished runs yet."))
                                     : translated(QT_TRANSLATE_NOOP("ResultsWindow", "Select a run to see the progress of its exercise.")));
    }
    update();
}

// A title, a plot of a few lines and the line of the boxes, in the font in use.
QSize ProgressChart::sizeHint() const
{
    const int line = lineHeight(this);
    // With a 16-pixel line this asks for 320 by 160.
    return {line * 20, line * 10};
}

QSize ProgressChart::minimumSizeHint() const
{
    const int line = lineHeight(this);
    // With a 16-pixel line this is at least 128 by 64.
    return {line * 8, line * 4};
}

void ProgressChart::changeEvent(QEvent *event)
{
    // The size hints are based on the font's line height, so layouts are told to ask again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        updateGeometry();
    // The description is rebuilt in the new language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    // Shrunk by one pixel so the right and bottom edges of the frame fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    const int line = lineHeight(this);
    // Margins of half a line at the sides and a quarter of a line at the top and bottom.
    const QRect area = rect().adjusted(line / 2, line / 4, -line / 2, -line / 4);
    painter.setPen(colours.color(QPalette::Text));
    if (!m_exercise) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, accessibleDescription());
        return;
    }
    // The boxes keep their line at the bottom; the plot gives up room first.
    const QRect boxes(area.left(), area.bottom() - 2 * line + 1, area.width(), 2 * line);
    paintBoxes(painter, boxes);
    const QRect plot(area.left(), area.top(), area.width(), boxes.top() - area.top());
    // With a 16-pixel line, an area 150 high gives the boxes 32 pixels and the plot 118, above the
    // 48 needed; at 70 high the plot would get 38 and is skipped.
    if (plot.height() >= 3 * line)
        paintPlot(painter, plot);
}

void ProgressChart::paintPlot(QPainter &painter, const QRect &area)
{
    const QPalette &colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QColor text = colours.color(QPalette::Text);
    painter.setPen(text);
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(progressTitle(m_facts.exercise), Qt::ElideRight, area.width()));
    // The left margin is as wide as "100%" plus half a line, to hold the scale labels.
    const int labelWidth = metrics.horizontalAdvance(percentText(100)) + line / 2;
    // Starts one and a half lines down, below the title, and is three lines shorter, leaving room
    // for the day labels below.
    const QRect plot(area.left() + labelWidth, area.top() + line + line / 2, area.width() - labelWidth - line / 2,
                     area.height() - 3 * line);
    // Too small for a scale, so nothing more is drawn.
    if (plot.width() < line || plot.height() < line / 2)
        return;
    // The scale: 0, 50 and 100 per cent.
    for (int percent : {0, 50, 100}) {
        // With a plot bottom of 200 and a height of 100, 50% lies at y 150.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(area.left(), y - line / 2, labelWidth - line / 4, line), Qt::AlignRight | Qt::AlignVCenter,
                         percentText(percent));
    }
    const QList<ProgressFacts::Point> &runs = m_facts.wholeRuns;
    if (runs.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                         translated(QT_TRANSLATE_NOOP("ResultsWindow", "No whole run yet.")));
        return;
    }
    // Across: the time of each run, from the first to the last.
    const qint64 first = runs.first().finished.toMSecsSinceEpoch();
    const qint64 span = runs.last().finished.toMSecsSinceEpoch() - first;
    QPolygonF points;
    for (const ProgressFacts::Point &run : runs) {
        // A single run, or runs that all finished at the same time, give a span of 0 and sit in
        // the middle.
        const double across = span > 0 ? double(run.finished.toMSecsSinceEpoch() - first) / double(span) : 0.5;
        points << QPointF(plot.left() + across * plot.width(), plot.bottom() - plot.height() * run.percent / 100.0);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is at least 2 pixels wide and grows with the font: a 32-pixel line gives 4.
    painter.setPen(QPen(colours.color(QPalette::Highlight), qMax(2, line / 8)));
    painter.drawPolyline(points);
    painter.setBrush(colours.color(QPalette::Highlight));
    const double radius = qMax(2.5, line / 5.0);
    for (const QPointF &point : points)
        painter.drawEllipse(point, radius, radius);
    // save and restore keep the antialiasing and the brush from reaching the day labels drawn
    // next.
    painter.restore();
    // Below: the days of the first and the last run.
    const QDate day = today();
    const QRect days(plot.left(), plot.bottom() + line / 4, plot.width(), line);
    painter.setPen(text);
    painter.drawText(days, Qt::AlignLeft | Qt::AlignVCenter, shownDay(localDay(runs.first().finished), day));
    // With one run only the left label is drawn, so the same day is not shown twice.
    if (runs.size() > 1)
        painter.drawText(days, Qt::AlignRight | Qt::AlignVCenter, shownDay(localDay(runs.last().finished), day));
}

// A bar of the missed items: learnt filled, waiting hatched, so that the two
// differ without colour; the counts in words beside it.
void ProgressChart::paintBoxes(QPainter &painter, const QRect &area)
{
    const QPalette &colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QString counts = boxesText(m_facts.learnt, m_facts.waiting());
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(counts, Qt::ElideRight, area.width()));
    const int total = m_facts.learnt + m_facts.waiting();
    // With nothing learnt or waiting, only the counts line is drawn, which also avoids dividing by
    // zero.
    if (total == 0)
        return;
    const QRect bar(area.left(), area.top() + line + line / 4, area.width(), line / 2);
    // Integer share: a width of 300 with 3 learnt of 4 fills 225 pixels and hatches 75.
    const int learntWidth = bar.width() * m_facts.learnt / total;
    painter.setPen(colours.color(QPalette::Text));
    painter.setBrush(colours.color(QPalette::Highlight));
    // Each part is drawn only when it has width, so a bar that is all learnt or all waiting has no
    // empty sliver.
    if (learntWidth > 0)
        painter.drawRect(QRect(bar.left(), bar.top(), learntWidth, bar.height()));
    painter.setBrush(QBrush(colours.color(QPalette::Text), Qt::BDiagPattern));
    if (learntWidth < bar.width())
        painter.drawRect(QRect(bar.left() + learntWidth, bar.top(), bar.width() - learntWidth, bar.height()));
}

} // namespace k04d
