/*
 * Paints a picture stretched to the widget and turns a left-button release inside it, or an
 * optional window-wide shortcut, into clicked(). An accessibility factory, installed by the first
 * ImageBox made, gives screen readers a role that follows whether clicked() has a listener: a
 * button with a press action and the shortcut as its key, or else a plain graphic.
 */
#include "platform/imagebox.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace k04d {

namespace {

// What a screen reader learns of an image: a graphic, or a button that can be
// pressed, with its click key as the shortcut.
class ImageBoxAccessible : public QAccessibleWidget
{
public:
    explicit ImageBoxAccessible(ImageBox *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        return box()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return box()->clickKey().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return box()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // The press action emits clicked() only while something listens and the box is enabled.
        if (action == pressAction() && box()->isClickable() && box()->isEnabled())
            emit box()->clicked();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !box()->clickKey().isEmpty())
            return {box()->clickKey().toString(QKeySequence::NativeText)};
        return {};
    }

private:
    ImageBox *box() const { return static_cast<ImageBox *>(widget()); }
};

QAccessibleInterface *imageBoxAccessible(const QString &className, QObject *object)
{
    // The class name is matched before the cast, so only ImageBox itself gets this interface;
    // anything else returns null and is left to other factories.
    if (className == QLatin1String(ImageBox::staticMetaObject.className()))
        if (auto *box = qobject_cast<ImageBox *>(object))
            return new ImageBoxAccessible(box);
    return nullptr;
}

} // namespace

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    // A function-local static runs the lambda once per process, so only the first box installs the
    // factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ImageBox::setPicture(Picture *newPicture)
{
    if (m_picture == newPicture)
        return;
    m_picture = newPicture;
    update();
}

void ImageBox::setClickKey(const QKeySequence &key)
{
    // The shortcut is made on the first call and reused afterwards; its WindowShortcut context
    // fires while the box's window is active, whatever has the focus.
    if (!m_clickKey) {
        m_clickKey = new QShortcut(this);
        m_clickKey->setContext(Qt::WindowShortcut);
        connect(m_clickKey, &QShortcut::activated, this, &ImageBox::clicked);
    }
    m_clickKey->setKey(key);
}

QKeySequence ImageBox::clickKey() const
{
    return m_clickKey ? m_clickKey->key() : QKeySequence();
}

bool ImageBox::isClickable() const
{
    // Clickable means some connection to clicked() exists, so connecting a slot turns the box into
    // a button for screen readers.
    return isSignalConnected(QMetaMethod::fromSignal(&ImageBox::clicked));
}

void ImageBox::paintEvent(QPaintEvent *)
{
    const QPixmap image = renderedPicture(m_picture, size(), devicePixelRatio());
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after dragging off the box does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace k04d
