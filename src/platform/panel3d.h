#pragma once
#include <QFrame>

namespace k04d {

// A raised three-dimensional panel with an optional caption centred in it,
// drawn with a light engraved shadow. Controls may sit inside it.
class Panel3D : public QFrame
{
    Q_OBJECT
public:
    explicit Panel3D(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace k04d
