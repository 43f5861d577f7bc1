#pragma once
#include "platform/pictures.h"

#include <QAbstractButton>
#include <QTimer>
#include <QVector>

namespace k04d {

// A push button that shows a picture and plays its further frames while it is
// held down; it reports a click like any button.
class AniButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AniButton(QWidget *parent = nullptr);

    void setFrames(QVector<Picture *> frames);
    // A short text drawn small in the top right corner over the picture (a
    // count); empty draws nothing. The button's size stays.
    void setBadge(const QString &badge);
    QString badge() const { return m_badge; }
    int currentFrame() const { return m_frame; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void paintBadge(QPainter &painter);

    QVector<Picture *> m_frames;
    int m_frame = 0;
    QString m_badge;
    QTimer m_animation;
};

} // namespace k04d
