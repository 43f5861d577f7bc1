#pragma once
#include "platform/pictures.h"

#include <QKeySequence>
#include <QWidget>

class QShortcut;

namespace k04d {

// An image control: stretches its picture to its own size and reports clicks.
// The picture is held by identity, so windows can compare what is on show.
// Screen readers see a graphic, or a button with a press action once anything
// listens to its clicks.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(Picture *picture);
    Picture *picture() const { return m_picture; }

    // A key that clicks the image while its window is active. It adds no Tab stop.
    void setClickKey(const QKeySequence &key);
    QKeySequence clickKey() const;

    bool isClickable() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture *m_picture = nullptr;
    QShortcut *m_clickKey = nullptr;
};

} // namespace k04d
