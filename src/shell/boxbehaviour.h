#pragma once
#include "shell/translatekey.h"

#include <QObject>

class QLineEdit;

namespace k04d {

// Makes a text box translate typed characters through a key table.
void translateKeysIn(QLineEdit *box, KeyTable table);

// Makes a text box put the caret after its last character, nothing selected,
// whenever it receives the focus.
void caretToEndOnFocus(QLineEdit *box);

} // namespace k04d
