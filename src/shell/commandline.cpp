#include "shell/commandline.h"

#include "shell/appinfo.h"
#include "shell/language.h"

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

// The value of --language (or -language), read before the parser so that
// --help is already in that language; empty when not given.
QString languageArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(QLatin1String("--")))
            argument.remove(0, 1);
        if (argument.startsWith(QLatin1String("-language=")))
            return argument.section(QLatin1Char('='), 1);
        if (argument == QLatin1String("-language") && i + 1 < arguments.size())
            return arguments.at(i + 1);
    }
    return QString();
}

QLocale &chosenLocale()
{
    static QLocale locale = QLocale::system();
    return locale;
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

    const QString program = QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1);
    const QString language = languageArgument(QCoreApplication::arguments());
    if (!language.isEmpty() && !availableLanguages().contains(language)) {
        printLine(stderr, QCoreApplication::translate("CommandLine", "%1: no language '%2'; choose one of: %3.")
                              .arg(program, language, availableLanguages().join(QLatin1String(", "))));
        return 1;
    }
    chosenLocale() = language.isEmpty() ? QLocale::system() : QLocale(language);
    useLanguage(chosenLocale());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Exercises in Hungarian for learners of the language: suffixes, the accusative, "
                       "sentences from pictures and gap texts."));
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine", "Shows the program in <language> (%1) instead of the desktop's.")
            .arg(availableLanguages().join(QLatin1String(", "))),
        QCoreApplication::translate("CommandLine", "language")));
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
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(stderr, QCoreApplication::translate("CommandLine", "%1: %2 Try --help.").arg(program, parser.errorText()));
        return 1;
    }
    // Prints and exits for --help, --help-all and --version.
    parser.process(app);

    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr, QCoreApplication::translate("CommandLine", "%1: unexpected argument '%2'; try --help.")
                              .arg(program, parser.positionalArguments().constFirst()));
        return 1;
    }

    QString platformName = parser.value(QStringLiteral("platform"));
    if (platformName.isEmpty())
        platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!displayAvailable(platformName, parser.isSet(QStringLiteral("display")))) {
        printLine(stderr, QCoreApplication::translate("CommandLine",
                                                      "%1: no graphical display found (DISPLAY and WAYLAND_DISPLAY "
                                                      "are not set); start it from a desktop session.")
                              .arg(program));
        return 1;
    }
    return std::nullopt;
}

QLocale requestedLocale()
{
    return chosenLocale();
}

} // namespace k04d
