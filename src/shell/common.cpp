#include "shell/common.h"

#include "platform/frameextents.h"
#include "platform/screen.h"
#include "shell/textsize.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace k04d::Common {

QPointF centredPosition(float screenWidth, float screenHeight, float formWidth, float formHeight)
{
    const float left = (screenWidth - formWidth) / 2.0f;
    const float top = (screenHeight - formHeight) / 2.0f;
    return {left, top};
}

namespace {
// A window that is not shown yet has no frame; it will get the same frame as
// the windows already on the screen. The first window asks the window manager.
QSize frameExtent(QWidget &form)
{
    if (form.isVisible())
        return {};
    const QMargins margins = frameMarginsOf(&form);
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}
} // namespace

void CenterForm(QWidget &form)
{
    QSize outer = form.frameGeometry().size() + frameExtent(form);
    // At the text size that fits the screen, which may be smaller than the one chosen.
    if (fitToScreen(&form, outer))
        outer = form.frameGeometry().size() + frameExtent(form);
    const QPointF twips = centredPosition(static_cast<float>(screenWidthTwips()),
                                          static_cast<float>(screenHeightTwips()),
                                          static_cast<float>(pixelsToTwips(outer.width())),
                                          static_cast<float>(pixelsToTwips(outer.height())));
    // The window system places the window on the nearest pixel.
    QPoint place(static_cast<int>(std::lround(twips.x() / kTwipsPerPixel)),
                 static_cast<int>(std::lround(twips.y() / kTwipsPerPixel)));
    // Its title bar and menu bar stay within reach, clear of the desktop's panels.
    if (const QScreen *screen = form.screen()) {
        const QRect free = screen->availableGeometry();
        place.setX(std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    }
    form.move(place);
}

void InitMessages()
{
    // The messages in the learner's language; the title is the program's name and the lesson's, in Hungarian.
    MsgWrong = QCoreApplication::translate("Messages", "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    Title = QStringLiteral("  Kvatoli!  ---  4. lecke");
    MsgCapitals = QCoreApplication::translate("Messages", "Attention to capital letters!");
    MsgAccomplished = QCoreApplication::translate(
        "Messages", "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
    MsgFullStop = QCoreApplication::translate("Messages", "Do not forget to use a full stop at the end of the sentence.");
    MsgSolutionIs = QCoreApplication::translate("Messages", "The correct solution is: ");
}

void resetSharedValues()
{
    OnTopResult = 0;
    MsgWrong.clear();
    Title.clear();
    MsgAccomplished.clear();
    MsgCapitals.clear();
    MsgFullStop.clear();
    MsgSolutionIs.clear();
    NewLine.clear();
    PictureItem = 0;
    PictureCount = 0;
    AboutSeen = 0;
}

} // namespace k04d::Common
