#pragma once
#include <QByteArray>
#include <QTemporaryDir>

namespace k04d::test {

// A screen of the offscreen platform of that size in device pixels and that
// logical dpi (96 as designed, 192 as a desktop scaled to 200 % with Xft.dpi),
// for a test's whole process: call before the application is made. Does
// nothing under another platform.
class OffscreenScreen
{
public:
    OffscreenScreen(int width, int height, int dpi = 96);

private:
    QTemporaryDir m_folder;
};

} // namespace k04d::test

// A test's main() on such a screen.
#define K04D_TEST_MAIN_ON_SCREEN(TestObject, width, height, dpi)                                                     \
    int main(int argc, char *argv[])                                                                                 \
    {                                                                                                                \
        const k04d::test::OffscreenScreen screen(width, height, dpi);                                                \
        QApplication app(argc, argv);                                                                                \
        TestObject test;                                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                   \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }
