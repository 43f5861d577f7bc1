#pragma once
#include <QString>

namespace k04d {

// The handbook: HTML pages compiled in under :/resources/help/. Key tables
// are filled in from the program's own tables when a page is read, so the
// handbook cannot name a key the boxes do not give.

// The page that describes a window, by the window's name; the contents page
// for a window without one of its own.
QString handbookPageFor(const QString &windowName);

// The contents page.
QString handbookContentsPage();

// The file of a page in a language: resources/help/<language>/<page> where the
// page is translated, the English page otherwise; empty when there is none.
QString handbookFile(const QString &page, const QString &language);

// The HTML of a page (a file name such as "ex3.html") in the language on
// screen, tables filled in; empty when there is no such page.
QString handbookPage(const QString &page);

// Where the pages lie, as a URL the help window can follow links from.
QString handbookUrl(const QString &page);

} // namespace k04d
