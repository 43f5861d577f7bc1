#include "store/preferences.h"

#include "store/keptplaces.h"

#include <QSettings>

namespace k04d::store {

namespace {
const char kReadAloudKey[] = "readAloud";
} // namespace

bool keptReadAloud()
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return false;
    return QSettings(file, QSettings::IniFormat).value(QLatin1String(kReadAloudKey), false).toBool();
}

void keepReadAloud(bool on)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return; // no home: the choice lasts as long as the program
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(kReadAloudKey), on);
    settings.sync(); // written now: a program that is killed later keeps the choice
}

} // namespace k04d::store
