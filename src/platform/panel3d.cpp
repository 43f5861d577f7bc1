#include "platform/panel3d.h"

#include <QPainter>

namespace k04d {

Panel3D::Panel3D(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
}

void Panel3D::setCaption(const QString &caption)
{
    m_caption = caption;
    // The caption is painted, not a child label: screen readers get it as the name.
    setAccessibleName(caption);
    update();
}

void Panel3D::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), Qt::AlignCenter, m_caption);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter, m_caption);
}

} // namespace k04d
