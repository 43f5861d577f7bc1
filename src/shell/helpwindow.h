#pragma once
#include <QWidget>

class QTextBrowser;

namespace k04d {

// The handbook's window: one for the whole program, owned by no other window,
// so it stays open beside an exercise and outlives the splash. Not modal.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow();

    QTextBrowser *browser() const { return m_browser; }
    // Shows a page of the handbook ("ex3.html").
    void showPage(const QString &page);
    // The file name of the page on show.
    QString currentPage() const;
    // What a screen reader is told of a page shown in place of another: its
    // name and its heading.
    QString pageHeard() const;
    // Moves the window next to another one where the screen has room.
    void placeBeside(const QWidget *other);

private:
    QTextBrowser *m_browser;
};

// Opens the help window at a page, next to the window that asked where there
// is room, and brings it forward. Builds it the first time.
HelpWindow *showHelpWindow(const QString &page, QWidget *beside = nullptr);

// The help window if it was built and not yet deleted, or nullptr.
HelpWindow *helpWindow();

} // namespace k04d
