/*
 * Keeps a window's controls by object name and hands them out already cast to their class.
 * Controls are added through add and found through widget, and the typed getters cast on top of
 * widget. Asking for a missing name, or for a control of another class, ends the program with
 * qFatal, so a design mistake shows at once instead of as a null pointer.
 */
#include "forms/controls.h"

#include "platform/anibutton.h"
#include "platform/imagebox.h"
#include "platform/panel3d.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace k04d {

void Controls::add(QWidget *control)
{
    m_byName.insert(control->objectName(), control);
}

QWidget *Controls::widget(const QString &name) const
{
    QWidget *control = m_byName.value(name);
    if (!control)
        qFatal("The design has no control named %s", qPrintable(name));
    return control;
}

// Every typed getter below goes through this template, which is defined here because only this
// file instantiates it.
template<class T>
T *Controls::typed(const QString &name) const
{
    T *control = qobject_cast<T *>(widget(name));
    if (!control)
        qFatal("Control %s is not a %s", qPrintable(name), T::staticMetaObject.className());
    return control;
}

QPushButton *Controls::button(const QString &name) const { return typed<QPushButton>(name); }
QLabel *Controls::label(const QString &name) const { return typed<QLabel>(name); }
QLineEdit *Controls::edit(const QString &name) const { return typed<QLineEdit>(name); }
QPlainTextEdit *Controls::logBox(const QString &name) const { return typed<QPlainTextEdit>(name); }
ImageBox *Controls::image(const QString &name) const { return typed<ImageBox>(name); }
AniButton *Controls::aniButton(const QString &name) const { return typed<AniButton>(name); }
Panel3D *Controls::panel(const QString &name) const { return typed<Panel3D>(name); }

QLineEdit *Controls::edit(const QString &array, int index) const
{
    return edit(arrayName(array, index));
}

ImageBox *Controls::image(const QString &array, int index) const
{
    return image(arrayName(array, index));
}

// Builds the name of an array member: for example, "Text1" with index 2 gives "Text1(2)".
QString Controls::arrayName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Chains the tab order pair by pair, each control after the one before it, so {"A", "B", "C"}
// gives A, B, C. A single name changes nothing.
void Controls::setTabOrder(std::initializer_list<QString> names) const
{
    QWidget *previous = nullptr;
    for (const QString &name : names) {
        QWidget *current = widget(name);
        if (previous)
            QWidget::setTabOrder(previous, current);
        previous = current;
    }
}

} // namespace k04d
