#include "shell/helpwindow.h"

#include "access/announcer.h"
#include "access/lineeditaccessible.h"
#include "access/spokentext.h"
#include "forms/buttonkeys.h"
#include "forms/looks.h"
#include "platform/frameextents.h"
#include "shell/handbook.h"
#include "shell/helpkey.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

namespace k04d {

namespace {

// Reads the handbook's pages through handbookPage, which fills in the key tables.
class HandbookBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("qrc")) {
            const QString html = handbookPage(name.fileName());
            if (!html.isEmpty())
                return html;
        }
        return QTextBrowser::loadResource(type, name);
    }

    // Called with a link's text when Tab has moved to it.
    std::function<void(const QString &)> linkReached;

protected:
    bool focusNextPrevChild(bool next) override
    {
        const bool toLink = QTextBrowser::focusNextPrevChild(next);
        if (toLink && hasFocus() && textCursor().hasSelection() && linkReached)
            linkReached(textCursor().selectedText());
        return toLink;
    }
};

// The page's first heading, or its first line where it has none.
QTextBlock pageHeading(const QTextDocument *page)
{
    for (QTextBlock block = page->firstBlock(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            return block;
    return page->firstBlock();
}

// Built once the screen reader's interfaces are installed: the page is a document to it.
QTextBrowser *newHandbookBrowser()
{
    installScreenReaderInterfaces();
    return new HandbookBrowser;
}

QPointer<HelpWindow> &instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

// Runs first in QApplication's destructor, while widgets can still be deleted.
void deleteHelpWindow()
{
    delete instance().data();
}

QPushButton *addButton(QHBoxLayout *row, const QString &caption, const QString &description)
{
    auto *button = new QPushButton(caption);
    button->setAutoDefault(false);
    useButtonKeys(button);
    button->setAccessibleDescription(description);
    row->addWidget(button);
    return button;
}

} // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_browser(newHandbookBrowser())
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Kvatoli 04: handbook"));
    // Closing the help window hides it; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *row = new QHBoxLayout;
    QPushButton *back = addButton(row, QCoreApplication::translate("HelpWindow", "&Back"),
                                  QCoreApplication::translate("HelpWindow", "The page shown before"));
    QPushButton *forward = addButton(row, QCoreApplication::translate("HelpWindow", "&Forward"),
                                  QCoreApplication::translate("HelpWindow", "The page shown after"));
    QPushButton *contents = addButton(row, QCoreApplication::translate("HelpWindow", "&Contents"),
                                  QCoreApplication::translate("HelpWindow", "The list of pages"));
    row->addStretch();
    back->setEnabled(false);
    forward->setEnabled(false);

    m_browser->setObjectName(QStringLiteral("handbook"));
    m_browser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Handbook"));
    // A keyboard caret lets a screen reader read the page line by line with the arrow keys.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Tab moves through the links; a screen reader hears nothing of that by itself.
    auto *announcer = new Announcer(this, [] { return QString(); });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = spokenText(m_browser->documentTitle());
        if (!title.isEmpty())
            m_browser->setAccessibleName(title);
    });
    // Emitted once a page is on show, by a link, Back, Forward or Contents,
    // after Back and Forward have put the caret back on the link last used.
    connect(m_browser, &QTextBrowser::historyChanged, this, [this, announcer] {
        // Each page is read from its heading, below the link to the contents,
        // not from the link last used.
        QTextCursor caret(pageHeading(m_browser->document()));
        m_browser->setTextCursor(caret);
        // A window that comes forward (F1) is read by the screen reader with
        // the page that has the focus: its name and the heading at the caret.
        // A new page in the window the learner is in (a link, Back) it does
        // not notice, so that is said here.
        if (isActiveWindow())
            announcer->say(pageHeard());
    });
    static_cast<HandbookBrowser *>(m_browser)->linkReached = [this, announcer](const QString &link) {
        announcer->say(QCoreApplication::translate("HelpWindow", "%1, link").arg(spokenText(link)));
    };
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_browser);

    // The page is read on from where the learner is, even when the button
    // that was pressed has just been greyed.
    connect(back, &QPushButton::clicked, this, [this] {
        m_browser->backward();
        m_browser->setFocus();
    });
    connect(forward, &QPushButton::clicked, this, [this] {
        m_browser->forward();
        m_browser->setFocus();
    });
    connect(contents, &QPushButton::clicked, this, [this] { showPage(handbookContentsPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    installHelpKey(this);
    // Room for as many words a line at any text size; the screen may take some back (placeBeside).
    resize((QSizeF(560, 520) * designScale()).toSize());
}

void HelpWindow::showPage(const QString &page)
{
    const QUrl url(handbookUrl(page));
    if (m_browser->source() != url)
        m_browser->setSource(url);
    m_browser->setFocus();
}

QString HelpWindow::pageHeard() const
{
    const QString title = spokenText(m_browser->documentTitle());
    const QString heading = pageHeading(m_browser->document()).text().simplified();
    if (heading.isEmpty() || heading == title)
        return QCoreApplication::translate("HelpWindow", "Page: %1").arg(title.isEmpty() ? heading : title);
    return QCoreApplication::translate("HelpWindow", "Page: %1. %2", "the page's name, then its heading").arg(title, heading);
}

QString HelpWindow::currentPage() const
{
    return m_browser->source().fileName();
}

void HelpWindow::placeBeside(const QWidget *other)
{
    const QScreen *screen = other ? other->screen() : this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Placed before it is shown, when it has no frame yet: the frame it will
    // get must fit on the screen too.
    QSize outer = frameGeometry().size();
    if (!isVisible()) {
        const QMargins frame = frameMarginsOf(this);
        const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        // On a screen smaller than the window, the window shrinks to fit.
        const QSize room = free.size() - frameSize;
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
        outer = frameGeometry().size() + frameSize;
    }
    const QSize size = outer.boundedTo(free.size());
    if (!other) {
        move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        return;
    }
    const QRect beside = other->frameGeometry();
    int x = free.right() - size.width() + 1;
    if (beside.right() + size.width() <= free.right())
        x = beside.right() + 1;
    else if (beside.left() - size.width() >= free.left())
        x = beside.left() - size.width();
    const int y = qBound(free.top(), beside.top(), free.bottom() - size.height() + 1);
    move(x, y);
}

HelpWindow *showHelpWindow(const QString &page, QWidget *beside)
{
    QPointer<HelpWindow> &window = instance();
    if (!window) {
        window = new HelpWindow;
        static const bool cleanupAdded = [] {
            qAddPostRoutine(deleteHelpWindow);
            return true;
        }();
        Q_UNUSED(cleanupAdded);
    }
    window->showPage(page);
    if (!window->isVisible())
        window->placeBeside(beside && beside != window ? beside : nullptr);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow *helpWindow()
{
    return instance();
}

} // namespace k04d
