#include "shell/backgroundwindow.h"

#include "forms/formbuilder.h"
#include "platform/pictures.h"
#include "platform/screen.h"
#include "shell/helpkey.h"

#include <QWidget>

namespace k04d {

namespace {
constexpr FormSpec kHatter{"hatter", "   K V A T O L I  !", 7710, 5940, 0x00E0E0E0, kWindowText,
                           {"MS Sans Serif", 8.25, Bold}};
} // namespace

QWidget *createBackgroundWindow()
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    applyFormSpec(window, window, kHatter, "BackgroundWindow");
    // Only the restored size is fixed by the design; the window itself can be resized.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(twipsToPixels(kHatter.width), twipsToPixels(kHatter.height));
    window->move(twipsToPixels(1665), twipsToPixels(1710));
    window->setWindowIcon(programIcon());
    installHelpKey(window);
    return window;
}

} // namespace k04d
