/*
 * Checks the whole command line with a short-lived QCoreApplication, before any window exists.
 * --language is found first and the translations put in place, so that help and every message come
 * in that language. Then each argument is matched against two tables, ours and Qt's, and acted on
 * in order, stopping at the first error, at --help or at --version. Only when every argument is
 * valid and a display can be reached are read aloud, mistake explanations, text size and colours
 * started; the locale and the class folder are kept in function-local statics for the getters at
 * the end.
 */
#include "shell/commandline.h"

#include "shell/appinfo.h"
#include "shell/colours.h"
#include "shell/language.h"
#include "shell/explainmistakes.h"
#include "shell/readaloud.h"
#include "shell/textsize.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <span>

namespace k04d {

namespace {

// PassToQt options change nothing here except what the platform and display checks look at.
enum class Act { Help, Version, Language, ReadAloud, TextSize, Colours, Class, PassToQt };

// One option of the command line. A new option is one more line in a table
// below; what it does is read where the program needs it.
struct Option {
    const char *name;        // written -name or --name
    const char *shortName;   // a letter, or nullptr
    const char *valueName;   // what follows as the next argument, or nullptr
    const char *description; // nullptr keeps the option out of --help
    Act act;
};

// Listed in this order in --help; findOption tries these before Qt's.
const Option kProgramOptions[] = {
    {"help", "h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."), Act::Help},
    {"version", "v", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Show the program's name and version and exit."),
     Act::Version},
    // %1: the languages there are, "en, de, hu".
    {"language", nullptr, "LANGUAGE",
     QT_TRANSLATE_NOOP("CommandLine", "Show the program in LANGUAGE (%1) instead of the desktop's language."),
     Act::Language},
    {"read-aloud", nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Start with Read aloud on: confirmed Hungarian answers are spoken."),
     Act::ReadAloud},
    // %1: the sizes there are, "100, 125, 150, 175, 200".
    {"text-size", nullptr, "PERCENT",
     QT_TRANSLATE_NOOP("CommandLine", "Show every window at PERCENT of its size (%1), for this start."),
     Act::TextSize},
    // %1: the schemes, "light, dark, high-contrast".
    {"colours", nullptr, "COLOURS",
     QT_TRANSLATE_NOOP("CommandLine", "Show the program in COLOURS (%1) instead of the desktop's, for this start."),
     Act::Colours},
    {"class", nullptr, "FOLDER",
     QT_TRANSLATE_NOOP("CommandLine", "For a teacher: open the class view of the learners' files in FOLDER (the CSV "
                                      "files that Results saves, and history files) instead of the exercises."),
     Act::Class},
};

// Qt's own options, which QApplication reads after us: the useful ones are
// shown, the others pass through unannounced (a session manager adds -session).
const Option kQtOptions[] = {
    {"platform", nullptr, "NAME",
     QT_TRANSLATE_NOOP("CommandLine", "Window system to use: xcb (X11), wayland, or offscreen (no display)."),
     Act::PassToQt},
    {"display", nullptr, "DISPLAY", QT_TRANSLATE_NOOP("CommandLine", "X display to show the windows on (xcb)."),
     Act::PassToQt},
    {"style", nullptr, "STYLE", QT_TRANSLATE_NOOP("CommandLine", "Widget style to draw with: Fusion or Windows."),
     Act::PassToQt},
    {"platformpluginpath", nullptr, "PATH", nullptr, Act::PassToQt},
    {"platformtheme", nullptr, "NAME", nullptr, Act::PassToQt},
    {"plugin", nullptr, "NAME", nullptr, Act::PassToQt},
    {"qwindowgeometry", nullptr, "GEOMETRY", nullptr, Act::PassToQt},
    {"qwindowicon", nullptr, "ICON", nullptr, Act::PassToQt},
    {"qwindowtitle", nullptr, "TITLE", nullptr, Act::PassToQt},
    {"stylesheet", nullptr, "FILE", nullptr, Act::PassToQt},
    {"session", nullptr, "ID", nullptr, Act::PassToQt},
    {"name", nullptr, "NAME", nullptr, Act::PassToQt},
    {"reverse", nullptr, nullptr, nullptr, Act::PassToQt},
    {"nograb", nullptr, nullptr, nullptr, Act::PassToQt},
    {"dograb", nullptr, nullptr, nullptr, Act::PassToQt},
    {"sync", nullptr, nullptr, nullptr, Act::PassToQt},
    {"widgetcount", nullptr, nullptr, nullptr, Act::PassToQt},
};

// The messages, in one form: "<program>: <what is wrong>; <what to do>".
const char *const kTryHelp = QT_TRANSLATE_NOOP("CommandLine", "try '%1 --help'.");
// Each message is the first half of what fail prints; %1 and %2 are filled from the argument and
// the matching list.
const char *const kNoLanguage = QT_TRANSLATE_NOOP("CommandLine", "no language '%1' (there are: %2)");
const char *const kNoColours = QT_TRANSLATE_NOOP("CommandLine", "no colours '%1' (there are: %2)");
const char *const kNoTextSize = QT_TRANSLATE_NOOP("CommandLine", "no text size '%1' (there are: %2)");
const char *const kUnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'");
const char *const kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
const char *const kNeedsValue = QT_TRANSLATE_NOOP("CommandLine", "option '%1' needs a value");
const char *const kNoDisplay =
    QT_TRANSLATE_NOOP("CommandLine", "no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)");
const char *const kStartFromDesktop = QT_TRANSLATE_NOOP("CommandLine", "start it from a desktop session.");
const char *const kNoFolder = QT_TRANSLATE_NOOP("CommandLine", "no folder '%1'");
const char *const kNotAFolder = QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a folder");
const char *const kNameTheFolder = QT_TRANSLATE_NOOP("CommandLine", "give the folder that holds the learners' files.");

// Help lines are at most 79 columns; each description starts at column 24, after the option's
// spelling.
const int kLineWidth = 79;
const int kDescriptionColumn = 24;

// The texts marked in the tables above, in the language on screen.
QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QString languageList()
{
    return availableLanguages().join(QLatin1String(", "));
}

QString coloursList()
{
    QStringList schemes;
    for (ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark, ColourScheme::HighContrast})
        schemes.append(schemeName(scheme));
    return schemes.join(QLatin1String(", "));
}

