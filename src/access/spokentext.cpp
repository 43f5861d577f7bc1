/*
 * Turns the text a control shows into what a screen reader should say, and marks or tests a
 * control's text as Hungarian; nothing is kept between calls.
 */
#include "access/spokentext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

namespace k04d {

QString spokenText(const QString &shown)
{
    QString text = shown;
    // "&&" stands for one ampersand; a single one marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

QString spokenEndings(const QString &hintLabel)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList endings = hintLabel.split(separators, Qt::SkipEmptyParts);
    // One ending is returned as is, and none gives an empty string; three give "-a, -e or -o".
    if (endings.size() < 2)
        return endings.value(0);
    return QCoreApplication::translate("ScreenReader", "%1 or %2")
        .arg(endings.mid(0, endings.size() - 1).join(QStringLiteral(", ")), endings.last());
}

void markHungarian(QWidget *control)
{
    control->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

bool isMarkedHungarian(const QWidget *control)
{
    // WA_SetLocale is set only by setLocale on the control itself, so a control that merely
    // inherits a Hungarian locale does not count.
    return control->testAttribute(Qt::WA_SetLocale) && control->locale().language() == QLocale::Hungarian;
}

} // namespace k04d
