#pragma once

namespace k04d {

// Installs, once, what a screen reader is given for the program's text
// browsers (the handbook's pages): a read-only document with its text and
// caret (see documentaccessible.cpp).
void installDocumentInterfaces();

} // namespace k04d
