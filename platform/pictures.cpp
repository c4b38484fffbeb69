#include "platform/pictures.h"

#include <QFile>
#include <QHash>

#include <cstdint>
#include <cstring>

namespace plat {

namespace {
constexpr char kMagic[4] = {'P', 'I', 'X', '1'};
constexpr qsizetype kHeader = 12;
} // namespace

QByteArray EncodePicture(const QImage& image)
{
    const QImage pixels = image.convertToFormat(kPictureFormat);
    const std::uint32_t w = static_cast<std::uint32_t>(pixels.width());
    const std::uint32_t h = static_cast<std::uint32_t>(pixels.height());
    QByteArray out;
    out.reserve(kHeader + static_cast<qsizetype>(w) * h * 4);
    out.append(kMagic, 4);
    out.append(reinterpret_cast<const char*>(&w), 4);
    out.append(reinterpret_cast<const char*>(&h), 4);
    for (int y = 0; y < pixels.height(); ++y)
        out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), static_cast<qsizetype>(w) * 4);
    return out;
}

QImage DecodePicture(const QByteArray& bytes)
{
    if (bytes.size() < kHeader || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return {};
    std::uint32_t w = 0, h = 0;
    std::memcpy(&w, bytes.constData() + 4, 4);
    std::memcpy(&h, bytes.constData() + 8, 4);
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || bytes.size() != kHeader + qsizetype(w) * h * 4)
        return {};
    QImage image(int(w), int(h), kPictureFormat);
    for (int y = 0; y < int(h); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + kHeader + qsizetype(y) * w * 4, std::size_t(w) * 4);
    return image;
}

QPixmap LoadPicture(const QString& name)
{
    static QHash<QString, QPixmap> loaded;
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    QFile file(name + QStringLiteral(".pix"));
    QPixmap pixmap;
    if (file.open(QIODevice::ReadOnly))
        pixmap = QPixmap::fromImage(DecodePicture(file.readAll()));
    loaded.insert(name, pixmap);
    return pixmap;
}

} // namespace plat
