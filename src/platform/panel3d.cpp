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
    // The engraved shadow reads only as light under dark letters; on a dark
    // ground it would blur light letters.
    const QColor text = palette().color(QPalette::WindowText);
    if (text.lightness() < palette().color(QPalette::Window).lightness()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(area.translated(1, 1), Qt::AlignCenter, m_caption);
    }
    painter.setPen(text);
    painter.drawText(area, Qt::AlignCenter, m_caption);
}

} // namespace k04d
