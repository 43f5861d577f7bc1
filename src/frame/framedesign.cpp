/*
 * Builds the frame's design lines and their screen-reader texts from one FrameLayout.
 * frameDesignTop, frameDesignHeading and frameDesignBottom turn a layout's roles and places into
 * ControlSpec lists. The go-to buttons come from a fixed table, where index i stands for the
 * exercise whose value is i. Once the controls exist, describeFrameControls and
 * describeGoToButtons look the widgets up by the same names to set what a screen reader says. The
 * hint line's caption is mostly punctuation, so its accessible name is rebuilt in words from the
 * letter table and the shared key table, translated at each call.
 */
#include "frame/framedesign.h"

#include "shell/keynames.h"
#include "shell/translatekey.h"

#include <QCoreApplication>
#include <QWidget>

namespace k04d {

namespace {

// The keys of the common key table, as the Char button shows them.
constexpr const char *kHintLineText =
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )";

// The same keys in words, letter by letter in the line's order: a screen reader
// passes over most punctuation, and its English voice says "a" for "á". Each
// letter is said as the language on screen needs it; the key's name comes from
// the table the handbook names its keys from.
struct SpokenLetter {
    // The letter looked up in kTranslateKeyTable to find the key that gives it.
    char16_t letter;
    // Only marked for translation here; spokenHintLine translates it when it runs, so the text
    // follows the language on screen.
    const char *spoken;
};
// Nine letters, in the same order as kHintLineText, so the spoken line and the shown line agree.
constexpr SpokenLetter kSpokenLetters[] = {
    {u'á', QT_TRANSLATE_NOOP("ExerciseWindow", "á, long a")},
    {u'é', QT_TRANSLATE_NOOP("ExerciseWindow", "é, long e")},
    {u'í', QT_TRANSLATE_NOOP("ExerciseWindow", "í, long i")},
    {u'ó', QT_TRANSLATE_NOOP("ExerciseWindow", "ó, long o")},
    {u'ö', QT_TRANSLATE_NOOP("ExerciseWindow", "ö, o umlaut")},
    {u'ő', QT_TRANSLATE_NOOP("ExerciseWindow", "ő, long o umlaut")},
    {u'ú', QT_TRANSLATE_NOOP("ExerciseWindow", "ú, long u")},
    {u'ü', QT_TRANSLATE_NOOP("ExerciseWindow", "ü, u umlaut")},
    {u'ű', QT_TRANSLATE_NOOP("ExerciseWindow", "ű, long u umlaut")},
};

// Scans kTranslateKeyTable and returns the key of the first mapping that gives `letter`, or 0 when
// none does.
char16_t keyGiving(char16_t letter)
{
    for (const KeyMapping &mapping : kTranslateKeyTable)
        if (mapping.letter == letter)
            return mapping.key;
    return 0;
}

// Shared by every window's frame: buttons through button(), the go-to block, and the labels
// (Label4 and the heading).
constexpr FontSpec kButtonFont{"MS Sans Serif", 9.75, Bold};
constexpr FontSpec kGoToFont{"MS Sans Serif", 13.5, Bold};
constexpr FontSpec kLabelFont{"Arial", 12, Bold};

// One go-to button's caption and fixed position, the same in every window.
struct GoToButton {
    const char *caption;
    int left, top;
};
// Index i is exercise i, in menu order, the order FrameLayout::goTo uses too; the & marks the
// access key, so "2&a" is reached with Alt+A.
constexpr GoToButton kGoToButtons[] = {
    {"&1a", 6840, 0},   {"1&b", 7440, 0},   {"2&a", 8040, 0},   {"&2b", 8640, 0},
    {"2&c", 6840, 480}, {"&3", 7440, 480},  {"&4", 8040, 480},  {"&5", 8640, 480},
};

// A frame button's design line: the shared button font and default text colour, with the caller's
// place, background and flags (None unless given).
ControlSpec button(const char *name, const char *caption, const Place &at, Colour back, unsigned flags = None)
{
    return {name, Kind::Button, caption, at.left, at.top, at.width, at.height, kButtonFont, back, kDefault, flags};
}

} // namespace

QString spokenHintLine()
{
    QStringList keys;
    // Each entry reads as the translated letter text, a colon, then the key's name, e.g. "ü, u
    // umlaut: " followed by keyName of the key that gives ü.
    for (const SpokenLetter &entry : kSpokenLetters)
        keys.append(QStringLiteral("%1: %2").arg(QCoreApplication::translate("ExerciseWindow", entry.spoken),
                                                 keyName(keyGiving(entry.letter))));
    return QCoreApplication::translate("ExerciseWindow", "Keys for the Hungarian letters: %1.")
        .arg(keys.join(QStringLiteral("; ")));
}

