#pragma once
#include <QString>

class QWidget;

namespace k04d {

// A text as a screen reader should say it: without the blanks that pad it on
// screen, and without an access key's ampersand.
QString spokenText(const QString &shown);

// The endings a hint label shows ("   -ba       -be"), as a list to be heard:
// "-ba or -be".
QString spokenEndings(const QString &hintLabel);

// Marks a control's text as Hungarian for screen readers; the program's own
// texts stay English.
void markHungarian(QWidget *control);
bool isMarkedHungarian(const QWidget *control);

} // namespace k04d