QString textSizeList()
{
    QStringList sizes;
    for (int size : textSizes())
        sizes.append(QString::number(size));
    return sizes.join(QLatin1String(", "));
}

// Qt's options are single-dash words (-platform offscreen), ours double-dash.
QString spelled(const Option &option)
{
    // Example: {"help", "h", nullptr} gives "-h, --help", and {"platform", nullptr, "NAME"} gives
    // "-platform NAME".
    const QString dashes = option.act == Act::PassToQt ? QStringLiteral("-") : QStringLiteral("--");
    QString text = dashes + QString::fromLatin1(option.name);
    if (option.shortName)
        text = QStringLiteral("-%1, %2").arg(QString::fromLatin1(option.shortName), text);
    if (option.valueName)
        text += QLatin1Char(' ') + QString::fromLatin1(option.valueName);
    return text;
}

// Words filled into lines of at most kLineWidth columns; the first line goes
// on from the given column, the others are indented.
QString wrapped(const QString &text, int indent, int column)
{
    // lineEmpty keeps a word from moving to a new line when nothing precedes it, so a word longer
    // than the line still goes out whole. Example: at column 70 a 9-letter word needs 70 + 1 + 9 =
    // 80 > 79 columns, so a new line starts, indented to `indent`, and the word ends at indent +
    // 9.
    QString result;
    bool lineEmpty = true;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lineEmpty && column + 1 + word.size() > kLineWidth) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += static_cast<int>(word.size());
        lineEmpty = false;
    }
    // The result always ends in a newline, also for an empty text.
    return result + QLatin1Char('\n');
}

QString optionList(const QString &heading, std::span<const Option> options)
{
    QString text = QLatin1Char('\n') + heading + QLatin1Char('\n');
    for (const Option &option : options) {
        if (!option.description)
            continue;
        const QString names = QStringLiteral("  ") + spelled(option);
        // The spelling needs at least two spaces before the description; one of 23 or more
        // characters gets a line of its own, and the description starts on the next line at column
        // 24.
        if (names.size() + 2 > kDescriptionColumn)
            text += names + QLatin1Char('\n') + QString(kDescriptionColumn, QLatin1Char(' '));
        else
            text += names.leftJustified(kDescriptionColumn);
        QString description = translated(option.description);
        // Only these three descriptions carry %1; the lists are built now, so the help shows them
        // as the program has them.
        if (option.act == Act::Language)
            description = description.arg(languageList());
        if (option.act == Act::TextSize)
            description = description.arg(textSizeList());
        if (option.act == Act::Colours)
            description = description.arg(coloursList());
        text += wrapped(description, kDescriptionColumn, kDescriptionColumn);
    }
    return text;
}

