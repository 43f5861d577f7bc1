#include "shell/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace k04d {

namespace {

// Where lrelease's files are built into the program (cmake/translations.cmake).
const QString kFolder = QStringLiteral(":/i18n");
const QString kBaseName = QStringLiteral("kvatoli04");
const QString kEnglish = QStringLiteral("en");

struct Installed {
    QTranslator program;
    QTranslator qt;
    QString language = QStringLiteral("en");
    int generation = 0; // a deferred load of Qt's texts for an older choice does nothing
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

void removeAll()
{
    Installed &now = installed();
    QCoreApplication::removeTranslator(&now.program);
    QCoreApplication::removeTranslator(&now.qt);
    now.language = kEnglish;
    ++now.generation;
}

// Qt's own texts (standard buttons, context menus) are first needed once a window
// is up; loaded from the event loop, they stay off the path to the splash (the
// German file alone takes about a millisecond).
void loadQtTextsSoon(const QString &language)
{
    const int generation = installed().generation;
    QTimer::singleShot(0, QCoreApplication::instance(), [language, generation] {
        Installed &now = installed();
        if (now.generation != generation)
            return;
        if (now.qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&now.qt);
    });
}

} // namespace

void useLanguage(const QLocale &locale)
{
    removeAll();
    Installed &now = installed();
    // The first of the locale's languages that has a file; the English file is
    // empty, so English asked for before another language keeps the code's texts.
    if (!now.program.load(locale, kBaseName, QStringLiteral("_"), kFolder))
        return;
    const QString language = QLocale(now.program.language()).name().section(QLatin1Char('_'), 0, 0);
    if (language == kEnglish || language.isEmpty())
        return;
    QCoreApplication::installTranslator(&now.program);
    now.language = language;
    loadQtTextsSoon(language);
}

bool useTranslationFile(const QString &path)
{
    removeAll();
    Installed &now = installed();
    if (!now.program.load(path))
        return false;
    QCoreApplication::installTranslator(&now.program);
    now.language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
    return true;
}

QString currentLanguage()
{
    return installed().language;
}

QStringList availableLanguages()
{
    QStringList languages{kEnglish};
    for (const QString &file : QDir(kFolder).entryList({kBaseName + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name)) {
        const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        if (language != kEnglish)
            languages.append(language);
    }
    return languages;
}

} // namespace k04d
