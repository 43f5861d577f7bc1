/*
 * Applies a window's table of accessible texts to its controls, translating each given name and
 * description in the window's context and making each named label its control's buddy.
 */
#include "forms/accessibletext.h"

#include "forms/controls.h"

#include <QCoreApplication>
#include <QLabel>

namespace k04d {

void applyAccessibleTexts(const Controls &controls, std::span<const AccessibleText> texts, const char *context)
{
    for (const AccessibleText &entry : texts) {
        // A name that is not in the design stops the program through Controls::widget.
        QWidget *control = controls.widget(QString::fromLatin1(entry.control));
        if (entry.name)
            control->setAccessibleName(QCoreApplication::translate(context, entry.name));
        if (entry.description)
            control->setAccessibleDescription(QCoreApplication::translate(context, entry.description));
        // A buddy label hands the focus to its control when its mnemonic is used.
        if (entry.label)
            controls.label(QString::fromLatin1(entry.label))->setBuddy(control);
    }
}

} // namespace k04d
