#include "store/keptplaces.h"

#include <QDir>

namespace k04d::store {

namespace {

const char kFolderName[] = "kvatoli04";

// The base folder: the variable when it holds an absolute path (a relative one is
// ignored, as the rules say), else HOME joined with the default; empty without either.
QString baseFolder(const char *variable, const char *underHome)
{
    const QString given = qEnvironmentVariable(variable);
    if (!given.isEmpty() && QDir::isAbsolutePath(given))
        return QDir::cleanPath(given);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(underHome));
}

} // namespace

QString historyFolder()
{
    const QString base = baseFolder("XDG_STATE_HOME", ".local/state");
    return base.isEmpty() ? base : base + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString settingsFile()
{
    const QString base = baseFolder("XDG_CONFIG_HOME", ".config");
    return base.isEmpty() ? base
                          : base + QLatin1Char('/') + QLatin1String(kFolderName) + QLatin1Char('/')
                                + QLatin1String(kFolderName) + QLatin1String(".conf");
}

} // namespace k04d::store
