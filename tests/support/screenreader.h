#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAccessibleEvent;
class QWidget;

namespace k04d::test {

// Switches Qt's accessibility on, as a screen reader does when it starts;
// without it Qt sends no accessibility events.
void startScreenReader();

// What a screen reader has of a window's named controls: each one's name and
// description, "objectName=name/description", sorted, one a line.
QString namesAndDescriptions(QWidget *window);

// Plays the part of Orca 43 with Qt 6.4, listening as Qt's accessibility
// update handler: it speaks a control when the focus arrives (its name and
// description) and a notification when it is shown. A changed name or
// description is not heard: the bridge sends the object instead of the text.
// A cell of a table is read with its whole row when the focus comes into a
// new row or a new table (the names of its cells, ", " between them), else by
// itself; a document by its name and the line at its caret. A focus on the
// control already focused is not read again.
class ScreenReaderListener
{
public:
    ScreenReaderListener();
    ~ScreenReaderListener();

    QStringList heard;
    QStringList notices; // what notifications said, also in `heard`
    QObject *locus() const { return m_locus; }
    // Everything heard so far as one text, " | " between, then forgotten.
    QString take();

private:
    static void handle(QAccessibleEvent *event);
    void receive(QAccessibleEvent *event);

    void (*m_previous)(QAccessibleEvent *) = nullptr;
    QPointer<QObject> m_locus;
    int m_locusChild = -1;
    int m_lastRow = -1;
};

} // namespace k04d::test
