/*
 * A single window serves as the start splash and as the About box. The constructor builds it from
 * the design table, loads the notepad and three emblem frames and wires two timers; load centres
 * it, makes it topmost and starts the timers. Timer2 moves the emblem to its next frame every 700
 * ms. Timer1 runs only on the first showing, while Common::AboutSeen is 0: after 800 ms it opens
 * the main menu and closes the splash. The OK button's visibility tells closeEvent which mode is
 * active, and the notepad, clicked or reached by Alt+M, shows the long About text.
 */
#include "shell/aboutwindow.h"

#include "access/spokentext.h"
#include "forms/accessibletext.h"
#include "forms/formbuilder.h"
#include "platform/imagebox.h"
#include "platform/messagebox.h"
#include "platform/messageguard.h"
#include "platform/pointer.h"
#include "platform/topmost.h"
#include "platform/windowsystem.h"
#include "shell/appinfo.h"
#include "shell/common.h"
#include "shell/helpkey.h"
#include "shell/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace k04d {

namespace {

constexpr FontSpec kSans12B{"MS Sans Serif", 12, Bold};
constexpr FontSpec kSans975B{"MS Sans Serif", 9.75, Bold};

// The window's own spec, which the constructor applies to the window through applyFormSpec; its
// title is translated in the AboutWindow context.
constexpr FormSpec kSobre{"sobre", QT_TRANSLATE_NOOP("AboutWindow", "  About Kvatoli!"), 5445, 3405, 0x00C0C0C0, kWindowText, kSans12B};

// clang-format off
constexpr ControlSpec kDesign[] = {
    {"SSPanel1", Kind::Panel3D, "", 120, 120, 5175, 3135, kSans12B, 0x00C0C0C0, kWindowText},
    {"SSPanel2", Kind::Panel3D, "K V A T O L I !", 1200, 480, 2655, 495, {"Times New Roman", 18, Bold}, 0x00C0C0C0, 0x00000000, None, "SSPanel1"},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("AboutWindow", "(Magyar mint idegen nyelv     Hungarian as a foreign language)"), 1080, 960, 3135, 615, {"Times New Roman", 12, Regular}, kDefault, 0x00000000, Centred, "SSPanel1"},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("AboutWindow", "On the basis of the book: Lomberi!  "), 360, 1680, 3975, 255, {"Times New Roman", 9, Italic}, kDefault, kDefault, None, "SSPanel1"},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("AboutWindow", "Programmed by the\nKvatoli team"), 360, 2040, 1455, 615, {"Times New Roman", 9, Regular}, kDefault, 0x00000000, None, "SSPanel1"},
    {"Image1", Kind::Image, "", 4560, 120, 495, 495, {}, kDefault, kDefault, None, "SSPanel1"},
    {"Label6", Kind::Label, QT_TRANSLATE_NOOP("AboutWindow", "For more information click here:"), 1920, 2760, 2775, 255, {"Times New Roman", 9.75, Italic}, kDefault, 0x00000000, None, "SSPanel1"},
    {"Image2", Kind::Image, "", 4680, 2640, 360, 360, {}, kDefault, kDefault, None, "SSPanel1"},
    {"Image3", Kind::Image, "", 240, 3000, 615, 495, {}, kDefault, kDefault, Hidden},
    {"Image4", Kind::Image, "", 960, 3000, 615, 495, {}, kDefault, kDefault, Hidden},
    {"Image5", Kind::Image, "", 1680, 3000, 615, 495, {}, kDefault, kDefault, Hidden},
    // Listed last so that it lies above the panel.
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("AboutWindow", "&OK"), 360, 2760, 855, 375, kSans975B, 0x00C0C0C0, kDefault, Hidden},
};
// clang-format on

// clang-format off
constexpr AccessibleText kAccessibleTexts[] = {
    {"SSPanel2", "KVATOLI!"},
    {"Image1", QT_TRANSLATE_NOOP("AboutWindow", "Emblem"), QT_TRANSLATE_NOOP("AboutWindow", "A shimmering mosaic between two lines of red lettering")},
    {"Image2", QT_TRANSLATE_NOOP("AboutWindow", "More about the program"), QT_TRANSLATE_NOOP("AboutWindow", "A notepad: shows the long About message"), "Label6"},
    {"Image3", nullptr, QT_TRANSLATE_NOOP("AboutWindow", "Emblem, frame 1")},
    {"Image4", nullptr, QT_TRANSLATE_NOOP("AboutWindow", "Emblem, frame 2")},
    {"Image5", nullptr, QT_TRANSLATE_NOOP("AboutWindow", "Emblem, frame 3")},
};
// clang-format on

