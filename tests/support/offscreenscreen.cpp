/*
 * Writes a one-screen configuration of the given size and dpi into a temporary folder, then points
 * the offscreen platform at it through QT_QPA_PLATFORM. It does this only when that variable is
 * exactly "offscreen" and the folder could be made. The object must therefore exist before
 * QApplication is created and while the platform reads the file.
 */
#include "support/offscreenscreen.h"

#include <QFile>

namespace k04d::test {

OffscreenScreen::OffscreenScreen(int width, int height, int dpi)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !m_folder.isValid())
        return;
    QFile config(m_folder.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .arg(dpi)
                     .toUtf8());
    config.close();
    // The platform argument now names the configuration file kept in `m_folder`.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

} // namespace k04d::test
