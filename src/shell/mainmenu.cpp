/*
 * Builds the main menu window from a fixed design table, then turns each picture button into an
 * entry that opens one exercise, with three picture frames, a spoken name and a badge of mistakes
 * due today. The constructor lays out the controls, wires the picture buttons, the End button and
 * the Options and Help menus, then subscribes to the run log so the badges follow its changes.
 * showDueCounts counts only once the log has been read, and runs again on each show. load sets the
 * title and shared texts, and openExercise closes the menu only when the exercise window opens.
 */
#include "shell/mainmenu.h"

#include "access/lineeditaccessible.h"
#include "access/spokentext.h"
#include "forms/formbuilder.h"
#include "platform/anibutton.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/topmost.h"
#include "history/runlog.h"
#include "shell/aboutwindow.h"
#include "shell/coloursmenu.h"
#include "shell/common.h"
#include "shell/helpkey.h"
#include "shell/resultswindow.h"
#include "shell/textsizemenu.h"
#include "shell/windows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace k04d {

namespace {

// Fonts used by the design table: a face, a point size and bold or italic.
constexpr FontSpec kSans825B{"MS Sans Serif", 8.25, Bold};
constexpr FontSpec kTimes12B{"Times New Roman", 12, Bold};
constexpr FontSpec kTimes12I{"Times New Roman", 12, Italic};

// The window's own spec; its title is set later, by load.
constexpr FormSpec kAlap{"alap", "", 5985, 6915, 0x00C0C0C0, kWindowText, kSans825B};

// clang-format off
constexpr ControlSpec kDesign[] = {
    {"Panel3D1", Kind::Panel3D, QT_TRANSLATE_NOOP("MainMenu", "Choose an exercise and click the icon"), 360, 120, 5295, 750, {"Times New Roman", 14.25, Bold}},
    {"AniButton1", Kind::AniButton, "", 360, 1080, 1095, 510},
    {"AniButton3", Kind::AniButton, "", 360, 1680, 1095, 510},
    {"AniPushButton1", Kind::AniButton, "", 360, 2280, 1095, 510},
    {"AniPushButton2", Kind::AniButton, "", 360, 2880, 1095, 510},
    {"AniPushButton3", Kind::AniButton, "", 360, 3480, 1095, 510},
    {"AniButton2", Kind::AniButton, "", 360, 4080, 1095, 750},
    {"AniPushButton4", Kind::AniButton, "", 360, 4920, 1095, 510},
    {"AniButton4", Kind::AniButton, "", 360, 5520, 1095, 510},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Put in the correct suffixes."), 1680, 1080, 4095, 375, kTimes12B},
    {"Label10", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(Adverbs of place: Hova? -ba, -be)"), 1680, 1320, 4095, 375, kTimes12I},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Put in the correct suffixes."), 1680, 1680, 4095, 375, kTimes12B},
    {"Label9", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(Adverbs of place: Hova? -ra, -re)"), 1680, 1920, 4095, 375, kTimes12I},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Put in the correct suffixes."), 1680, 2280, 3495, 375, kTimes12B},
    {"Label11", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(The accusative  of nouns)"), 1680, 2520, 4095, 375, kTimes12I},
    {"Label6", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Put in the correct suffixes."), 1680, 2880, 3015, 375, kTimes12B},
    {"Label12", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(The accusative  of numerals)"), 1680, 3120, 4095, 375, kTimes12I},
    {"Label7", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Put in the correct suffixes."), 1680, 3480, 3255, 375, kTimes12B},
    {"Label13", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(The accusative  of adjectives)"), 1680, 3720, 4095, 375, kTimes12I},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Make sentences according to the pictures in written or/and oral form."), 1680, 4080, 4335, 615, kTimes12B},
    {"Label14", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(Adverbs of place: Hol? Hova?)"), 1680, 4560, 3735, 375, kTimes12I},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Fill in the gaps.     "), 1680, 4920, 4095, 375, kTimes12B},
    {"Label16", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(Accusative: adjectives and numerals)"), 1680, 5160, 4095, 375, kTimes12I},
    {"Label8", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "Fill in the gaps.     "), 1680, 5520, 4095, 375, kTimes12B},
    {"Label15", Kind::Label, QT_TRANSLATE_NOOP("MainMenu", "(Acc.: nouns, adjectives and numerals)"), 1680, 5760, 4095, 375, kTimes12I},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("MainMenu", "&End"), 2400, 6240, 1215, 495, {"MS Sans Serif", 12, Bold}, kWindowBackground},
};
// clang-format on

