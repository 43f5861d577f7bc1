#pragma once
#include <QHash>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace k04d {

class AniButton;
class ImageBox;
class Panel3D;

// Typed access to the controls a form builder made, by their design names.
// Asking for a control the design lacks is a programming error and aborts.
class Controls
{
public:
    void add(QWidget *control);

    QWidget *widget(const QString &name) const;
    bool contains(const QString &name) const { return m_byName.contains(name); }

    QPushButton *button(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
    QLineEdit *edit(const QString &arrayName, int index) const;
    QPlainTextEdit *logBox(const QString &name) const;
    ImageBox *image(const QString &name) const;
    ImageBox *image(const QString &arrayName, int index) const;
    AniButton *aniButton(const QString &name) const;
    Panel3D *panel(const QString &name) const;

    // Sets the Tab order of the named controls, first to last.
    void setTabOrder(std::initializer_list<QString> names) const;

    static QString arrayName(const QString &name, int index);

private:
    template<class T>
    T *typed(const QString &name) const;

    QHash<QString, QWidget *> m_byName;
};

} // namespace k04d
