// Build helper: renders an SVG to a PNG of the given size, so that the installed
// PNG icons always follow the SVG; or, for an output named *.rgba, to the bare
// pixels (premultiplied red, green, blue, alpha bytes, row by row), which the
// window icon and the splash's pictures are drawn from without an image decoder
// or the SVG module. Text in a picture is drawn with the fonts the build machine
// has (fonts-liberation, as at run time). The size is one number for a square, or WIDTHxHEIGHT.
//   rendericon <picture.svg> <out.png|out.rgba> <size|WIDTHxHEIGHT>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: rendericon <picture.svg> <out.png|out.rgba> <size|WIDTHxHEIGHT>\n", stderr);
        return 2;
    }
    // Text in a picture needs the font database, which needs an application;
    // a build has no display. The build's environment has no runtime folder,
    // which Qt would warn of at every picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    QGuiApplication application(argc, argv);
    const QStringList sides = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
    const int width = sides.value(0).toInt();
    const int height = sides.size() == 1 ? width : sides.size() == 2 ? sides.value(1).toInt() : 0;
    // Drawn as the program draws pictures, through Qt's SVG image format plugin.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
    reader.setScaledSize(QSize(width, height));
    const QImage drawn = width > 0 && height > 0 ? reader.read() : QImage();
    if (drawn.size() != QSize(width, height)) {
        std::fprintf(stderr, "rendericon: cannot render %s at %s px\n", argv[1], argv[3]);
        return 1;
    }
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (out.endsWith(QLatin1String(".rgba"))) {
        const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(out);
        const auto bytes = static_cast<qint64>(pixels.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char *>(pixels.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
