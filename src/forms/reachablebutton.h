#pragma once
#include <QPushButton>

namespace k04d {

// A push button that stays in the Tab order while it cannot act. A disabled
// button cannot take the focus, so a learner on the keyboard never reaches it
// and never learns that it exists or why it is greyed. This one, while
// unavailable, is drawn greyed, ignores clicks and keys, and gives its reason
// as its tooltip; a screen reader hears it greyed, with the reason (see
// access/buttonaccessible). `activated` is its clicked that counts.
class ReachableButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ReachableButton(const QString &text, QWidget *parent = nullptr);

    bool isAvailable() const { return m_available; }
    // `reason` says why it cannot act; it is forgotten once it can.
    void setAvailable(bool available, const QString &reason = QString());
    QString reason() const { return m_available ? QString() : m_reason; }

signals:
    // Clicked (by mouse, key or access key) while available.
    void activated();

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_available = true;
    QString m_reason;
};

} // namespace k04d
