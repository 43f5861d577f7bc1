#include "platform/imagebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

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
    if (!m_picture || !m_picture->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_picture->setAspectRatioMode(Qt::IgnoreAspectRatio);
    m_picture->render(&painter, QRectF(rect()));
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace k04d
