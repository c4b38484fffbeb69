// Draws the programs' SVG pictures into raw pixels while the programs are
// built, so that no program spends its start-up drawing vector pictures.
//
//   pinta <in.svg> <out.pix> [<in.svg> <out.pix> ...]
//
// Each picture is drawn at the size its SVG gives, on a transparent ground,
// with the same renderer and fonts the programs use. The output is the
// picture format of platform/pictures.h: a small header and the pixels,
// ready to be shown.
#include "platform/pictures.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc % 2 != 1) {
        std::fprintf(stderr, "usage: pinta <in.svg> <out.pix> [<in.svg> <out.pix> ...]\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        QSvgRenderer renderer{QString::fromLocal8Bit(argv[i])};
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "pinta: %s is not a picture that can be drawn\n", argv[i]);
            return 1;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
        painter.end();
        QFile out(QString::fromLocal8Bit(argv[i + 1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(plat::EncodePicture(image)) < 0 || !out.flush()) {
            std::fprintf(stderr, "pinta: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