// In the form help2man reads: a usage line, the description, then options.
QString helpText(const QString &program)
{
    const QString description = QCoreApplication::translate(
        "CommandLine", "Eight exercises of lesson 4 of a Hungarian course, for learners of Hungarian: "
                       "the suffixes -ba/-be and -ra/-re, the accusative of nouns, numerals and "
                       "adjectives, sentences about pictures and two gap texts.");
    return QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program) + QLatin1Char('\n')
           + wrapped(description, 0, 0)
           + optionList(QCoreApplication::translate("CommandLine", "Options:"), kProgramOptions)
           + optionList(QCoreApplication::translate("CommandLine", "Qt options:"), kQtOptions);
}

void printLine(FILE *stream, const QString &text)
{
    // qPrintable converts through the local 8-bit encoding, and its pointer is valid only until
    // the end of this statement.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

// Every error in one form: what is wrong, then where to look.
int fail(const QString &program, const QString &fault, const QString &advice)
{
    // Returns 1, the exit status that handleCommandLine passes back.
    printLine(stderr, QStringLiteral("%1: %2; %3").arg(program, fault, advice));
    return 1;
}

const Option *findOption(const QString &argument)
{
    // Example: "--colours=dark" matches colours by its prefix, while "--help=x" matches nothing
    // and is refused as unknown; "-language" is not ours either, since only short names take one
    // dash.
    for (const Option &option : kProgramOptions) {
        const QString name = QString::fromLatin1(option.name);
        // Our options with a value may also be written --name=value.
        if (option.valueName && argument.startsWith(QLatin1String("--") + name + QLatin1Char('=')))
            return &option;
        if (argument == QLatin1String("--") + name
            || (option.shortName && argument == QLatin1Char('-') + QString::fromLatin1(option.shortName)))
            return &option;
    }
    // Qt reads its options with one dash or two.
    for (const Option &option : kQtOptions) {
        const QString name = QString::fromLatin1(option.name);
        // Qt's options are found only without "=", so "-platform=xcb" is unknown here.
        if (argument == QLatin1Char('-') + name || argument == QLatin1String("--") + name)
            return &option;
    }
    return nullptr;
}

bool isSetTo(const char *variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// Qt aborts when its window system plugin finds no display; tell the learner why instead.
// A platform that needs none (offscreen, eglfs, vnc...) always starts.
bool displayAvailable(const QString &platform, bool displayOption)
{
    // An empty platform counts as a window system, since Qt then picks one itself; names are
    // matched by containing "xcb" or "wayland", so "wayland-egl" counts too.
    const bool windowSystem = platform.isEmpty() || platform.contains(QLatin1String("xcb"))
                              || platform.contains(QLatin1String("wayland"));
    if (!windowSystem)
        return true;
    // A -display option is taken as a display being there, without checking it.
    return displayOption || isSetTo("DISPLAY") || isSetTo("WAYLAND_DISPLAY") || isSetTo("WAYLAND_SOCKET");
}

// The value of --language, read before the other options so that --help and
// every error are already in that language; empty when not given.
QString languageArgument(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Nothing after "--" is read, as in the main loop, which refuses anything there.
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(QLatin1String("--language=")))
            return argument.section(QLatin1Char('='), 1);
        // A trailing "--language" with no value also yields empty; the main loop reports the
        // missing value.
        if (argument == QLatin1String("--language") && i + 1 < arguments.size())
            return arguments.at(i + 1);
    }
    return QString();
}

QLocale &chosenLocale()
{
    // A function-local static, so the value set in handleCommandLine is still there for
    // requestedLocale; it starts as the system locale.
    static QLocale locale = QLocale::system();
    return locale;
}