// The notepad has no caption to carry an access key; this key clicks it.
const QKeySequence kNotepadKey(Qt::ALT | Qt::Key_M);

} // namespace

// With the customise hint and only the title hint set, the title bar has no close button; any
// other close request still goes through closeEvent.
AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The window is deleted once it closes; what outlasts it is Common::AboutSeen, which
    // closeEvent sets.
    setAttribute(Qt::WA_DeleteOnClose);
    applyFormSpec(this, this, kSobre, "AboutWindow");
    setWindowIcon(programIcon());
    buildControls(this, kDesign, m_controls, "AboutWindow");

    m_controls.image(QStringLiteral("Image2"))->setPicture(picture(QStringLiteral(":/resources/notepad.svg")));
    // Image3 to Image5 get emblem1 to emblem3. They stay hidden and serve only as the frames that
    // Image1 shows in turn.
    for (int frame = 0; frame < 3; ++frame)
        m_controls.image(QStringLiteral("Image%1").arg(3 + frame))
            ->setPicture(picture(QStringLiteral(":/resources/emblem%1.svg").arg(frame + 1)));

    // The timers are only set up here; load starts them, so nothing fires before the window is
    // placed.
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setParent(this);
    m_timer1.setInterval(800);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setParent(this);
    m_timer2.setInterval(700);
    connect(&m_timer1, &QTimer::timeout, this, &AboutWindow::openMainMenu);
    connect(&m_timer2, &QTimer::timeout, this, &AboutWindow::nextEmblemFrame);
    connect(m_controls.button(QStringLiteral("Command1")), &QPushButton::clicked, this, &QWidget::close);
    // Runs after buildControls because it looks the controls up by name.
    applyAccessibleTexts(m_controls, kAccessibleTexts, "AboutWindow");
    m_controls.image(QStringLiteral("Image2"))->setClickKey(kNotepadKey);
    installHelpKey(this);
    // The contact comes from appinfo; if it is blank, longAboutText puts a note in place of an
    // address.
    connect(m_controls.image(QStringLiteral("Image2")), &ImageBox::clicked, this, [this] {
        showMessage(this, longAboutText(QString::fromUtf8(appinfo::contact)),
                    QCoreApplication::translate("AboutWindow", "About Kvatoli!"), MessageIcon::Information);
    });
}

QString AboutWindow::heardText() const
{
    // Heard with the window's title: its labels, and the key of the notepad,
    // which its label ("click here") does not name.
    QStringList heard;
    // A label that does not end in . ! ? or ) gets a full stop, so a screen reader pauses between
    // labels; a label ending in a letter gains "." at its end.
    for (const char *label : {"Label5", "Label1", "Label4"}) {
        QString text = spokenText(m_controls.label(QString::fromLatin1(label))->text());
        if (!text.isEmpty() && !QStringLiteral(".!?)").contains(text.back()))
            text += QLatin1Char('.');
        heard.append(text);
    }
    heard.append(QCoreApplication::translate("AboutWindow", "Alt+M shows more about the program."));
    return heard.join(QLatin1Char(' '));
}