// Each picture button, the exercise it opens, the pictures it shows, the
// label beside it and what a screen reader calls it (from its two labels).
struct MenuButton {
    // Must match a control name in kDesign, since the built button is looked up in m_controls by
    // it.
    const char *name;
    Exercise exercise;
    // Stem of the picture files: "1a" gives :/resources/menu/1a_0.svg, 1a_1.svg and 1a_2.svg.
    const char *pictures;
    const char *label;
    // Untranslated source text marked with QT_TRANSLATE_NOOP; it is translated in the "MainMenu"
    // context each time it is used, so the current language applies.
    const char *accessibleName;
};
// clang-format off
constexpr MenuButton kButtons[] = {
    {"AniButton1", Exercise::E1a, "1a", "Label1", QT_TRANSLATE_NOOP("MainMenu", "Exercise 1a: put in the correct suffixes; adverbs of place, -ba, -be")},
    {"AniButton3", Exercise::E1b, "1b", "Label2", QT_TRANSLATE_NOOP("MainMenu", "Exercise 1b: put in the correct suffixes; adverbs of place, -ra, -re")},
    {"AniPushButton1", Exercise::E2a, "2a", "Label5", QT_TRANSLATE_NOOP("MainMenu", "Exercise 2a: put in the correct suffixes; the accusative of nouns")},
    {"AniPushButton2", Exercise::E2b, "2b", "Label6", QT_TRANSLATE_NOOP("MainMenu", "Exercise 2b: put in the correct suffixes; the accusative of numerals")},
    {"AniPushButton3", Exercise::E2c, "2c", "Label7", QT_TRANSLATE_NOOP("MainMenu", "Exercise 2c: put in the correct suffixes; the accusative of adjectives")},
    {"AniButton2", Exercise::E3, "3", "Label3", QT_TRANSLATE_NOOP("MainMenu", "Exercise 3: make sentences according to the pictures; adverbs of place")},
    {"AniPushButton4", Exercise::E4, "4", "Label4", QT_TRANSLATE_NOOP("MainMenu", "Exercise 4: fill in the gaps; accusative of adjectives and numerals")},
    {"AniButton4", Exercise::E5, "5", "Label8", QT_TRANSLATE_NOOP("MainMenu", "Exercise 5: fill in the gaps; accusative of nouns, adjectives and numerals")},
};
// clang-format on

} // namespace

