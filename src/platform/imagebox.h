#pragma once
#include "platform/pictures.h"

#include <QWidget>

namespace k04d {

// An image control: stretches its picture to its own size and reports clicks.
// The picture is held by identity, so windows can compare what is on show.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(Picture *picture);
    Picture *picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture *m_picture = nullptr;
};

} // namespace k04d