void AboutWindow::load()
{
    Common::CenterForm(*this);
    // Centred first, then made topmost; only the topmost switch changes, so the position set by
    // CenterForm stays. The result is kept in Common::OnTopResult.
    Common::OnTopResult = SetWindowPos(this, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Image1 must start on one of the three frames, because nextEmblemFrame only advances from a
    // picture it recognises.
    m_controls.image(QStringLiteral("Image1"))->setPicture(m_controls.image(QStringLiteral("Image3"))->picture());
    m_timer1.start();
    m_timer2.start();
    show();
    // The window manager maps and frames the window while the event loop starts.
    sendQueuedRequests();
    // AboutSeen stays 0 only until the window first closes, so only the first showing is the
    // splash.
    const bool splash = Common::AboutSeen == 0;
    // The hourglass, an animated shape of some 2 ms and 140 KB to read, comes once
    // the splash is on the screen.
    if (splash)
        setPointerOnceDrawn(this, Pointer::Hourglass);
    else
        setPointer(this, Pointer::Default);
    // This visibility is the window's mode: closeEvent reads it to decide whether a close may be
    // refused.
    m_controls.button(QStringLiteral("Command1"))->setVisible(!splash);
    // Without this, the About box would open the main menu and close itself after 800 ms.
    if (!splash)
        m_timer1.stop();
}

void AboutWindow::nextEmblemFrame()
{
    ImageBox *shown = m_controls.image(QStringLiteral("Image1"));
    const Picture *frames[] = {m_controls.image(QStringLiteral("Image3"))->picture(),
                               m_controls.image(QStringLiteral("Image4"))->picture(),
                               m_controls.image(QStringLiteral("Image5"))->picture()};
    for (int i = 0; i < 3; ++i) {
        // Pictures are compared by pointer, and the next frame is (i + 1) % 3: Image3, Image4,
        // Image5, then Image3 again, one step per tick.
        if (shown->picture() == frames[i]) {
            shown->setPicture(m_controls.image(QStringLiteral("Image%1").arg(3 + (i + 1) % 3))->picture());
            return;
        }
    }
}

void AboutWindow::openMainMenu()
{
    // Stopped first so the timer cannot fire again while the close waits for an open message box.
    m_timer1.stop();
    // A box open over the splash keeps it: the main menu follows once it is closed.
    whenNoMessageOpen(this, [this] {
        showMainMenu();
        // Set just before close(), which calls closeEvent, so this close of the splash is
        // accepted.
        m_closingByTimer = true;
        close();
    });
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // Without a close box, the splash ends only by its timer.
    const bool splash = !m_controls.button(QStringLiteral("Command1"))->isVisibleTo(this);
    // The button's state is read with isVisibleTo(this), as load set it; a close of the splash
    // that does not come from openMainMenu is ignored and the window stays open.
    if (splash && !m_closingByTimer) {
        event->ignore();
        return;
    }
    m_timer1.stop();
    m_timer2.stop();
    // Later showings see AboutSeen set and take the About-box path, with OK visible and Timer1
    // stopped.
    Common::AboutSeen = 1;
    event->accept();
}

QString AboutWindow::longAboutText(const QString &contact)
{
    // Two NewLines put an empty line between paragraphs.
    const QString &nl = Common::NewLine;
    // The same terms as LICENSE, README, the metainfo and the package's copyright file.
    const QString terms = QCoreApplication::translate(
        "AboutWindow",
        "This program was made by the Kvatoli 04 developers. It is free software: you may copy it, pass it on and "
        "change it under the terms of the GNU General Public License, version 3 or any later version "
        "(GPL-3.0-or-later); it comes with no warranty. The same holds for its pictures, which were drawn for it. "
        "The exercise texts are those of lesson 4 of the book Lomberi!, whose authors and publisher keep their "
        "rights in them: they may be copied and passed on with the program, unchanged and free of charge, for "
        "non-commercial teaching and learning.");
    // A copy built without an address says so rather than show one that nobody reads.
    const QString address =
        contact.trimmed().isEmpty()
            ? QCoreApplication::translate("AboutWindow", "This copy has no address: please write to the place where "
                                                         "you got the program.")
            : contact.trimmed();
    // Order: the first paragraph, an empty line, the terms indented five spaces to match the
    // translated paragraphs' own leading spaces, an empty line, the request to write, and then the
    // address on its own line after 49 spaces. A contact made only of blanks counts as having
    // none.
    return QCoreApplication::translate("AboutWindow",
                                       "     This program is the first (trial) version of a component of a complex "
                                       "multimedia software package which is being developed at the moment on the "
                                       "basis of its authors' book: Lomberi! (a textbook of Hungarian for foreigners, "
                                       "edited by its publisher).")
         + nl + nl + QString(5, QLatin1Char(' ')) + terms + nl + nl
         + QCoreApplication::translate("AboutWindow",
                                       "     If you have any remark or suggestion, or you just want to let us know you "
                                       "are using the program, please contact me:  ")
         + nl + QString(49, QLatin1Char(' ')) + address;
}

} // namespace k04d
