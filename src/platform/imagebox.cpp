#include "platform/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace k04d {

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
}

void ImageBox::setPicture(Picture *newPicture)
{
    if (m_picture == newPicture)
        return;
    m_picture = newPicture;
    update();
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace k04d
