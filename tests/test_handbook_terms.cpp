// The handbook says what the program says, in every language: each key has the
// one name in the key line a screen reader reads and in the handbook's key
// table; the keyboard page names every item of the Options menus; and the main
// menu works from the keyboard as the keyboard page tells.
#include "shell/handbook.h"
#include "shell/language.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using namespace k04d;
using namespace k04d::test;

namespace {

QString withoutAccessKey(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The key line as heard ("…: á, long a: apostrophe; é, long e: semicolon; …"):
// the key's name for each letter.
QMap<QChar, QString> keyLineNames(const QString &heard)
{
    QMap<QChar, QString> names;
    QString list = heard.mid(heard.indexOf(QStringLiteral(": ")) + 2);
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    for (const QString &entry : list.split(QStringLiteral("; ")))
        names.insert(entry.at(0), entry.mid(entry.lastIndexOf(QStringLiteral(": ")) + 2));
    return names;
}

// The handbook's common key table: the key's name for each letter, as written
// in brackets after the key.
QMap<QChar, QString> keyTableNames()
{
    const QString page = handbookPage(QStringLiteral("keys.html"));
    const QString common = page.mid(page.indexOf(QStringLiteral("<table")));
    const QString table = common.left(common.indexOf(QStringLiteral("</table>")));
    static const QRegularExpression row(QStringLiteral("<tr><td><code>[^<]*</code>(?: \\(([^)]*)\\))?</td><td><b>(.)</b>"));
    QMap<QChar, QString> names;
    for (const QRegularExpressionMatch &match : row.globalMatch(table))
        names.insert(match.captured(2).at(0), match.captured(1));
    return names;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : availableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void useLanguageOf(const QString &language)
{
    useLanguage(QLocale(language));
    QCoreApplication::processEvents(); // Qt's own texts follow from the event loop
}

} // namespace

class TestHandbookTerms : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        resetProgram();
        useLanguage(QLocale(QLocale::English));
    }

    void keyLineAndKeyTableNameEveryKeyAlike_data() { addLanguageRows(); }
    void keyLineAndKeyTableNameEveryKeyAlike()
    {
        QFETCH(QString, language);
        useLanguageOf(language);
        QWidget *window = openExercise(Exercise::E1a);
        QVERIFY(window);
        const QString heard = control<QLabel>(window, QStringLiteral("Label6"))->accessibleName();
        const QMap<QChar, QString> line = keyLineNames(heard);
        const QMap<QChar, QString> table = keyTableNames();
        // The nine small letters of the line, each with a key that has a name.
        QCOMPARE(line.size(), 9);
        for (auto it = line.cbegin(); it != line.cend(); ++it) {
            QVERIFY2(it.key().isLower(), qPrintable(heard));
            QVERIFY2(table.contains(it.key()), qPrintable(QString(it.key())));
            QVERIFY2(!table.value(it.key()).isEmpty(), qPrintable(QString(it.key())));
            QCOMPARE(it.value(), table.value(it.key()));
        }
    }

    // The Alt+O row of the keyboard page lists the items of the Options menu
    // of an exercise window and of the main menu, as the menus show them, and
    // no two items share an access key (a shared one would only move between them).
    void keyboardPageListsEveryOptionsItem_data() { addLanguageRows(); }
    void keyboardPageListsEveryOptionsItem()
    {
        QFETCH(QString, language);
        useLanguageOf(language);
        static const QRegularExpression altO(QStringLiteral("<tr><td>Alt\\+O</td><td>(.*?)</td></tr>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        const QString row = plainText(altO.match(handbookPage(QStringLiteral("keyboard.html"))).captured(1));
        QVERIFY(!row.isEmpty());
        const auto namesEveryItem = [&row](QWidget *window) {
            const QList<QAction *> items = control<QMenu>(window, QStringLiteral("mnuOptions"))->actions();
            QHash<QChar, QString> keys;
            for (QAction *item : items) {
                if (!row.contains(withoutAccessKey(item->text())))
                    return item->text() + QStringLiteral(" is missing in: ") + row;
                const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
                if (amp < 0 || amp + 1 >= item->text().size())
                    return item->text() + QStringLiteral(" has no access key");
                const QChar key = item->text().at(amp + 1).toLower();
                if (keys.contains(key))
                    return item->text() + QStringLiteral(" shares its access key with ") + keys.value(key);
                keys.insert(key, item->text());
            }
            return items.isEmpty() ? QStringLiteral("no Options items") : QString();
        };
        QWidget *menu = openMainMenu();
        QVERIFY(menu);
        QCOMPARE(namesEveryItem(menu), QString());
        QWidget *exercise = openExercise(Exercise::E3);
        QVERIFY(exercise);
        QCOMPARE(control<QMenu>(exercise, QStringLiteral("mnuOptions"))->actions().size(), 8);
        QCOMPARE(namesEveryItem(exercise), QString());
    }

    // The go-to keys belong to the exercise windows: in the main menu Alt+1
    // opens nothing, and Tab to a picture button and Space open its exercise.
    void mainMenuByKeyboard()
    {
        QWidget *menu = openWindow(QStringLiteral("alap"));
        QVERIFY(menu);
        const QStringList before = visibleWindowNames();
        QVERIFY(before.contains(QStringLiteral("alap")));
        QTest::keyClick(menu->focusWidget() ? menu->focusWidget() : menu, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(visibleWindowNames(), before);
        QWidget *wanted = control<QWidget>(menu, QStringLiteral("AniButton3"));
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != wanted; ++tabs)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), wanted);
        QTest::keyClick(wanted, Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visibleWindow(QStringLiteral("k04d1b")));
    }
};

QTEST_MAIN(TestHandbookTerms)
#include "test_handbook_terms.moc"