// CustomizeWindowHint turns off the default title-bar buttons, so only the title, the system menu
// and the close button listed here remain.
MainMenu::MainMenu()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The window deletes itself when closed, so the close() in openExercise also destroys it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Done before the controls are built, as listWindowButton also requires.
    installScreenReaderInterfaces();
    auto *area = new QWidget;
    setCentralWidget(area);
    applyFormSpec(this, area, kAlap, "MainMenu");
    // The window takes the size of its laid-out contents and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(programIcon());
    buildControls(area, kDesign, m_controls, "MainMenu");

    for (const MenuButton &entry : kButtons) {
        AniButton *button = m_controls.aniButton(QString::fromLatin1(entry.name));
        QVector<Picture *> frames;
        // Three frames per button, numbered 0 to 2 in the file names.
        for (int frame = 0; frame < 3; ++frame)
            frames.append(picture(QStringLiteral(":/resources/menu/%1_%2.svg")
                                      .arg(QLatin1String(entry.pictures))
                                      .arg(frame)));
        button->setFrames(frames);
        // Its name already says what the label beside it says; a buddy would be read twice.
        button->setAccessibleName(QCoreApplication::translate("MainMenu", entry.accessibleName));
        // Copied so that the lambda captures the exercise by value.
        const Exercise exercise = entry.exercise;
        connect(button, &AniButton::clicked, this, [this, exercise] { openExercise(exercise); });
    }
    connect(m_controls.button(QStringLiteral("Command1")), &QPushButton::clicked, this, &endProgram);

    QMenu *options = menuBar()->addMenu(QCoreApplication::translate("MainMenu", "&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->addAction(QCoreApplication::translate("MainMenu", "Res&ults"), this, [this] { showResultsWindow(this); })
        ->setObjectName(QStringLiteral("mnuResults"));
    new TextSizeMenu(options, this, QCoreApplication::translate("MainMenu", "Text si&ze"));
    new ColoursMenu(options, this, QCoreApplication::translate("MainMenu", "&Colours"));
    QMenu *help = menuBar()->addMenu(QCoreApplication::translate("MainMenu", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *aboutItem = help->addAction(QCoreApplication::translate("MainMenu", "&About..."), this, &MainMenu::about);
    aboutItem->setObjectName(QStringLiteral("mnuabout"));
    QAction *howItem = help->addAction(QCoreApplication::translate("MainMenu", "&How to ..."), this, [this] {
        showMessage(this, howToText(), Common::Title + QCoreApplication::translate("MainMenu", "     How to ..."),
                    MessageIcon::Information);
    });
    howItem->setObjectName(QStringLiteral("mnuHow"));
    installHelpKey(this);
    adjustSize(); // the final size, which centring needs
    // Start-up does not wait for the history: the counts come once it is read.
    const RunLog &log = RunLog::instance();
    // A run added, the history cleared or the history read again each redraws the badges.
    connect(&log, &RunLog::added, this, &MainMenu::showDueCounts);
    connect(&log, &RunLog::cleared, this, &MainMenu::showDueCounts);
    connect(&log, &RunLog::reloaded, this, &MainMenu::showDueCounts);
    // Called now in case the log is already read; otherwise it returns at once, and the reloaded
    // signal brings the counts later.
    showDueCounts();
}

// Back in the menu on another day, other items are due.
void MainMenu::showEvent(QShowEvent *event)
{
    showDueCounts();
    QMainWindow::showEvent(event);
}

void MainMenu::showDueCounts()
{
    const RunLog &log = RunLog::instance();
    // Until the history is read there is nothing to count, and the badges stay as they are.
    if (!log.isRead())
        return;
    const QDate day = today();
    for (const MenuButton &entry : kButtons) {
        int due = 0;
        // Both variants are counted: 2 due without plus and 1 due with plus give a badge of 3.
        for (bool plus : {false, true})
            due += int(log.reviewSet(entry.exercise, plus).dueOn(day).size());
        AniButton *button = m_controls.aniButton(QString::fromLatin1(entry.name));
        // With nothing due, the badge is emptied and the plain name is used.
        button->setBadge(due > 0 ? QString::number(due) : QString());
        const QString name = QCoreApplication::translate("MainMenu", entry.accessibleName);
        // The name is rebuilt from the translated source each time, so earlier counts never pile
        // up, as in "... -be. Mistakes due: 3".
        button->setAccessibleName(due > 0 ? name + QStringLiteral(". ") + dueCountText(due) : name);
    }
}

QString MainMenu::dueCountText(int count)
{
    // The count fills %1 after translation, so each language places the number itself.
    return QCoreApplication::translate("MainMenu", "Mistakes due: %1").arg(count);
}

void MainMenu::load()
{
    Common::CenterForm(*this);
    showBackground();
    // Asks for the window to stay above others without moving or resizing it; the result is kept
    // in Common::OnTopResult.
    Common::OnTopResult = SetWindowPos(this, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // NewLine is set before InitMessages runs, and the title is set only after InitMessages.
    Common::NewLine = QStringLiteral("\r\n");
    Common::InitMessages();
    setWindowTitle(Common::Title);
    // The window is heard by its title, passed through spokenText.
    setAccessibleName(spokenText(Common::Title));
}

QString MainMenu::howToText()
{
    return QCoreApplication::translate("MainMenu", "Select the exercise you want to work with by clicking on its number. (All of "
                                                   "them correspond to those in the part D of  \"Lomberi!\".)");
}

void MainMenu::openExercise(Exercise exercise)
{
    // The menu closes, and is destroyed, only if the exercise window was shown; a failed open
    // leaves the menu in place.
    if (showExercise(exercise))
        close();
}

void MainMenu::about()
{
    setPointer(showAboutBox(), Pointer::Arrow);
}

} // namespace k04d
