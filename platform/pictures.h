// The programs' pictures. Every picture is an SVG of its own size under
// resources/<program>/; the build draws it into pixels once (tools/pinta)
// and embeds the pixels as a Qt resource, so showing a picture is a copy,
// not a drawing. A picture is named by its resource path without extension:
// ":/dados/fondo" is resources/dados/fondo.svg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace plat {

// The format the pictures are stored and shown in.
constexpr QImage::Format kPictureFormat = QImage::Format_ARGB32_Premultiplied;

// The stored form of a picture: "PIX1", width and height as 32-bit numbers
// of this machine's byte order, then the rows of pixels.
QByteArray EncodePicture(const QImage& image);
// The picture of stored bytes; a null image when they are not one.
QImage DecodePicture(const QByteArray& bytes);

// The picture of that name, drawn once and kept; a null pixmap when the
// program has no such picture.
QPixmap LoadPicture(const QString& name);

} // namespace plat
