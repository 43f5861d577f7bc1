#include "shell/textsize.h"

#include "forms/looks.h"
#include "forms/drawndesign.h"
#include "forms/units.h"
#include "shell/common.h"
#include "store/preferences.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace k04d {

namespace {

constexpr int kTextSizes[] = {100, 125, 150, 175, 200};
// Below this a window would no longer be read; a screen that small gets it cut.
constexpr double kSmallestScale = 0.5;

int g_chosen = 100;

QFont &applicationBaseFont()
{
    static QFont base = QApplication::font();
    return base;
}

QSize roomFor(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

bool fitsIn(QSize outer, QSize room)
{
    return outer.width() <= room.width() && outer.height() <= room.height();
}

// The design of a window that keeps a size of its own, or nullptr.
DrawnDesign *fixedDesign(const QWidget *window)
{
    DrawnDesign *design = DrawnDesign::of(window);
    return design && design->hasFixedSize() ? design : nullptr;
}

double fittingScale(const DrawnDesign &design, QSize room)
{
    const auto fits = [&](double scale) { return fitsIn(design.outerSizeAt(scale), room); };
    for (auto size = std::rbegin(kTextSizes); size != std::rend(kTextSizes); ++size)
        if (*size <= g_chosen && fits(*size / 100.0))
            return *size / 100.0;
    // Larger than the screen as designed: about the largest scale that fits.
    const QSize designed = design.outerSizeAt(1.0);
    double scale = std::min({1.0, double(room.width()) / designed.width(), double(room.height()) / designed.height()});
    while (scale > kSmallestScale && !fits(scale))
        scale -= 0.01;
    return std::max(scale, kSmallestScale);
}

// Below the designed size the menu bar does not shrink in proportion: the
// estimate is tried, and the largest hundredth that fits is found by drawing.
// The same screen always gives the same scale, however the window got there.
double measuredFittingScale(DrawnDesign &design, QSize room, double estimate)
{
    const auto fits = [&](int hundredths) {
        design.apply(hundredths / 100.0);
        return fitsIn(design.outerSizeAt(design.scale()), room);
    };
    const int smallest = static_cast<int>(kSmallestScale * 100);
    int scale = std::clamp(static_cast<int>(std::lround(estimate * 100)), smallest, 100);
    if (fits(scale)) {
        while (scale < 100 && fits(scale + 1))
            ++scale;
    } else {
        while (scale > smallest && !fits(scale - 1))
            --scale;
        scale = std::max(smallest, scale - 1);
    }
    return scale / 100.0;
}

// The windows without a design that a learner resizes (the handbook, Results)
// grow and shrink with their text, within the screen.
void resizeWithText(QWidget *window, double ratio)
{
    const QRect free = window->screen() ? window->screen()->availableGeometry() : QRect();
    QSize size = (QSizeF(window->size()) * ratio).toSize().expandedTo(window->minimumSizeHint());
    if (free.isValid())
        size = size.boundedTo(free.size());
    window->resize(size);
    if (free.isValid()) {
        const QRect frame = window->frameGeometry();
        const QPoint inside(std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() - frame.width() + 1)),
                            std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() - frame.height() + 1)));
        if (inside != frame.topLeft())
            window->move(inside);
    }
}

class TextSizeKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & Qt::ControlModifier) || (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: // the plus key without Shift
            if (const int larger = nextTextSize(window, +1))
                chooseTextSize(larger);
            return true;
        case Qt::Key_Minus:
            if (const int smaller = nextTextSize(window, -1))
                chooseTextSize(smaller);
            return true;
        case Qt::Key_0:
            chooseTextSize(100);
            return true;
        default:
            return false;
        }
    }
};

} // namespace

std::span<const int> textSizes()
{
    return kTextSizes;
}

bool isTextSize(int percent)
{
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) != std::end(kTextSizes);
}

int chosenTextSize()
{
    return g_chosen;
}

void startTextSize(int forThisStart)
{
    const int kept = store::keptTextSize();
    g_chosen = isTextSize(forThisStart) ? forThisStart : isTextSize(kept) ? kept : 100;
    setDesignScale(g_chosen / 100.0);
}

void applyTextSizeToApplication()
{
    // Nothing to do at the designed size: the first window comes as quickly as before.
    if (g_chosen == 100 && QApplication::font() == applicationBaseFont())
        return;
    QApplication::setFont(scaledFont(applicationBaseFont(), g_chosen / 100.0));
    // Qt tells the open windows of it only from within its event loop; a change
    // made before the loop runs (at start, in tests) reaches them too.
    QEvent change(QEvent::ApplicationFontChange);
    for (QWidget *window : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(window, &change);
}

void setTextSize(int percent)
{
    if (!isTextSize(percent))
        return;
    const double ratio = double(percent) / g_chosen;
    g_chosen = percent;
    setDesignScale(percent / 100.0);
    applyTextSizeToApplication();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (DrawnDesign *design = DrawnDesign::of(window)) {
            if (!design->hasFixedSize()) {
                design->apply(percent / 100.0);
            } else if (window->isVisible()) {
                Common::CenterForm(*window); // drawn at the size that fits, centred as before
            } else {
                design->apply(fittingScale(*design, roomFor(window)));
            }
        } else if (window->isVisible() && !qobject_cast<QDialog *>(window)
                   && !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)) {
            resizeWithText(window, ratio);
        }
    }
}

void chooseTextSize(int percent)
{
    if (!isTextSize(percent))
        return;
    setTextSize(percent);
    store::keepTextSize(percent);
}

double shownScale(const QWidget *window)
{
    const DrawnDesign *design = DrawnDesign::of(window);
    return design ? design->scale() : g_chosen / 100.0;
}

bool fitsAt(const QWidget *window, int percent)
{
    const DrawnDesign *design = fixedDesign(window);
    return !design || fitsIn(design->outerSizeAt(percent / 100.0), roomFor(window));
}

bool fitToScreen(QWidget *window, QSize outer)
{
    DrawnDesign *design = fixedDesign(window);
    if (!design)
        return false;
    const QSize room = roomFor(window);
    // The usual case, at every opening: drawn at the chosen size, and it fits.
    if (design->scale() == g_chosen / 100.0 && fitsIn(outer, room))
        return false;
    const double before = design->scale();
    double scale = fittingScale(*design, room);
    if (scale < 1.0)
        scale = measuredFittingScale(*design, room, scale);
    design->apply(scale);
    return design->scale() != before;
}

int nextTextSize(const QWidget *window, int direction)
{
    const double shown = shownScale(window) * 100.0;
    if (direction > 0) {
        for (int size : kTextSizes)
            if (size > shown + 0.5 && size > g_chosen)
                return fitsAt(window, size) ? size : 0;
        return 0;
    }
    for (auto size = std::rbegin(kTextSizes); size != std::rend(kTextSizes); ++size)
        if (*size < shown - 0.5)
            return *size;
    return 0;
}

void installTextSizeKeys()
{
    static TextSizeKeys *keys = nullptr;
    if (keys || !qApp)
        return;
    keys = new TextSizeKeys(qApp);
    qApp->installEventFilter(keys);
}

} // namespace k04d
