// The programs' pictures. Every picture is an SVG of its own size under
// resources/<program>/; the build draws it into pixels once (tools/pinta)
// and embeds the pixels as a Qt resource, so that showing a picture is
// unpacking its pixels, not drawing it. A picture is named by its resource
// path without extension: ":/dados/fondo" is resources/dados/fondo.svg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace plat {

// The stored form of a picture: "PIX2", then width, height and the pixel
// format (opaque RGB32 or premultiplied ARGB32) as 32-bit numbers of this
// machine's byte order, then the rows of pixels packed as one zstd frame,
// which unpacks straight into the picture's own memory.
QByteArray EncodePicture(const QImage& image);
// The picture of stored bytes; a null image when they are not one.
QImage DecodePicture(const QByteArray& bytes);

// The picture of that name, unpacked once and kept; a null pixmap when the
// program has no such picture.
QPixmap LoadPicture(const QString& name);
// Starts unpacking these pictures on threads of their own, so that a window
// that shows them at once does not unpack them one after the other while
// it is built; LoadPicture then takes each one as it is ready.
void PrefetchPictures(const std::vector<QString>& names);
// Whether the program has a picture of that name, without drawing it.
bool HasPicture(const QString& name);
// Loads Qt's image plugins on another thread, once. Qt loads them all the
// first time it reads a picture file, and the style draws a group box from
// one: a window that shows group boxes calls this when it makes them, so
// that its first paint finds them loaded.
void PrepareImagePlugins();
// The size of the picture of that name, read from its header without
// unpacking it; an empty size when the program has no such picture.
QSize PictureSize(const QString& name);

} // namespace plat
