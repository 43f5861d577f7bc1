/*
 * Reads and writes each of the learner's kept choices under its own key in an INI file through
 * QSettings, opening the file afresh for every read and every write. Each getter gives its default
 * when the key is missing or there is no home, and each setter syncs at once.
 */
#include "store/preferences.h"

#include "store/keptplaces.h"

#include <QSettings>

namespace k04d::store {

namespace {
const char kReadAloudKey[] = "readAloud";
const char kExplainMistakesKey[] = "explainMistakes";
const char kTextSizeKey[] = "textSize";
const char kColoursKey[] = "colours";
const char kDesktopColoursKey[] = "desktopColours";

// Written now: a program that is killed later keeps the choice. Without a home
// the choice lasts as long as the program.
void keep(const char *key, const QVariant &value)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    // Setting one key leaves the file's other keys as they were; sync() writes the file before the
    // function returns.
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

QVariant kept(const char *key, const QVariant &otherwise)
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return otherwise;
    // `otherwise` is what comes back when the key is absent from the file.
    return QSettings(file, QSettings::IniFormat).value(QLatin1String(key), otherwise);
}
} // namespace

bool keptReadAloud()
{
    return kept(kReadAloudKey, false).toBool();
}

void keepReadAloud(bool on)
{
    keep(kReadAloudKey, on);
}

bool keptExplainMistakes()
{
    return kept(kExplainMistakesKey, true).toBool();
}

void keepExplainMistakes(bool on)
{
    keep(kExplainMistakesKey, on);
}

int keptTextSize()
{
    bool number = false;
    // A kept value that is not a number, such as "big", gives 100 rather than the 0 that toInt
    // returns.
    const int percent = kept(kTextSizeKey, 100).toInt(&number);
    return number ? percent : 100;
}

void keepTextSize(int percent)
{
    keep(kTextSizeKey, percent);
}

QString keptColours()
{
    return kept(kColoursKey, QString()).toString();
}

void keepColours(const QString &colours)
{
    keep(kColoursKey, colours);
}

QString keptDesktopColours()
{
    return kept(kDesktopColoursKey, QString()).toString();
}

void keepDesktopColours(const QString &colours)
{
    keep(kDesktopColoursKey, colours);
}

} // namespace k04d::store
