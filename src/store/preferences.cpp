#include "store/preferences.h"

#include "store/keptplaces.h"

#include <QSettings>

namespace k04d::store {

namespace {
const char kReadAloudKey[] = "readAloud";
const char kExplainMistakesKey[] = "explainMistakes";

bool kept(const char *key, bool byDefault)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return byDefault;
    return QSettings(file, QSettings::IniFormat).value(QLatin1String(key), byDefault).toBool();
}

void keep(const char *key, bool on)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return; // no home: the choice lasts as long as the program
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(key), on);
    settings.sync(); // written now: a program that is killed later keeps the choice
}
} // namespace

bool keptReadAloud()
{
    return kept(kReadAloudKey, false);
}

void keepReadAloud(bool on)
{
    keep(kReadAloudKey, on);
}

bool keptExplainMistakes()
{
    return kept(kExplainMistakesKey, true);
}

void keepExplainMistakes(bool on)
{
    keep(kExplainMistakesKey, on);
}

} // namespace k04d::store
