/*
 * Builds the Text size submenu inside a given menu for one window and keeps it current. The
 * constructor adds one checkable item per offered size, in a group that keeps one checked at a
 * time, then Larger, Smaller and a disabled note line. Each command goes through chooseTextSize,
 * which both switches and keeps the size. The window is the object's parent and also the window
 * whose screen decides what fits, and update runs each time the menu is about to open.
 */
#include "shell/textsizemenu.h"

#include "shell/textsize.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <cmath>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("TextSize", text);
}

QString percentText(int percent)
{
    return translated(QT_TRANSLATE_NOOP("TextSize", "%1 %")).arg(percent);
}

// The keys are shown beside the items; the program answers them in every window (textsize.h).
QString withKey(const QString &text, const QKeySequence &key)
{
    return text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

} // namespace

TextSizeMenu::TextSizeMenu(QMenu *options, QWidget *window, const QString &title)
    : QObject(window)
    , m_window(window)
    , m_menu(options->addMenu(title))
{
    m_menu->setObjectName(QStringLiteral("mnuTextSize"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuTextSize"));
    // A greyed size says why in its tooltip.
    m_menu->setToolTipsVisible(true);
    auto *group = new QActionGroup(m_menu);
    for (int percent : textSizes()) {
        // Only the 100 % item shows a key, Ctrl+0; the other sizes are reached by Larger and
        // Smaller.
        QAction *item = m_menu->addAction(percent == 100 ? withKey(percentText(percent), QKeySequence(Qt::CTRL | Qt::Key_0))
                                                         : percentText(percent));
        item->setObjectName(QStringLiteral("mnuTextSize%1").arg(percent));
        item->setCheckable(true);
        item->setActionGroup(group);
        // The percent is captured by value, so each item keeps its own size.
        connect(item, &QAction::triggered, this, [percent] { chooseTextSize(percent); });
        // m_sizes follows the order of textSizes(); update() relies on index i of one meeting
        // index i of the other.
        m_sizes.append(item);
    }
    m_menu->addSeparator();
    m_larger = m_menu->addAction(withKey(translated(QT_TRANSLATE_NOOP("TextSize", "&Larger")),
                                         QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    m_larger->setObjectName(QStringLiteral("mnuTextSizeLarger"));
    m_smaller = m_menu->addAction(withKey(translated(QT_TRANSLATE_NOOP("TextSize", "&Smaller")),
                                          QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    m_smaller->setObjectName(QStringLiteral("mnuTextSizeSmaller"));
    connect(m_larger, &QAction::triggered, this, [this] {
        // nextTextSize gives 0 when there is no step in that direction, and 0 is never chosen.
        if (const int size = nextTextSize(m_window, +1))
            chooseTextSize(size);
    });
    connect(m_smaller, &QAction::triggered, this, [this] {
        if (const int size = nextTextSize(m_window, -1))
            chooseTextSize(size);
    });
    m_note = m_menu->addAction(QString());
    m_note->setObjectName(QStringLiteral("mnuTextSizeNote"));
    m_note->setEnabled(false);
    // What fits the screen is measured when the menu opens, not at every window's opening.
    connect(m_menu, &QMenu::aboutToShow, this, &TextSizeMenu::update);
    if (QAction *chosen = sizeItem(chosenTextSize()))
        chosen->setChecked(true);
    // The note stays hidden until update() finds the window drawn below the chosen size.
    m_note->setVisible(false);
}

// Found by the object name given at creation; nullptr for a percent that is not offered.
QAction *TextSizeMenu::sizeItem(int percent) const
{
    for (QAction *item : m_sizes)
        if (item->objectName() == QStringLiteral("mnuTextSize%1").arg(percent))
            return item;
    return nullptr;
}

void TextSizeMenu::update()
{
    const QString tooLarge = translated(QT_TRANSLATE_NOOP("TextSize", "Too large for this screen"));
    const auto sizes = textSizes();
    for (qsizetype i = 0; i < m_sizes.size(); ++i) {
        const int percent = sizes[static_cast<std::size_t>(i)];
        // The designed size is always there to go back to.
        const bool fits = percent == 100 || fitsAt(m_window, percent);
        m_sizes[i]->setChecked(percent == chosenTextSize());
        m_sizes[i]->setEnabled(fits);
        m_sizes[i]->setToolTip(fits ? QString() : tooLarge);
    }
    m_larger->setEnabled(nextTextSize(m_window, +1) != 0);
    m_smaller->setEnabled(nextTextSize(m_window, -1) != 0);
    // Rounded to whole percent: a window drawn at 0.874 shows 87, and with 125 chosen the note
    // says 87 % is the largest that fits.
    const int shown = static_cast<int>(std::lround(shownScale(m_window) * 100));
    const bool smaller = shown < chosenTextSize();
    m_note->setVisible(smaller);
    if (smaller)
        m_note->setText(translated(QT_TRANSLATE_NOOP("TextSize", "Shown at %1: the largest size that fits this screen"))
                            .arg(percentText(shown)));
    // The submenu's own entry in the parent menu carries the note as its tooltip, or nothing when
    // the window shows the chosen size.
    m_menu->menuAction()->setToolTip(smaller ? m_note->text() : QString());
}

} // namespace k04d
