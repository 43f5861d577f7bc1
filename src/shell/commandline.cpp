#include "shell/commandline.h"

#include "shell/appinfo.h"
#include "shell/readaloud.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace k04d {

namespace {

// Qt's own GUI options, which QApplication reads after us; declared so that the
// parser lets them through, and hidden from --help.
const char *const qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "display", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                          "style", "stylesheet", "session", "name"};
const char *const qtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

bool isSetTo(const char *variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// Qt aborts when its window system plugin finds no display; tell the learner why instead.
// A platform that needs none (offscreen, eglfs, vnc...) always starts.
bool displayAvailable(const QString &platform, bool displayOption)
{
    const bool windowSystem = platform.isEmpty() || platform.contains(QLatin1String("xcb"))
                              || platform.contains(QLatin1String("wayland"));
    if (!windowSystem)
        return true;
    return displayOption || isSetTo("DISPLAY") || isSetTo("WAYLAND_DISPLAY") || isSetTo("WAYLAND_SOCKET");
}

void printLine(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    appinfo::nameApplication();
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Exercises in Hungarian for learners of the language: suffixes, the accusative, "
                       "sentences from pictures and gap texts."));
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption readAloud(QStringLiteral("read-aloud"),
        QCoreApplication::translate("CommandLine", "Start with Read aloud on: confirmed Hungarian answers are spoken."));
    parser.addOption(readAloud);
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const QString program = QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1);
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(stderr, QStringLiteral("%1: %2 Try --help.").arg(program, parser.errorText()));
        return 1;
    }
    // Prints and exits for --help, --help-all and --version.
    parser.process(app);

    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr, QStringLiteral("%1: unexpected argument '%2'; try --help.")
                              .arg(program, parser.positionalArguments().constFirst()));
        return 1;
    }

    QString platformName = parser.value(QStringLiteral("platform"));
    if (platformName.isEmpty())
        platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!displayAvailable(platformName, parser.isSet(QStringLiteral("display")))) {
        printLine(stderr, QStringLiteral("%1: no graphical display found (DISPLAY and WAYLAND_DISPLAY are "
                                         "not set); start it from a desktop session.")
                              .arg(program));
        return 1;
    }
    setReadAloudOn(parser.isSet(readAloud));
    return std::nullopt;
}

} // namespace k04d
