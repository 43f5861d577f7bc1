#pragma once
#include "shell/translatekey.h"

#include <QObject>
#include <functional>

class QLineEdit;

namespace k04d {

// Makes a text box translate typed characters through a key table;
// `translated` is told each letter put in place of the typed character.
void translateKeysIn(QLineEdit *box, KeyTable table, std::function<void(const QString &)> translated = {});

// Makes a text box put the caret after its last character, nothing selected,
// whenever it receives the focus.
void caretToEndOnFocus(QLineEdit *box);

} // namespace k04d
