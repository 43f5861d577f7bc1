#include "platform/anibutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace k04d {

AniButton::AniButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_animation.setInterval(120);
    connect(&m_animation, &QTimer::timeout, this, &AniButton::advance);
    connect(this, &QAbstractButton::pressed, this, [this] {
        advance();
        m_animation.start();
    });
    connect(this, &QAbstractButton::released, this, [this] {
        m_animation.stop();
        m_frame = 0;
        update();
    });
}

void AniButton::setFrames(QVector<Picture *> frames)
{
    m_frames = std::move(frames);
    m_frame = 0;
    update();
}

QSize AniButton::sizeHint() const
{
    return {73, 34};
}

void AniButton::advance()
{
    if (m_frames.size() > 1)
        m_frame = 1 + m_frame % (static_cast<int>(m_frames.size()) - 1);
    update();
}

void AniButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const int inset = 3;
    const QRect target = rect().adjusted(inset, inset, -inset, -inset);
    const QPixmap frame = renderedPicture(m_frames.value(m_frame), target.size(), devicePixelRatio());
    if (frame.isNull())
        return;
    painter.drawPixmap(target.topLeft() + (isDown() ? QPoint(1, 1) : QPoint()), frame);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace k04d
