#include "forms/accessibletext.h"

#include "forms/controls.h"

#include <QLabel>

namespace k04d {

void applyAccessibleTexts(const Controls &controls, std::span<const AccessibleText> texts)
{
    for (const AccessibleText &entry : texts) {
        QWidget *control = controls.widget(QString::fromLatin1(entry.control));
        if (entry.name)
            control->setAccessibleName(QString::fromUtf8(entry.name));
        if (entry.description)
            control->setAccessibleDescription(QString::fromUtf8(entry.description));
        if (entry.label)
            controls.label(QString::fromLatin1(entry.label))->setBuddy(control);
    }
}

} // namespace k04d
