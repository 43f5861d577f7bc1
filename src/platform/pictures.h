#pragma once
#include <QString>

class QIcon;
class QSvgRenderer;

namespace k04d {

// A picture is a shared, never-freed renderer of one compiled-in SVG file;
// its address is its identity.
using Picture = QSvgRenderer;

// The picture stored under a resource path such as ":/resources/icon.svg".
// Loaded once on first use.
Picture *picture(const QString &resourcePath);

// The program's icon, drawn at the usual icon sizes.
const QIcon &programIcon();

} // namespace k04d
