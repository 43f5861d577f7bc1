/*
 * Returns the text in composed form through Qt's Unicode normalisation.
 */
#include "shell/composedtext.h"

namespace k04d {

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace k04d
