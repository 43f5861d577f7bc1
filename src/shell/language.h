#pragma once
#include <QLocale>
#include <QString>

namespace k04d {

// The language of the program's texts: the first of the learner's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG through QLocale::system()) that the
// program has a translation for, else English. Qt's own texts (context menus,
// standard buttons) follow in the same language.

// Installs the translation for `locale` (QLocale::system() by default) and
// Qt's own, replacing what an earlier call installed. Needs an application object.
void useLanguage(const QLocale &locale = QLocale::system());

// Installs a translation file by its path instead (tests: a pseudo-translation).
bool useTranslationFile(const QString &path);

// The language on screen: "de", "hu" or "en".
QString currentLanguage();

// The languages the program is translated into, English first.
QStringList availableLanguages();

} // namespace k04d
