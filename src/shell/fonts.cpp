#include "shell/fonts.h"

#include "forms/units.h"

#include <QFont>

namespace k04d {

void installFontSubstitutions()
{
    for (const FontStandIn &standIn : fontStandIns())
        QFont::insertSubstitution(QString::fromLatin1(standIn.design), QString::fromLatin1(standIn.installed));
}

} // namespace k04d
