/*
 * Draws a button as the style's bevel with a scaled picture frame on it, an optional badge pill in
 * the top right corner and a focus rectangle. While it is held down, a 120 ms timer steps through
 * frames 1 to n-1 in a loop, and release stops it and returns to frame 0.
 */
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

void AniButton::setBadge(const QString &badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    update();
}

QSize AniButton::sizeHint() const
{
    return {73, 34};
}

void AniButton::advance()
{
    // Cycles over frames 1..n-1 and skips frame 0, which is shown only at rest: with 4 frames it
    // goes 0, 1, 2, 3, 1, 2.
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
    // When the rendered frame is null, neither the badge nor the focus rectangle is drawn.
    if (frame.isNull())
        return;
    // Shifted one pixel down and right while pressed, to look pushed in.
    painter.drawPixmap(target.topLeft() + (isDown() ? QPoint(1, 1) : QPoint()), frame);
    paintBadge(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// In the colours of a selection, which every colour scheme sets apart from
// the face, and in the button's own font, bold and a little larger, to be read at a glance.
void AniButton::paintBadge(QPainter &painter)
{
    if (m_badge.isEmpty())
        return;
    QFont badgeFont = font();
    badgeFont.setBold(true);
    badgeFont.setPointSizeF(font().pointSizeF() * 1.25);
    const QFontMetrics metrics(badgeFont);
    const int height = qMin(metrics.height(), this->height() - 2);
    // At least as wide as it is tall, so one digit gives a circle; otherwise text plus half a
    // height of padding, and never wider than the button less two pixels.
    const int width = qMin(qMax(height, metrics.horizontalAdvance(m_badge) + height / 2), this->width() - 2);
    const QRect pill(this->width() - width - 1, 1, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
    painter.setBrush(palette().color(QPalette::Highlight));
    // The half-pixel inset puts the one-pixel outline on pixel centres, and a radius of half the
    // height rounds the ends fully.
    painter.drawRoundedRect(QRectF(pill).adjusted(0.5, 0.5, -0.5, -0.5), height / 2.0, height / 2.0);
    painter.setFont(badgeFont);
    painter.drawText(pill, Qt::AlignCenter, m_badge);
    painter.restore();
}

} // namespace k04d
