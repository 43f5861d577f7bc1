// Build helper: renders the program's SVG icon to a square PNG of the given size,
// so that the installed PNG icons always follow the SVG; or, for an output named
// *.rgba, to the bare pixels (premultiplied red, green, blue, alpha bytes, row by
// row), which the program's window icon is made of without an image decoder.
//   rendericon <icon.svg> <out.png|out.rgba> <size>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: rendericon <icon.svg> <out.png> <size>\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[3]);
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "rendericon: cannot render %s at %s px\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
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
