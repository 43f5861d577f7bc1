#include "support/othercopy.h"

#include "store/historyfile.h"
#include "support/historyfixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace k04d::test {

uid_t nobodyUser()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

gid_t nobodyGroup()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_gid : 65534;
}

std::unique_ptr<QProcess> startOtherCopy(const QStringList &arguments, const OtherCopyOptions &options)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!options.killAt.isEmpty())
        environment.insert(QStringLiteral("K04D_STORE_KILL_AT"), QString::fromLatin1(options.killAt));
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->setReadChannel(QProcess::StandardOutput);
    child->setInputChannelMode(QProcess::ManagedInputChannel);
    if (options.asNobody) {
        const uid_t user = nobodyUser();
        const gid_t group = nobodyGroup();
        // Between fork and exec: groups first, while the process may still change them.
        child->setChildProcessModifier([user, group] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(126);
        });
    }
    child->start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    return child;
}

QByteArray nextLine(QProcess &copy, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!copy.canReadLine()) {
        if (copy.state() == QProcess::NotRunning || !copy.waitForReadyRead(int(deadline.remainingTime())))
            return copy.canReadLine() ? copy.readLine().chopped(1) : QByteArray();
    }
    return copy.readLine().chopped(1);
}

// The other copy: `mode` is append (N runs marked with the tag), clear, load (says the markers
// read, one line, then the notice) or append-when-told (loads, says "loaded",
// appends one run marked with the tag once a line comes in, then says "written"
// or "not written" and the notice). K04D_STORE_KILL_AT may kill it midway.
int otherCopyMain(const QStringList &arguments)
{
    const QString mode = arguments.value(0);
    store::HistoryFile history(arguments.value(1));
    const store::HistoryFile::Result loaded = history.load();
    const auto say = [](const QString &text) {
        std::fputs(text.toLocal8Bit().append('\n').constData(), stdout);
        std::fflush(stdout);
    };
    if (mode == QLatin1String("clear"))
        return history.clear().written ? 0 : 1;
    if (mode == QLatin1String("load")) {
        say(markers(loaded.runs).join(QLatin1Char('|')));
        say(loaded.notice);
        return 0;
    }
    if (mode == QLatin1String("append-when-told")) {
        say(QStringLiteral("loaded"));
        char told[16];
        if (!std::fgets(told, sizeof told, stdin))
            return 1;
        const store::HistoryFile::Result appended = history.append({makeRun(arguments.value(2), 3)});
        say(appended.written ? QStringLiteral("written") : QStringLiteral("not written"));
        say(appended.notice);
        return 0;
    }
    const int count = arguments.value(2).toInt();
    for (int i = 0; i < count; ++i)
        if (!history.append({makeRun(QStringLiteral("%1-%2").arg(arguments.value(3)).arg(i), i)}).written)
            return 1;
    return 0;
}

} // namespace k04d::test
