#include "shell/shownday.h"

#include "shell/language.h"

#include <QCoreApplication>
#include <QLocale>

namespace k04d {

namespace {

// The names of months in the language on screen; the system's own locale where
// it speaks that language.
QLocale localeOnScreen()
{
    const QString language = currentLanguage();
    const QLocale system = QLocale::system();
    if (QLocale(language).language() == system.language())
        return system;
    return QLocale(language);
}

} // namespace

QString shownDay(const QDate &day, const QDate &today)
{
    // Formats as QLocale::toString() reads them; each language orders day and month its own way.
    const QString format = day.year() == today.year()
        ? QCoreApplication::translate("Dates", "d MMMM", "a day and its month, as QDate formats: 3 December")
        : QCoreApplication::translate("Dates", "d MMMM yyyy", "a day, month and year, as QDate formats: 3 December 2026");
    return localeOnScreen().toString(day, format);
}

} // namespace k04d
