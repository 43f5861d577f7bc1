// From the splash to the main menu, the About box, How to, and the end.
#include "platform/frameextents.h"
#include "platform/imagebox.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/topmost.h"
#include "shell/aboutwindow.h"
#include "shell/appinfo.h"
#include "shell/common.h"
#include "shell/startprogram.h"
#include "shell/windows.h"
#include "support/program.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace k04d;
using namespace k04d::test;

class TestStartup : public QObject
{
    Q_OBJECT

    static void triggerMenu(QWidget *window, const char *item)
    {
        // Looks the action up by object name and triggers it directly, so its handler has run
        // before the next line of the test.
        control<QAction>(window, QString::fromLatin1(item))->trigger();
    }

private slots:
    // Each test starts from resetProgram; several tests then set Common::AboutSeen themselves
    // before opening windows.
    void init() { resetProgram(); }

    // startProgram shows only "sobre", which has no close box and has Timer1 (800 ms) and Timer2
    // (700 ms) running. The test then waits for "alap" and "hatter" and checks the order in which
    // the two timers fired.
    void splashShowsThenOpensTheMainMenu()
    {
        startProgram();
        QWidget *sobre = visibleWindow(QStringLiteral("sobre"));
        QVERIFY(sobre);
        // At this point the splash must be the only visible window; the main menu must not exist
        // yet.
        QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("sobre")});
        QCOMPARE(sobre->windowTitle(), QStringLiteral("  About Kvatoli!"));
        QVERIFY(isTopmost(sobre));
        QCOMPARE(Common::OnTopResult, 1);
        // The hourglass comes once the splash has been drawn.
        QTRY_COMPARE(pointerOf(sobre), Pointer::Hourglass);
        // On the splash the OK button Command1 is hidden; it shows when About is opened from the
        // menu, as aboutFromTheMainMenuStaysUntilOk checks.
        QVERIFY(!button(sobre, QStringLiteral("Command1"))->isVisible());
        QVERIFY(sobre->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!sobre->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        auto *timer1 = control<QTimer>(sobre, QStringLiteral("Timer1"));
        auto *timer2 = control<QTimer>(sobre, QStringLiteral("Timer2"));
        // Timer2 at 700 ms comes before Timer1 at 800 ms, and the events list compared at the end
        // relies on that order.
        QCOMPARE(timer1->interval(), 800);
        QCOMPARE(timer2->interval(), 700);
        QVERIFY(timer1->isActive());

        // No close box: the splash cannot be closed by the learner.
        sobre->close();
        // close() is refused, so the splash is still visible afterwards.
        QVERIFY(visibleWindow(QStringLiteral("sobre")));

        // The emblem changes once, at 700 ms, before the menu comes at 800 ms.
        auto *emblem = control<ImageBox>(sobre, QStringLiteral("Image1"));
        Picture *frame1 = control<ImageBox>(sobre, QStringLiteral("Image3"))->picture();
        Picture *frame2 = control<ImageBox>(sobre, QStringLiteral("Image4"))->picture();
        // Before either timer has fired, Image1 shows the same Picture object as Image3.
        QCOMPARE(emblem->picture(), frame1);
        QStringList events;
        // Events are recorded in the order the timers fire. The Timer1 lambda also records whether
        // Image1 already holds Image4's picture, which is true only if Timer2's change came first.
        connect(timer2, &QTimer::timeout, this, [&] { events << QStringLiteral("emblem"); });
        connect(timer1, &QTimer::timeout, this, [&, emblem] {
            events << (emblem->picture() == frame2 ? QStringLiteral("menu after frame 2") : QStringLiteral("menu"));
        });
        // The 10 s timeout leaves room for a slow start before the menu appears.
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("alap")), 10000);
        QTRY_VERIFY(!visibleWindow(QStringLiteral("sobre")));
        // Trace: at 700 ms Timer2 shows frame 2 and "emblem" is logged; at 800 ms Timer1 sees
        // frame 2 and "menu after frame 2" is logged. Exactly two entries means each timer fired
        // once before the splash went away.
        QCOMPARE(events, (QStringList{QStringLiteral("emblem"), QStringLiteral("menu after frame 2")}));
        // Going through the splash sets AboutSeen to 1; the other tests set this flag to 1 by hand
        // before opening windows.
        QCOMPARE(Common::AboutSeen, 1);
        QWidget *menu = visibleWindow(QStringLiteral("alap"));
        QCOMPARE(menu->windowTitle(), QStringLiteral("  Kvatoli!  ---  4. lecke"));
        QVERIFY(isTopmost(menu));
        // Start-up sets NewLine to CR LF, and the long About text is later split on this
        // separator.
        QCOMPARE(Common::NewLine, QStringLiteral("\r\n"));
        QWidget *back = visibleWindow(QStringLiteral("hatter"));
        QVERIFY(back);
        // The "hatter" window opens maximized behind the menu.
        QVERIFY(back->isMaximized());
        QCOMPARE(back->windowTitle(), QStringLiteral("   K V A T O L I  !"));
    }

    // Each nextEmblemFrame call moves Image1 to the next of the Image3, Image4 and Image5
    // pictures. The current picture is matched by pointer identity, not by image content, and the
    // last frame wraps back to the first.
    void emblemFramesFollowEachOtherByIdentity()
    {
        Common::AboutSeen = 1;
        AboutWindow *about = showAbout();
        auto *shown = control<ImageBox>(about, QStringLiteral("Image1"));
        Picture *frames[] = {control<ImageBox>(about, QStringLiteral("Image3"))->picture(),
                             control<ImageBox>(about, QStringLiteral("Image4"))->picture(),
                             control<ImageBox>(about, QStringLiteral("Image5"))->picture()};
        // The three pointers must differ, because the current frame is found by identity; shared
        // Picture objects would make the next step ambiguous.
        QVERIFY(frames[0] != frames[1] && frames[1] != frames[2] && frames[0] && frames[0]->isValid());
        // Trace: starting on frames[0], steps 1 to 4 expect frames[1], frames[2], frames[0] and
        // frames[1], that is frames[step % 3].
        for (int step = 1; step <= 4; ++step) {
            about->nextEmblemFrame();
            QCOMPARE(shown->picture(), frames[step % 3]);
        }
        // A picture that is none of the three frames stays.
        shown->setPicture(nullptr);
        // With nullptr shown, no frame matches and the picture is left unchanged.
        about->nextEmblemFrame();
        QCOMPARE(shown->picture(), nullptr);
    }

    // The splash draws its pictures from pixels the build drew from the SVGs; a
    // changed size or picture would silently bring the SVG module back to start-up,
    // and a stale drawing would show something else than the SVG.
    void splashPicturesComeReadyDrawnAsTheSvgDraws()
    {
        AboutWindow *about = showAbout();
        auto *emblem = control<ImageBox>(about, QStringLiteral("Image1"));
        auto *notepad = control<ImageBox>(about, QStringLiteral("Image2"));
        // The notepad is paired with its own box size, but each emblem frame is paired with
        // Image1's size, because that is the box where frames are shown.
        QList<std::pair<Picture *, QSize>> shown{{notepad->picture(), notepad->size()}};
        for (const char *frame : {"Image3", "Image4", "Image5"})
            shown.append({control<ImageBox>(about, QLatin1String(frame))->picture(), emblem->size()});
        for (const auto &[picture, size] : shown) {
            // QVERIFY2 prints the expected prerendered path, so a missing file is named in the
            // failure.
            const QString ready = prerenderedPath(picture->resourcePath(), size);
            QVERIFY2(QFile::exists(ready), qPrintable(ready));
            const QImage drawn = picture->drawn(size);
            QVERIFY(!drawn.isNull());
            // QImage equality also compares formats, so the fresh render at scale 1.0 is converted
            // to premultiplied ARGB32 before it is compared with drawn().
            QCOMPARE(renderedPicture(picture, size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawn);
        }
    }

    // Opened from the menu, About shows an enabled OK and a normal pointer. Timer1 is stopped and
    // Timer2 still runs, so the emblem keeps changing but nothing closes the window on a timer.
    void aboutFromTheMainMenuStaysUntilOk()
    {
        MessageLog log;
        Common::AboutSeen = 1;
        QWidget *menu = openMainMenu();
        triggerMenu(menu, "mnuabout");
        QWidget *about = visibleWindow(QStringLiteral("sobre"));
        QVERIFY(about);
        QPushButton *ok = button(about, QStringLiteral("Command1"));
        QVERIFY(ok->isVisible() && ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(pointerOf(about) != Pointer::Hourglass);
        QVERIFY(!control<QTimer>(about, QStringLiteral("Timer1"))->isActive());
        QVERIFY(control<QTimer>(about, QStringLiteral("Timer2"))->isActive());
        QVERIFY(isTopmost(about));
        // Waits one second, longer than Timer1's 800 ms, to show that neither window is closed by
        // time.
        QTest::qWait(1000);
        QVERIFY(visibleWindow(QStringLiteral("sobre")));
        QVERIFY(visibleWindow(QStringLiteral("alap")));

        // Opening it again shows the same window.
        triggerMenu(menu, "mnuabout");
        // A second trigger brings back the same window object instead of creating another.
        QCOMPARE(visibleWindow(QStringLiteral("sobre")), about);

        // Only the notepad opens the long message.
        click(control<QLabel>(about, QStringLiteral("Label6")));
        QVERIFY(log.messages.isEmpty());
        click(control<QWidget>(about, QStringLiteral("Image2")));
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().title, QStringLiteral("About Kvatoli!"));
        QCOMPARE(log.last().icon, MessageIcon::Information);
        // Expected layout: paragraph, empty line, paragraph, empty line, the contact request, the
        // contact line, which gives six parts.
        const QStringList paragraphs = log.last().text.split(QStringLiteral("\r\n"));
        QCOMPARE(paragraphs.size(), 6);
        QVERIFY(paragraphs[0].startsWith(QStringLiteral("     This program is the first (trial) version of a component")));
        QVERIFY(paragraphs[0].contains(QStringLiteral("its authors' book: Lomberi! (a textbook of Hungarian for foreigners, edited by ")));
        QVERIFY(paragraphs[0].endsWith(QStringLiteral(").")));
        QVERIFY(paragraphs[1].isEmpty() && paragraphs[3].isEmpty());
        QVERIFY(paragraphs[2].startsWith(QStringLiteral("     ")));
        QCOMPARE(paragraphs[4], QStringLiteral("     If you have any remark or suggestion, or you just want to let us know you are using the program, please contact me:  "));
        // The contact line: the address this build was given, or where to ask instead.
        const QString contact = QString::fromUtf8(appinfo::contact);
        // The contact line always starts with a 49-space indent, whatever follows it.
        QVERIFY(paragraphs[5].startsWith(QString(49, QLatin1Char(' '))));
        // With an empty contact the line tells the learner where to ask; otherwise the trimmed
        // line must equal the contact exactly.
        if (contact.isEmpty())
            QVERIFY2(paragraphs[5].contains(QStringLiteral("where you got the program")), qPrintable(paragraphs[5]));
        else
            QCOMPARE(paragraphs[5].trimmed(), contact);

        click(ok);
        QTRY_VERIFY(!visibleWindow(QStringLiteral("sobre")));
        // Closing with OK leaves AboutSeen at 1.
        QCOMPARE(Common::AboutSeen, 1);
    }

    // The rows cover a plain address, a URL, surrounding spaces that are trimmed, and empty or
    // blank input, which both count as no address. An empty "shown" marks the fallback case.
    void contactLineGivesTheAddressOrWhereToAsk_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("shown");
        QTest::newRow("e-mail address") << "faults@school.test" << "faults@school.test";
        QTest::newRow("web page") << "https://school.test/kvatoli04" << "https://school.test/kvatoli04";
        QTest::newRow("spaces around") << "  faults@school.test " << "faults@school.test";
        QTest::newRow("no address") << "" << "";
        QTest::newRow("only spaces") << "   " << "";
    }

    void contactLineGivesTheAddressOrWhereToAsk()
    {
        QFETCH(QString, contact);
        QFETCH(QString, shown);
        openMainMenu(); // sets NewLine, as at every start
        // longAboutText takes the contact as an argument, so each row is checked without touching
        // appinfo::contact.
        const QStringList paragraphs = AboutWindow::longAboutText(contact).split(QStringLiteral("\r\n"));
        QCOMPARE(paragraphs.size(), 6);
        const QString line = paragraphs[5];
        QCOMPARE(line.left(49), QString(49, QLatin1Char(' ')));
        QVERIFY(!line.at(49).isSpace());
        if (!shown.isEmpty()) {
            QCOMPARE(line.mid(49), shown);
        } else {
            // No address at all, invented or empty: the learner reads where to turn instead.
            QVERIFY2(line.contains(QStringLiteral("where you got the program")), qPrintable(line));
            // The fallback line must contain neither '@' nor "://", so a blank contact never shows
            // part of an address.
            QVERIFY(!line.contains(QLatin1Char('@')) && !line.contains(QStringLiteral("://")));
        }
    }

    void howToOfTheMainMenu()
    {
        MessageLog log;
        QWidget *menu = openMainMenu();
        triggerMenu(menu, "mnuHow");
        // Through MessageLog, How to must produce exactly one Information message, with the fixed
        // text and a title built from the menu title.
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, QStringLiteral("Select the exercise you want to work with by clicking on its number. "
                                                 "(All of them correspond to those in the part D of  \"Lomberi!\".)"));
        QCOMPARE(log.last().title, QStringLiteral("  Kvatoli!  ---  4. lecke     How to ..."));
        QCOMPARE(log.last().icon, MessageIcon::Information);
    }

    void endClosesEverythingAlsoTheAboutBox()
    {
        Common::AboutSeen = 1;
        QWidget *menu = openMainMenu();
        triggerMenu(menu, "mnuabout");
        QVERIFY(visibleWindow(QStringLiteral("sobre")));
        // Command1 on the menu ends the program, and every window closes with it, the open About
        // box included.
        click(button(menu, QStringLiteral("Command1")));
        QCOMPARE(visibleWindowNames(), QStringList());
    }

    // Enter on a focused button presses it, as a click does; Esc closes nothing.
    void enterPressesTheFocusedButtonEscClosesNothing()
    {
        Common::AboutSeen = 1;
        QWidget *menu = openMainMenu();
        triggerMenu(menu, "mnuabout");
        QWidget *about = visibleWindow(QStringLiteral("sobre"));
        about->activateWindow();
        // setFocus only takes effect in the active window, so each window is activated and the
        // test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QPushButton *ok = button(about, QStringLiteral("Command1"));
        ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(visibleWindow(QStringLiteral("sobre")));
        // Return on OK and, further down, Enter on End cover both Enter keys.
        QTest::keyClick(ok, Qt::Key_Return);
        QTRY_VERIFY(!visibleWindow(QStringLiteral("sobre")));

        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QPushButton *end = button(menu, QStringLiteral("Command1"));
        end->setFocus(Qt::TabFocusReason);
        QTest::keyClick(end, Qt::Key_Escape);
        QVERIFY(visibleWindow(QStringLiteral("alap")));
        QTest::keyClick(end, Qt::Key_Enter);
        QCOMPARE(visibleWindowNames(), QStringList());
    }

    void closingTheMenuLeavesTheBackground()
    {
        QWidget *menu = openMainMenu();
        menu->close();
        // Closing only the menu leaves "hatter" as the one visible window.
        QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("hatter")});
        // A closed background window is loaded again by the next menu.
        visibleWindow(QStringLiteral("hatter"))->close();
        // Delivers pending deferred deletions, so the closed background is really gone before
        // openMainMenu has to load it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openMainMenu();
        // The list shows "alap" before "hatter".
        QCOMPARE(visibleWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    }

    void mainMenuDesign()
    {
        QWidget *menu = openMainMenu();
        QCOMPARE(control<QLabel>(menu, QStringLiteral("Label11"))->text(), QStringLiteral("(The accusative  of nouns)"));
        QCOMPARE(control<QLabel>(menu, QStringLiteral("Label4"))->text(), QStringLiteral("Fill in the gaps.     "));
        QVERIFY(control<QLabel>(menu, QStringLiteral("Label1"))->font().bold());
        QVERIFY(control<QLabel>(menu, QStringLiteral("Label10"))->font().italic());
        QCOMPARE(button(menu, QStringLiteral("Command1"))->text(), QStringLiteral("&End"));
        // 5985 × 6915 twips, widened to 6015 for the two-line label of exercise 3.
        QCOMPARE(static_cast<QMainWindow *>(menu)->centralWidget()->size(), QSize(401, 461));
        // The menu offers neither a maximize nor a minimize button.
        QVERIFY(!menu->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!menu->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // A box opened over the splash runs its own loop while Timer1 fires: the
    // splash must stay until the box is closed, then the main menu follows.
    void boxOverTheSplashKeepsItUntilClosed_data()
    {
        // Both rows open the long About message over the splash: Alt+M from the keyboard, or a
        // left click on Image2.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("notepad key") << QStringLiteral("Alt+M");
        QTest::newRow("notepad") << QStringLiteral("notepad");
    }

    void boxOverTheSplashKeepsItUntilClosed()
    {
        QFETCH(QString, trigger);
        startProgram();
        QWidget *sobre = visibleWindow(QStringLiteral("sobre"));
        QVERIFY(sobre);
        QVERIFY(QTest::qWaitForWindowExposed(sobre));
        bool boxSeen = false;
        bool splashKeptUnderBox = false;
        bool menuWaited = false;
        // The single shot at 1500 ms, well after Timer1's 800 ms, runs inside the message box's
        // own loop. It records what is visible at that moment, then presses OK so the triggering
        // call below can return.
        QTimer::singleShot(1500, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            boxSeen = box != nullptr;
            splashKeptUnderBox = visibleWindow(QStringLiteral("sobre")) != nullptr;
            menuWaited = visibleWindow(QStringLiteral("alap")) == nullptr;
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        if (trigger == QLatin1String("Alt+M")) {
            sobre->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(sobre));
            QTest::keySequence(sobre, QKeySequence(trigger));
        } else {
            QTest::mouseClick(control<ImageBox>(sobre, QStringLiteral("Image2")), Qt::LeftButton);
        }
        // These flags are read only after the modal box has returned; the key press or click above
        // blocks until then.
        QVERIFY(boxSeen);
        QVERIFY(splashKeptUnderBox);
        QVERIFY(menuWaited);
        QTRY_VERIFY(visibleWindow(QStringLiteral("alap")));
        QTRY_VERIFY(!visibleWindow(QStringLiteral("sobre")));
        QCOMPARE(Common::AboutSeen, 1);
        // Even though Timer1's time passed while the box was open, "alap" must appear exactly
        // once.
        QCOMPARE(visibleWindowNames().count(QStringLiteral("alap")), 1);
    }

    // The first window has no other window to borrow a frame from: it asks the
    // window manager for its frame before it is shown and is centred with it.
    void splashIsCentredWithTheFrameItWillGet()
    {
        const QMargins frame(3, 24, 3, 3);
        // A fixed frame of 3, 24, 3, 3 pixels stands in for what the window manager reports, so
        // the expected position can be computed here.
        setFrameMarginsSource([frame](QWidget *) { return frame; });
        startProgram();
        QWidget *sobre = visibleWindow(QStringLiteral("sobre"));
        // The source is cleared right after start, so later windows do not use this frame.
        setFrameMarginsSource(nullptr);
        QVERIFY(sobre);
        const QSize outer = sobre->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QRect screen = sobre->screen()->geometry();
        // Trace on a 1920×1080 screen with a 400×300 splash: outer is 406×327, x = (1920 − 406 +
        // 1) / 2 = 757 and y = (1080 − 327 + 1) / 2 = 377; the +1 rounds a half pixel up.
        QCOMPARE(sobre->pos(), QPoint((screen.width() - outer.width() + 1) / 2, (screen.height() - outer.height() + 1) / 2));
    }

    // Without a MessageLog, How to opens a real QMessageBox. A timer at 100 ms reads the box from
    // inside its loop and clicks OK so triggerMenu can return.
    void aRealMessageBoxShowsAndCloses()
    {
        QWidget *menu = openMainMenu();
        QString seenText;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QTimer::singleShot(100, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A failed QVERIFY here only leaves the lambda; seenText then stays empty, and the
            // check after the trigger fails.
            QVERIFY(box);
            seenText = box->text();
            seenIcon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        triggerMenu(menu, "mnuHow");
        QVERIFY(seenText.startsWith(QStringLiteral("Select the exercise")));
        QCOMPARE(seenIcon, QMessageBox::Information);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
