#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace k04d::test {

// Every window of the program by a row name: "splash", "about", "alap",
// "hatter", the eight exercise windows "k04d1a" to "k04d5", "help", "results"
// and "class" (the class view, over sampleClassFolder()).
QStringList everyWindow();

// Opens that window as a learner gets to it, makes it active and returns it.
// Call resetProgram() first.
QWidget *openWindow(const QString &row);

// Makes a window the active one; false when the platform did not.
bool activate(QWidget *window);

} // namespace k04d::test
