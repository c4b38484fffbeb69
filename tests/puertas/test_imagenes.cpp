// The pictures of the three-doors program as the program shows them: every
// bitmap number of the main template has its picture at its size, and every
// door picture joins the background it is laid on.
#include "modules/puertas/plantillas.h"
#include "platform/dialog.h"
#include "platform/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace puertas;

namespace {

constexpr QImage::Format kFormato = QImage::Format_ARGB32_Premultiplied;

const char* nombreDe(int id)
{
    for (const BitmapDef& b : PlantillaPrincipal().bitmaps)
        if (b.id == id)
            return b.picture;
    return nullptr;
}

QImage imagen(int id)
{
    const char* nombre = nombreDe(id);
    return nombre ? plat::LoadPicture(QString::fromUtf8(nombre)).toImage().convertToFormat(kFormato) : QImage();
}

// Where door d (0 to 2) lies on the background: its control's place.
QPoint origen(int d)
{
    for (const ControlDef& c : PlantillaPrincipal().controls)
        if (c.id == IdPuerta(d + 1))
            return {DluToPixelsX(c.x), DluToPixelsY(c.y)};
    return {};
}

} // namespace

TEST(Imagenes, EveryBitmapHasItsPictureAtItsSize)
{
    struct Caso {
        int id;
        QSize tamano;
    };
    std::vector<Caso> casos = {{IDB_FONDO, {789, 544}}, {IDI_PUERTAS, {32, 32}}, {IDI_ACERCA, {32, 32}}};
    for (int primera : {IDB_CERRADA_1, IDB_ELEGIDA_1, IDB_PRESENTADOR_1, IDB_PREMIO_1, IDB_SINPREMIO_1})
        for (int d = 0; d < 3; ++d)
            casos.push_back({primera + d, d == 2 ? QSize(227, 285) : QSize(225, 285)});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(nombreDe(c.id), nullptr);
        EXPECT_EQ(imagen(c.id).size(), c.tamano);
    }
}

// The doors are drawn from the same drawing as the wall around them, each
// moved by whole pixels: a closed door is the background under it, and an
// open or lit door differs from it only inside its doorway, never along the
// picture's edges. Antialiasing may round a pixel that the picture's edge
// cuts one or two levels apart; a seam is tens of levels.
TEST(Imagenes, DoorPicturesJoinTheBackgroundWithoutASeam)
{
    const auto cerca = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 4 && std::abs(qGreen(a) - qGreen(b)) <= 4
            && std::abs(qBlue(a) - qBlue(b)) <= 4 && qAlpha(a) == qAlpha(b);
    };
    const QImage fondo = imagen(IDB_FONDO);
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d + 1);
        const QPoint o = origen(d);
        for (int primera : {IDB_CERRADA_1, IDB_ELEGIDA_1, IDB_PRESENTADOR_1, IDB_PREMIO_1, IDB_SINPREMIO_1}) {
            const QImage puerta = imagen(primera + d);
            const bool cerrada = primera == IDB_CERRADA_1;
            int distintos = 0;
            for (int y = 0; y < puerta.height(); ++y) {
                for (int x = 0; x < puerta.width(); ++x) {
                    const bool borde = x < 2 || y < 2 || x >= puerta.width() - 2 || y >= puerta.height() - 2;
                    if ((cerrada || borde) && !cerca(puerta.pixel(x, y), fondo.pixel(o.x() + x, o.y() + y)))
                        ++distintos;
                }
            }
            EXPECT_EQ(distintos, 0) << "picture " << primera + d;
        }
    }
}
