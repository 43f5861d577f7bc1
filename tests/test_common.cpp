// Shared values, centring arithmetic and the message texts.
#include "shell/common.h"

#include <QTest>
#include <QWidget>

using namespace k04d;

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void centredPosition_data()
    {
        QTest::addColumn<float>("screenWidth");
        QTest::addColumn<float>("screenHeight");
        QTest::addColumn<float>("formWidth");
        QTest::addColumn<float>("formHeight");
        QTest::addColumn<QPointF>("expected");
        // Each expected point is half the room left over on each axis: (9600 − 9210) / 2 = 195
        // across and (7200 − 5880) / 2 = 660 down.
        QTest::newRow("exercise window on 640x480") << 9600.f << 7200.f << 9210.f << 5880.f << QPointF(195, 660);
        QTest::newRow("exercise window on 800x600") << 12000.f << 9000.f << 9210.f << 5880.f << QPointF(1395, 1560);
        // An odd difference such as 9600 − 5985 = 3615 gives 1807.5, so the halving is expected to
        // keep the fraction and not round to whole units.
        QTest::newRow("odd difference keeps half a twip") << 9600.f << 7200.f << 5985.f << 6915.f << QPointF(1807.5, 142.5);
        // A form larger than the screen is expected to get a negative offset, (9600 − 12000) / 2 =
        // −1200, with no clamping to the screen edge.
        QTest::newRow("wider and taller than the screen") << 9600.f << 7200.f << 12000.f << 9000.f << QPointF(-1200, -900);
    }
    void centredPosition()
    {
        QFETCH(float, screenWidth);
        QFETCH(float, screenHeight);
        QFETCH(float, formWidth);
        QFETCH(float, formHeight);
        QFETCH(QPointF, expected);
        QCOMPARE(Common::centredPosition(screenWidth, screenHeight, formWidth, formHeight), expected);
    }

    void centerFormMovesTheWindowToTheMiddle()
    {
        QWidget window;
        window.resize(200, 100);
        window.move(0, 0);
        window.show();
        // The window is shown and exposed first so that its frame geometry and screen() describe
        // the real placement before centring.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Common::CenterForm(window);
        const QRect screen = window.screen()->geometry();
        // One unit of slack on each axis allows for an odd leftover that cannot be split evenly
        // between the two sides.
        QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
        // Centring must only move the window; its size stays as set.
        QCOMPARE(window.size(), QSize(200, 100));
    }

    void initMessagesLoadsTheTexts()
    {
        // Starting from cleared values proves InitMessages fills them in. The loop's second call
        // checks that calling it again gives the same texts rather than adding to them.
        Common::resetSharedValues();
        QVERIFY(Common::Title.isEmpty());
        for (int call = 0; call < 2; ++call) {
            Common::InitMessages();
            QCOMPARE(Common::MsgWrong, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
            QCOMPARE(Common::Title, QStringLiteral("  Kvatoli!  ---  4. lecke"));
            QCOMPARE(Common::MsgCapitals, QStringLiteral("Attention to capital letters!"));
            QCOMPARE(Common::MsgAccomplished,
                     QStringLiteral("This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button."));
            QCOMPARE(Common::MsgFullStop, QStringLiteral("Do not forget to use a full stop at the end of the sentence."));
            QCOMPARE(Common::MsgSolutionIs, QStringLiteral("The correct solution is: "));
        }
    }

    void initMessagesUndoesAWindowsChanges()
    {
        Common::InitMessages();
        // A window may append its own part to the title and change a message. The next
        // InitMessages call must restore both to the base texts.
        Common::Title += QStringLiteral(": 1/a");
        Common::MsgWrong = QStringLiteral("It's wrong. Try again.");
        Common::InitMessages();
        QCOMPARE(Common::Title, QStringLiteral("  Kvatoli!  ---  4. lecke"));
        QCOMPARE(Common::MsgWrong, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    }
};

QTEST_MAIN(TestCommon)
#include "test_common.moc"
