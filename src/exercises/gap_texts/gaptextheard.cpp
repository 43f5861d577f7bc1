// What a screen reader hears of a gap text window: each gap by its number and
// the text in front of it, the sentence a gap stands in as the focus reaches
// it, and Ctrl+L's count of the closed gaps.
#include "exercises/gap_texts/gaptextwindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "exercises/gap_texts/gapreading.h"
#include "forms/controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace k04d {

// A screen reader hears each gap's number and the text in front of it, as a
// learner who sees the window reads it.
void GapTextWindow::nameBoxes()
{
    const int count = gapCount();
    for (int i = 0; i < count; ++i) {
        m_gaps[i]->setAccessibleName(QCoreApplication::translate("GapTextWindow", "Gap %1 of %2").arg(i + 1).arg(count));
        m_gaps[i]->setAccessibleDescription(QCoreApplication::translate("GapTextWindow", "After: %1")
                                                .arg(textInFront(m_content, i)));
        markHungarian(m_gaps[i]);
        if (const char *word = m_content.gaps[i].wordBox) {
            QWidget *box = controls().widget(QString::fromLatin1(word));
            markHungarian(box);
            box->setAccessibleName(QCoreApplication::translate("GapTextWindow", "Word before gap %1").arg(i + 1));
            box->setAccessibleDescription(
                QCoreApplication::translate("GapTextWindow", "Change its end where the answer needs it"));
        }
    }
    applyAccessibleTexts(controls(), m_content.accessibleTexts, frame().context);
}

QString GapTextWindow::spokenContext(int index, bool closed) const
{
    // The whole text as it stands, this gap marked, other gaps as typed (an
    // empty one by its number); a word and its ending stand together.
    const QChar self(0xE000);
    QString text;
    QString question; // the first piece of the gap's line
    int lineTop = -1;
    QString lineStart;
    for (const ControlSpec &line : m_content.design) {
        const QString name = QString::fromLatin1(line.name);
        auto *box = qobject_cast<QLineEdit *>(controls().widget(name));
        const int gapIndex = box ? static_cast<int>(m_gaps.indexOf(box)) : -1;
        // Pieces and word boxes as they stand now; the word may have been changed.
        const QString shown = spokenText(box ? box->text() : QString::fromUtf8(line.caption));
        if (line.top != lineTop) {
            lineTop = line.top;
            lineStart = shown;
        }
        if (gapIndex == index) {
            question = lineStart;
            text += self;
        } else if (gapIndex >= 0) {
            text += shown.isEmpty()
                        ? QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "gap %1").arg(gapIndex + 1)
                        : shown;
        } else if (!shown.isEmpty()) {
            text += QLatin1Char(' ') + shown;
        }
    }
    // The sentence the gap stands in: from the stop before it to the stop after it.
    static const QRegularExpression stop(QStringLiteral("[.?!]"));
    const qsizetype at = text.indexOf(self);
    const qsizetype start = text.left(at).lastIndexOf(stop) + 1;
    const qsizetype stopAfter = text.indexOf(stop, at);
    QString sentence = text.mid(start, stopAfter < 0 ? -1 : stopAfter + 1 - start);
    const QString typed = m_gaps.at(index)->text().trimmed();
    sentence.replace(self, closed && !typed.isEmpty()
                               ? typed
                               : QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "blank"));
    // The short answer after the slash begins after it.
    static const QRegularExpression leadingSlash(QStringLiteral("^[\\s/]+"));
    sentence.remove(leadingSlash);
    static const QRegularExpression spaceBeforeStop(QStringLiteral(" ([.,?!])"));
    sentence.replace(spaceBeforeStop, QStringLiteral("\\1"));
    sentence = sentence.simplified();
    if (m_content.questionLines && !question.isEmpty() && !sentence.startsWith(question))
        sentence = question + QLatin1Char(' ') + sentence;
    return sentence;
}

QString GapTextWindow::spokenReport() const
{
    QStringList closed;
    for (int i = 0; i < gapCount(); ++i)
        if (!isOpen(i))
            closed.append(QString::number(i + 1));
    QString report = QCoreApplication::translate("GapTextWindow", "%1 of %2 gaps closed.").arg(closed.size()).arg(gapCount());
    if (!closed.isEmpty())
        report += QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "Closed: %1.").arg(closed.join(QStringLiteral(", ")));
    return report;
}

bool GapTextWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        const bool byKey = static_cast<QFocusEvent *>(event)->reason() == Qt::ShortcutFocusReason;
        if (box && m_gaps.contains(box))
            m_leftForKey = byKey ? box : nullptr;
    }
    if (event->type() == QEvent::FocusIn) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && m_gaps.contains(box)) {
            bool ok = false;
            const int index = box->property("Tag").toString().toInt(&ok);
            if (ok && index >= 0 && index < gapCount()) {
                gapFocused(index);
                // Read with the gap as the focus arrives, so it is heard once.
                announcer()->describeOnce(box, m_closedNote, spokenContext(index));
                m_closedNote.clear();
            }
        }
    }
    return ExerciseWindow::eventFilter(watched, event);
}

} // namespace k04d
