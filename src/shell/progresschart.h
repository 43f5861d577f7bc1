#pragma once
#include "shell/progressfacts.h"

#include <QWidget>
#include <optional>

namespace k04d {

// The Results window's picture of one exercise's progress: the share right
// first time of each whole run over the days, and the missed items learnt and
// waiting. Drawn with the widget's own palette and font, so that it follows
// the text size and colours the learner chose; a screen reader hears it as a
// chart whose description is one sentence (progressSentence()).
class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // The exercise shown; nothing shows a sentence that asks for a run.
    void showExercise(std::optional<Exercise> exercise);
    // Reads the run log again (a run added, a history read, all forgotten).
    void refresh();
    const ProgressFacts &facts() const { return m_facts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintPlot(QPainter &painter, const QRect &area);
    void paintBoxes(QPainter &painter, const QRect &area);

    std::optional<Exercise> m_exercise;
    ProgressFacts m_facts;
};

} // namespace k04d
