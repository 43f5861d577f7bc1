// The platform stand-ins: topmost switch, random source, picture button.
#include "platform/anibutton.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/topmost.h"
#include "support/program.h"

#include <QDir>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace k04d;
using namespace k04d::test;


class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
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
        QCOMPARE(SetWindowPos(nullptr, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), 0);
    }

    void randomIndexStaysInRangeAndCoversIt()
    {
        seedRandom(7);
        QList<int> counts(5, 0);
        for (int i = 0; i < 5000; ++i) {
            const int index = randomIndex(3, 7);
            QVERIFY(index >= 3 && index <= 7);
            ++counts[index - 3];
        }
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
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(button.currentFrame() > 0);
        QTRY_VERIFY(button.currentFrame() == 2 || button.currentFrame() == 1);
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(button.currentFrame(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    void everyPictureIsCompiledIn()
    {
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
        QCOMPARE(picture(names[0]), picture(names[0]));
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
