/*
 * Finds and reads the handbook's HTML pages from compiled-in resources, choosing a translated file
 * where one exists. handbookPageFor maps a window's object name to its page through kPages, and
 * handbookFile picks the file. handbookPage reads that file and replaces three comment markers
 * with HTML tables built from the program's key tables. Each table row pairs a key cell, which
 * names punctuation through keyName, with the letter that the key gives.
 */
#include "shell/handbook.h"

#include "shell/keynames.h"
#include "shell/language.h"
#include "shell/translatekey.h"

#include <QCoreApplication>
#include <QFile>

namespace k04d {

namespace {

const QString kFolder = QStringLiteral(":/resources/help/");
const QString kContents = QStringLiteral("index.html");

struct WindowPage {
    const char *window;
    const char *page;
};
// Looked up by exact object name. An unlisted name falls back to the contents page, so a new
// window needs an entry here to get a page of its own.
constexpr WindowPage kPages[] = {
    {"sobre", "about.html"}, {"alap", "menu.html"},   {"hatter", "index.html"}, {"help", "index.html"},
    {"k04d1a", "ex1a.html"}, {"k04d1b", "ex1b.html"}, {"k04d2a", "ex2a.html"},  {"k04d2b", "ex2b.html"},
    {"k04d2c", "ex2c.html"}, {"k04d3", "ex3.html"},   {"k04d4", "ex4.html"},    {"k04d5", "ex5.html"},
    {"results", "results.html"}, {"class", "class.html"},
};

QString keyCell(char16_t key)
{
    // Punctuation keys by name too: a screen reader may skip the sign itself.
    QString cell = QStringLiteral("<code>%1</code>").arg(QString(QChar(key)).toHtmlEscaped());
    const QString name = keyName(key);
    if (!name.isEmpty())
        cell += QStringLiteral(" (%1)").arg(name);
    return QStringLiteral("<td>%1</td>").arg(cell);
}

QString letterCell(const QString &letter)
{
    return QStringLiteral("<td><b>%1</b></td>").arg(letter);
}

// A linear search in which the first mapping for the key wins; a key absent from the table gives
// an empty string.
QString letterFor(KeyTable table, char16_t key)
{
    for (const KeyMapping &mapping : table)
        if (mapping.key == key)
            return QString(QChar(mapping.letter));
    return QString();
}

// Headers and rows are inserted as given, so each row must already be a run of td cells.
QString table(const QStringList &headers, const QStringList &rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const QString &header : headers)
        html += QStringLiteral("<th>%1</th>").arg(header);
    html += QStringLiteral("</tr>");
    for (const QString &row : rows)
        html += QStringLiteral("<tr>%1</tr>").arg(row);
    return html + QStringLiteral("</table>");
}

QString oneBoxTable(KeyTable keys)
{
    QStringList rows;
    for (const KeyMapping &mapping : keys)
        rows.append(keyCell(mapping.key) + letterCell(QString(QChar(mapping.letter))));
    return table({QCoreApplication::translate("Handbook", "Key"), QCoreApplication::translate("Handbook", "Letter")}, rows);
}

// Exercise 2a: its question box and its answer box, side by side.
QString nounTable()
{
    QStringList rows;
    for (const KeyMapping &mapping : kNounQuestionKeyTable) {
        // The answer box's letter comes from the short key table; a key missing from it is shown
        // as unchanged.
        const QString answer = letterFor(kShortKeyTable, mapping.key);
        rows.append(keyCell(mapping.key) + letterCell(QString(QChar(mapping.letter)))
                    + (answer.isEmpty() ? QStringLiteral("<td>%1</td>").arg(QCoreApplication::translate("Handbook", "unchanged"))
                                      : letterCell(answer)));
    }
    return table({QCoreApplication::translate("Handbook", "Key"), QCoreApplication::translate("Handbook", "Question box"),
                  QCoreApplication::translate("Handbook", "Answer box")},
                 rows);
}

} // namespace

QString handbookPageFor(const QString &windowName)
{
    for (const WindowPage &entry : kPages)
        if (windowName == QLatin1String(entry.window))
            return QString::fromLatin1(entry.page);
    return kContents;
}

QString handbookContentsPage()
{
    return kContents;
}

QString handbookFile(const QString &page, const QString &language)
{
    // An empty page name, or one with a slash, gives no file, so only a plain file name in the
    // help folder is looked up.
    if (page.isEmpty() || page.contains(QLatin1Char('/')))
        return QString();
    const QString translated = kFolder + language + QLatin1Char('/') + page;
    // English pages lie at the folder's top level, so English never looks in a subfolder. Example:
    // ex3.html in de gives :/resources/help/de/ex3.html if that file exists, and
    // :/resources/help/ex3.html otherwise.
    if (language != QLatin1String("en") && QFile::exists(translated))
        return translated;
    return QFile::exists(kFolder + page) ? kFolder + page : QString();
}

QString handbookPage(const QString &page)
{
    QFile file(handbookFile(page, currentLanguage()));
    // An empty name from handbookFile and a failed open both give an empty page.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QString html = QString::fromUtf8(file.readAll());
    // Each marker is replaced wherever it occurs; a page without markers comes back unchanged.
    html.replace(QStringLiteral("<!--keys:common-->"), oneBoxTable(kTranslateKeyTable));
    html.replace(QStringLiteral("<!--keys:2a-->"), nounTable());
    html.replace(QStringLiteral("<!--keys:short-->"), oneBoxTable(kShortKeyTable));
    return html;
}

QString handbookUrl(const QString &page)
{
    // Example: ex3.html gives qrc:/resources/help/ex3.html. The URL names the English path in
    // every language; handbookPage chooses the language again when the page is read.
    return QStringLiteral("qrc") + kFolder + page;
}

} // namespace k04d
