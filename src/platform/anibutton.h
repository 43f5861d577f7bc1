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
    int currentFrame() const { return m_frame; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();

    QVector<Picture *> m_frames;
    int m_frame = 0;
    QTimer m_animation;
};

} // namespace k04d
