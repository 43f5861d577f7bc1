// The platform stand-ins: topmost switch, random source, picture button.
#include "platform/anibutton.h"
#include "platform/messagebox.h"
#include "platform/messageguard.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/sharedpalettestyle.h"
#include "platform/topmost.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // SWP_NOMOVE and SWP_NOSIZE make the zero position and size arguments ignored, so only the
    // stacking changes; the checks after each call confirm the window stays visible at its old
    // size, with 1 returned on success.
    void topmostSwitchKeepsPlaceAndSize()
    {
        QWidget window;
        window.resize(300, 200);
        window.move(40, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        QCOMPARE(SetWindowPos(&window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
        QVERIFY(isTopmost(&window));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry().size(), before.size());
        QCOMPARE(SetWindowPos(&window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 1);
        QVERIFY(!isTopmost(&window));
        QVERIFY(window.isVisible());
        // A null window is refused with 0 instead of being acted on.
        QCOMPARE(SetWindowPos(nullptr, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 0);
    }

    // A window closed by a timer while its own box is open: the box lives on,
    // the window goes once the box is closed, and waiting actions run then.
    void windowClosedUnderItsOwnBoxOutlivesIt()
    {
        QPointer<QWidget> window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bool actionRan = false;
        bool boxAliveAfterClose = false;
        bool actionWaited = false;
        // Parented to the window, this timer fires inside the modal loop of showMessage below, 50
        // ms in; actionWaited is true only if the action was held back while the box is still
        // counted as open from this window.
        QTimer::singleShot(50, window, [&] {
            window->close();
            whenNoMessageOpen(window, [&] { actionRan = true; });
            actionWaited = !actionRan && messageOpenFrom(window);
        });
        // At 400 ms, well after the close, the QPointer still being non-null shows the window
        // survived; clicking OK then ends the box's loop so showMessage returns.
        QTimer::singleShot(400, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            boxAliveAfterClose = box && window;
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        showMessage(window, QStringLiteral("Still here?"), QStringLiteral("Box"), MessageIcon::Information);
        QVERIFY(boxAliveAfterClose);
        QVERIFY(actionWaited);
        // The held action and the deletion come through the event loop after the box closes, so
        // QTRY_VERIFY polls until they land.
        QTRY_VERIFY(actionRan);
        QTRY_VERIFY(!window);
        QVERIFY(!messageOpenFrom(nullptr));
    }

    void randomIndexStaysInRangeAndCoversIt()
    {
        // A fixed seed makes every run of this test draw the same numbers.
        seedRandom(7);
        QList<int> counts(5, 0);
        for (int i = 0; i < 5000; ++i) {
            // Both bounds are inclusive: 3 to 7 is five values, counted in counts[0] to counts[4].
            const int index = randomIndex(3, 7);
            QVERIFY(index >= 3 && index <= 7);
            ++counts[index - 3];
        }
        // 5000 draws over five values expect about 1000 each; 850 to 1150 allows 15% either way.
        for (int count : counts)
            QVERIFY2(count > 850 && count < 1150, "draws are spread evenly");
        QCOMPARE(randomIndex(4, 4), 4);
    }

    void seedingReplaysTheDraws()
    {
        seedRandom(42);
        QList<int> first;
        for (int i = 0; i < 20; ++i)
            first.append(randomIndex(0, 79));
        // Reseeding with 42 must restart the sequence, so the next 20 draws equal the first 20.
        seedRandom(42);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(randomIndex(0, 79), first[i]);
    }

    void pictureButtonAnimatesAndReportsAClick()
    {
        AniButton button;
        button.resize(73, 34);
        button.setFrames({picture(QStringLiteral(":/resources/menu/1a_0.svg")),
                          picture(QStringLiteral(":/resources/menu/1a_1.svg")),
                          picture(QStringLiteral(":/resources/menu/1a_2.svg"))});
        button.show();
        QSignalSpy clicks(&button, &AniButton::clicked);
        // Pressing moves the button off frame 0 at once; while held it keeps animating through
        // frames 1 and 2.
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(button.currentFrame() > 0);
        QTRY_VERIFY(button.currentFrame() == 2 || button.currentFrame() == 1);
        // Release brings back frame 0 and emits clicked exactly once.
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(button.currentFrame(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    void everyPictureIsCompiledIn()
    {
        // The list grows to 35 names: 2 here, 3 emblems, 8 menu buttons of 3 frames each, and 6
        // scenes.
        QStringList names{QStringLiteral(":/resources/icon.svg"), QStringLiteral(":/resources/notepad.svg")};
        for (int i = 1; i <= 3; ++i)
            names << QStringLiteral(":/resources/emblem%1.svg").arg(i);
        for (const char *ex : {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"})
            for (int frame = 0; frame < 3; ++frame)
                names << QStringLiteral(":/resources/menu/%1_%2.svg").arg(QLatin1String(ex)).arg(frame);
        for (int scene = 0; scene < 6; ++scene)
            names << QStringLiteral(":/src/exercises/pictures/scenes/scene%1.svg").arg(scene);
        for (const QString &name : names)
            QVERIFY2(picture(name)->isValid(), qPrintable(name));
        // The same name gives back the same Picture pointer, so each picture is loaded only once.
        QCOMPARE(picture(names[0]), picture(names[0]));
    }

    void windowIconIsTheSvgDrawnAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        // Each size becomes its own data row, so the test below runs four times.
        for (int size : {16, 32, 48, 64})
            QTest::addRow("%d px", size) << size;
    }
    void windowIconIsTheSvgDrawnAtEachSize()
    {
        // The icon comes compiled in as PNG files; they must show what the SVG shows.
        QFETCH(int, size);
        QVERIFY(programIcon().availableSizes().contains(QSize(size, size)));
        // The pixmap is converted to one pixel format so the image comparison looks at pixels, not
        // storage.
        const QImage icon = programIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = picture(QStringLiteral(":/resources/icon.svg"))->drawn(QSize(size, size));
        QCOMPARE(icon, drawn);
        // The pixel at half width and three quarters height must not be transparent; at 32 px that
        // is (16, 24).
        QVERIFY(drawn.pixelColor(size / 2, size * 3 / 4).alpha() > 0);
    }

    void picturesAreRenderedOncePerSizeAndRatio()
    {
        Picture *scene = picture(QStringLiteral(":/src/exercises/pictures/scenes/scene0.svg"));
        const QPixmap first = renderedPicture(scene, QSize(120, 80), 1.0);
        QCOMPARE(first.size(), QSize(120, 80));
        const QImage image = first.toImage();
        QVERIFY2(qAlpha(image.pixel(60, 40)) > 0, "the picture is drawn");
        // An equal cacheKey means the first pixmap was handed back, not drawn again.
        QCOMPARE(renderedPicture(scene, QSize(120, 80), 1.0).cacheKey(), first.cacheKey());

        // Size is in logical units: at ratio 2.0, 120×80 becomes a 240×160 pixmap with
        // devicePixelRatio 2.
        const QPixmap sharp = renderedPicture(scene, QSize(120, 80), 2.0);
        QCOMPARE(sharp.size(), QSize(240, 160));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QPixmap small = renderedPicture(scene, QSize(60, 40), 1.0);
        QCOMPARE(small.size(), QSize(60, 40));
        QVERIFY(small.cacheKey() != first.cacheKey());

        // A null picture or an empty size yields a null pixmap instead of a render.
        QVERIFY(renderedPicture(nullptr, QSize(10, 10), 1.0).isNull());
        QVERIFY(renderedPicture(scene, QSize(), 1.0).isNull());
    }

    // Qt gives every rebuilt control a palette with a new cache key; the style
    // must still draw equal colours with one palette, or its cache only grows.
    void rebuiltWindowsDrawWithTheSamePalettes()
    {
        // Resetting at both ends keeps the shared style and open windows from leaking into other
        // tests.
        resetProgram();
        auto sharedKeys = [](QWidget *window) {
            QList<qint64> keys;
            for (QPushButton *b : window->findChildren<QPushButton *>())
                keys << sharedPalette(b->palette()).cacheKey();
            return keys;
        };
        QWidget *first = openExercise(Exercise::E4);
        QVERIFY(first);
        QVERIFY(qobject_cast<SharedPaletteStyle *>(QApplication::style()));
        const QList<qint64> firstKeys = sharedKeys(first);
        const qint64 firstOwnKey = button(first, QStringLiteral("Command1"))->palette().cacheKey();
        click(button(first, QStringLiteral("Command3")));
        // Flushing deferred deletes removes the first window, so the second open builds fresh
        // buttons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *again = openExercise(Exercise::E4);
        QVERIFY(again);
        QVERIFY(button(again, QStringLiteral("Command1"))->palette().cacheKey() != firstOwnKey);
        QCOMPARE(sharedKeys(again), firstKeys);

        // Other colours stay apart; the colour group in use is kept.
        QPalette red = button(again, QStringLiteral("Command1"))->palette();
        red.setColor(QPalette::All, QPalette::Button, Qt::red);
        QVERIFY(!firstKeys.contains(sharedPalette(red).cacheKey()));
        // Changing only the current colour group must survive sharedPalette, and the red Button
        // colour with it.
        red.setCurrentColorGroup(QPalette::Disabled);
        QCOMPARE(sharedPalette(red).currentColorGroup(), QPalette::Disabled);
        QCOMPARE(sharedPalette(red).color(QPalette::Button), QColor(Qt::red));
        resetProgram();
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