QString &chosenClassFolder()
{
    static QString folder;
    return folder;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    // Named before the QCoreApplication exists; that application lives only until this function
    // returns, so arguments, file path and translations can be read before any window.
    appinfo::nameApplication();
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The program's file name without its folder, e.g. "/usr/bin/x" gives "x", for the usage line
    // and messages.
    const QString program = QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1);

    const QString language = languageArgument(arguments);
    // An unknown language leaves the system locale, so the refusal below comes in the desktop's
    // language.
    if (language.isEmpty() || availableLanguages().contains(language))
        chosenLocale() = language.isEmpty() ? QLocale::system() : QLocale(language);
    useLanguage(chosenLocale());
    const QString tryHelp = translated(kTryHelp).arg(program);
    if (!language.isEmpty() && !availableLanguages().contains(language))
        return fail(program, translated(kNoLanguage).arg(language, languageList()), tryHelp);

    QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    bool displayGiven = false;
    bool readAloud = false;
    int textSize = 0;
    std::optional<ColourScheme> colours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A "--" followed by anything is refused, since the program takes no plain arguments; a
        // "--" at the end only ends the loop.
        if (argument == QLatin1String("--") && i + 1 < arguments.size())
            return fail(program, translated(kUnexpectedArgument).arg(arguments.at(i + 1)), tryHelp);
        if (argument == QLatin1String("--"))
            break;
        // A lone "-" or any word without a dash is a plain argument and refused.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return fail(program, translated(kUnexpectedArgument).arg(argument), tryHelp);
        const Option *option = findOption(argument);
        if (!option)
            return fail(program, translated(kUnknownOption).arg(argument), tryHelp);
        QString value;
        if (option->valueName && argument.contains(QLatin1Char('='))) {
            value = argument.section(QLatin1Char('='), 1);
        } else if (option->valueName) {
            if (++i == arguments.size())
                return fail(program, translated(kNeedsValue).arg(argument), tryHelp);
            value = arguments.at(i);
        }
        // Options act in the order given and the first failure returns, so for "--bogus --help"
        // the unknown option is reported and no help is printed; a repeated option keeps its last
        // value.
        switch (option->act) {
        case Act::Help:
            std::fputs(qPrintable(helpText(program)), stdout);
            return 0;
        case Act::Version:
            printLine(stdout, QStringLiteral("%1 %2").arg(QString::fromUtf8(appinfo::name),
                                                          QString::fromUtf8(appinfo::version)));
            return 0;
        case Act::Language:
            // Read and put in place before this loop; only "--language=" is left to refuse.
            if (value.isEmpty())
                return fail(program, translated(kNeedsValue).arg(QStringLiteral("--language")), tryHelp);
            break;
        case Act::ReadAloud:
            readAloud = true;
            break;
        case Act::TextSize: {
            bool number = false;
            // toInt fails for "150%" or "", and isTextSize refuses numbers not among textSizes(),
            // e.g. 110; textSize stays 0 when the option is absent.
            textSize = value.toInt(&number);
            if (!number || !isTextSize(textSize))
                return fail(program, translated(kNoTextSize).arg(value, textSizeList()), tryHelp);
            break;
        }
        case Act::Colours:
            colours = schemeNamed(value);
            if (!colours)
                return fail(program, translated(kNoColours).arg(value, coloursList()), tryHelp);
            break;
        case Act::Class: {
            // Said before any window, and without a display, like every other mistake on the command line.
            const QFileInfo folder(value);
            // Checked in this order: empty, missing, not a folder; the last two advise naming the
            // folder rather than trying --help.
            if (value.isEmpty())
                return fail(program, translated(kNeedsValue).arg(QStringLiteral("--class")), tryHelp);
            if (!folder.exists())
                return fail(program, translated(kNoFolder).arg(value), translated(kNameTheFolder));
            if (!folder.isDir())
                return fail(program, translated(kNotAFolder).arg(value), translated(kNameTheFolder));
            // Stored absolute, resolved against the folder the program was started in.
            chosenClassFolder() = folder.absoluteFilePath();
            break;
        }
        case Act::PassToQt:
            // A -platform option overrides QT_QPA_PLATFORM for the display check; the last one
            // given counts.
            if (qstrcmp(option->name, "platform") == 0)
                platformName = value;
            displayGiven = displayGiven || qstrcmp(option->name, "display") == 0;
            break;
        }
    }

    // Checked after every argument, so that mistakes on the command line are reported first;
    // nothing is started when it fails.
    if (!displayAvailable(platformName, displayGiven))
        return fail(program, translated(kNoDisplay), translated(kStartFromDesktop));
    // Reached only when no option stopped the program, so these settings start only from a command
    // line that was fully valid.
    startReadAloud(readAloud);
    startExplainMistakes();
    startTextSize(textSize);
    startColours(colours);
    return std::nullopt;
}

QLocale requestedLocale()
{
    return chosenLocale();
}

QString requestedClassFolder()
{
    return chosenClassFolder();
}

} // namespace k04d