void describeGoToButtons(const Controls &controls, const FrameLayout &l, bool running)
{
    // Eight go-to buttons, the same count as kGoToButtons and FrameLayout::goTo.
    for (int i = 0; i < 8; ++i) {
        // The spoken label drops the access-key mark: "1&b" becomes "1b".
        const QString label = QString::fromLatin1(kGoToButtons[i].caption).remove(QLatin1Char('&'));
        QString description;
        // The window's own button, disabled by frameDesignTop, says so whatever `running` is.
        if (i == static_cast<int>(l.exercise))
            description = QCoreApplication::translate("ExerciseWindow", "This exercise");
        else if (running)
            description = QCoreApplication::translate("ExerciseWindow", "Opens exercise %1 and leaves the run in progress unfinished").arg(label);
        else
            description = QCoreApplication::translate("ExerciseWindow", "Opens exercise %1").arg(label);
        // Looked up by the layout's goTo column, since each window names these buttons
        // differently.
        controls.widget(QString::fromLatin1(l.goTo[i]))->setAccessibleDescription(description);
    }
}

void describeFrameControls(const Controls &controls, const FrameLayout &l)
{
    // Skips roles the layout leaves null, such as plus in windows 3, 4 and 5.
    const auto describe = [&controls](const char *name, const QString &description) {
        if (name)
            controls.widget(QString::fromLatin1(name))->setAccessibleDescription(description);
    };
    // Built without the run warning; a later call with `running` true adds it.
    describeGoToButtons(controls, l, false);
    // A name, not a description: the caption itself is the punctuation line, so the words replace
    // it.
    controls.widget(QString::fromLatin1(l.hintLine))->setAccessibleName(spokenHintLine());
    // Command1, Command2, Command3 and Command13 have these names in every window; solution and
    // plus come from the layout.
    describe("Command1", QCoreApplication::translate("ExerciseWindow", "Starts the exercise"));
    describe("Command2", QCoreApplication::translate("ExerciseWindow", "Checks the answer"));
    describe("Command3", QCoreApplication::translate("ExerciseWindow", "Back to the main menu"));
    describe(l.solution, QCoreApplication::translate("ExerciseWindow", "Shows the solution"));
    describe("Command13", QCoreApplication::translate("ExerciseWindow", "Shows or hides the keys for the Hungarian letters"));
    describe(l.plus, QCoreApplication::translate("ExerciseWindow", "Switches to the extended variant over the whole word list; then press Start"));
}

std::vector<ControlSpec> frameDesignTop(const FrameLayout &l)
{
    std::vector<ControlSpec> design{
        button("Command1", QT_TRANSLATE_NOOP("ExerciseWindow", "&Start"), l.start, kWindowBackground),
        button(l.solution, QT_TRANSLATE_NOOP("ExerciseWindow", "Sol&ution"), l.solutionPlace, l.solutionBack, Disabled),
        button("Command3", QT_TRANSLATE_NOOP("ExerciseWindow", "Clos&e"), l.close, kWindowBackground),
        {"Label4", Kind::Label, QT_TRANSLATE_NOOP("ExerciseWindow", "Go to exercise:"), l.goToLabel.left, l.goToLabel.top, l.goToLabel.width,
         l.goToLabel.height, kLabelFont, kDefault, l.goToLabelFore, l.goToLabelFlags},
    };
    for (int i = 0; i < 8; ++i) {
        const GoToButton &b = kGoToButtons[i];
        // The window's own go-to button is disabled, so a window never opens itself.
        const bool own = i == static_cast<int>(l.exercise);
        // Every go-to button is 615 by 495; only index 7, exercise 5's button, takes the layout's
        // goTo5Back.
        design.push_back({l.goTo[i], Kind::Button, b.caption, b.left, b.top, 615, 495, kGoToFont,
                          i == 7 ? l.goTo5Back : kWindowBackground, kDefault, own ? Disabled : None});
    }
    return design;
}

std::vector<ControlSpec> frameDesignHeading(const FrameLayout &l)
{
    // The heading keeps the system's text colour even where the window's own is another (5).
    return {{"Label2", Kind::Label, l.heading, l.headingPlace.left, l.headingPlace.top, l.headingPlace.width,
             l.headingPlace.height, kLabelFont, kDefault, kWindowText, l.headingFlags}};
}

std::vector<ControlSpec> frameDesignBottom(const FrameLayout &l)
{
    // Next starts disabled, as Solution does in the top row.
    std::vector<ControlSpec> design{
        button("Command2", QT_TRANSLATE_NOOP("ExerciseWindow", "&Next"), l.next, l.nextBack, Disabled),
        button("Command13", QT_TRANSLATE_NOOP("ExerciseWindow", "&Char"), l.charButton, kDefault),
    };
    // Assist and Plus are built only where the layout names them; Assist starts hidden.
    if (l.assist)
        design.push_back(button(l.assist, QT_TRANSLATE_NOOP("ExerciseWindow", "&Assist"), l.assistPlace, kDefault, Hidden));
    if (l.plus)
        design.push_back(button(l.plus, QT_TRANSLATE_NOOP("ExerciseWindow", "&Plus"), l.plusPlace, kDefault));
    // Same place and colours in every window, only the control name differs; it starts hidden
    // until Char shows it.
    design.push_back({l.hintLine, Kind::Label, kHintLineText, 120, 5400, 8895, 375,
                      {"MS Serif", 13.5, Bold}, 0x00FFFFFF, 0x00808080, Border | Centred | Hidden});
    return design;
}

} // namespace k04d
