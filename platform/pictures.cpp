#include "platform/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>

#include <zstd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <future>

namespace plat {

namespace {

constexpr char kMagic[4] = {'P', 'I', 'X', '2'};
constexpr std::size_t kHeader = 16;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    QImage::Format format = QImage::Format_Invalid;
    std::size_t pixelBytes() const { return std::size_t(width) * height * 4; }
};

// The header of stored bytes; a header of no format when they are not one.
Header readHeader(const char* bytes)
{
    Header h;
    if (std::memcmp(bytes, kMagic, 4) != 0)
        return h;
    std::uint32_t format = 0;
    std::memcpy(&h.width, bytes + 4, 4);
    std::memcpy(&h.height, bytes + 8, 4);
    std::memcpy(&format, bytes + 12, 4);
    if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384)
        return {};
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        h.format = static_cast<QImage::Format>(format);
    return h;
}

// The picture of stored bytes: its pixels are unpacked in one pass into the
// image's own memory, which a pixmap then takes over without a copy.
QImage unpack(const char* bytes, std::size_t size)
{
    if (size < kHeader)
        return {};
    const Header h = readHeader(bytes);
    if (h.format == QImage::Format_Invalid)
        return {};
    const unsigned long long content = ZSTD_getFrameContentSize(bytes + kHeader, size - kHeader);
    if (content != h.pixelBytes())
        return {};
    QImage image(int(h.width), int(h.height), h.format);
    if (image.isNull() || std::size_t(image.sizeInBytes()) != h.pixelBytes())
        return {};
    const std::size_t n = ZSTD_decompress(image.bits(), h.pixelBytes(), bytes + kHeader, size - kHeader);
    if (ZSTD_isError(n) || n != h.pixelBytes())
        return {};
    return image;
}

} // namespace

QByteArray EncodePicture(const QImage& image)
{
    // A picture with no transparent pixel is stored opaque: it is then shown
    // by copying rather than blending.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    for (int y = 0; opaque && y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; opaque && x < pixels.width(); ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    if (opaque)
        pixels = pixels.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t w = std::uint32_t(pixels.width());
    const std::uint32_t h = std::uint32_t(pixels.height());
    const std::uint32_t format = std::uint32_t(pixels.format());
    QByteArray rows;
    rows.reserve(qsizetype(w) * h * 4);
    for (int y = 0; y < pixels.height(); ++y)
        rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(w) * 4);
    QByteArray out(qsizetype(kHeader + ZSTD_compressBound(std::size_t(rows.size()))), '\0');
    std::memcpy(out.data(), kMagic, 4);
    std::memcpy(out.data() + 4, &w, 4);
    std::memcpy(out.data() + 8, &h, 4);
    std::memcpy(out.data() + 12, &format, 4);
    const std::size_t packed = ZSTD_compress(out.data() + kHeader, std::size_t(out.size()) - kHeader, rows.constData(),
        std::size_t(rows.size()), ZSTD_maxCLevel());
    if (ZSTD_isError(packed))
        return {};
    out.resize(qsizetype(kHeader + packed));
    return out;
}

QImage DecodePicture(const QByteArray& bytes) { return unpack(bytes.constData(), std::size_t(bytes.size())); }

bool HasPicture(const QString& name) { return QResource(name + QStringLiteral(".pix")).isValid(); }

namespace {

QHash<QString, QPixmap>& loadedPictures()
{
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

// Pictures being unpacked on other threads.
QHash<QString, std::shared_future<QImage>>& pendingPictures()
{
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

// The formats a pixmap keeps its pixels in on this screen, for an opaque
// picture and for one with transparent pixels: Qt's own choice, read once
// from two pixmaps of one pixel. A picture converted to them beforehand is
// taken over by its pixmap as it is.
struct PixmapFormats {
    QImage::Format opaque;
    QImage::Format alpha;
};

PixmapFormats pixmapFormats()
{
    static const PixmapFormats formats = [] {
        auto kept = [](QImage::Format source, Qt::GlobalColor fill) {
            QImage probe(1, 1, source);
            probe.fill(fill);
            return QPixmap::fromImage(std::move(probe)).toImage().format();
        };
        return PixmapFormats{kept(QImage::Format_RGB32, Qt::black),
            kept(QImage::Format_ARGB32_Premultiplied, Qt::transparent)};
    }();
    return formats;
}

// The picture in the format its pixmap keeps, converted as the pixmap
// would convert it.
QImage forPixmap(QImage image, const PixmapFormats& formats)
{
    const QImage::Format target = image.hasAlphaChannel() ? formats.alpha : formats.opaque;
    if (!image.isNull() && image.format() != target)
        image.convertTo(target);
    return image;
}

// The stored bytes of a picture's resource. They lie in the program's
// resources for its whole life, so another thread may read them; a resource
// that the resource compiler packed again is unpacked here first.
QByteArray storedBytes(const QResource& resource)
{
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
}

// The picture's image, or a task that gives it, for any thread: the resource
// is looked up here, on the calling thread, and so is the format the image
// is made ready in.
std::function<QImage()> pictureTask(const QString& name)
{
    const QResource resource(name + QStringLiteral(".pix"));
    if (!resource.isValid())
        return [] { return QImage(); };
    return [bytes = storedBytes(resource), formats = pixmapFormats()] {
        return forPixmap(DecodePicture(bytes), formats);
    };
}

} // namespace

QSize PictureSize(const QString& name)
{
    const QResource resource(name + QStringLiteral(".pix"));
    if (!resource.isValid())
        return {};
    const QByteArray bytes = storedBytes(resource);
    if (std::size_t(bytes.size()) < kHeader)
        return {};
    const Header h = readHeader(bytes.constData());
    if (h.format == QImage::Format_Invalid)
        return {};
    return QSize(int(h.width), int(h.height));
}

void PrepareImagePlugins()
{
    static std::future<void> loading;
    if (loading.valid())
        return;
    loading = std::async(std::launch::async, [] {
        // Bytes read without a format name: Qt asks every plugin whether it
        // reads them, which loads each one.
        QBuffer bytes;
        bytes.open(QIODevice::ReadWrite);
        QImage(1, 1, QImage::Format_RGB32).save(&bytes, "PNG");
        bytes.seek(0);
        QImageReader(&bytes).read();
    });
    // Qt's plugins are unloaded with the application; the loading ends first.
    qAddPostRoutine([] { loading.wait(); });
}

void PrefetchPictures(const std::vector<QString>& names)
{
    for (const QString& name : names) {
        if (loadedPictures().contains(name) || pendingPictures().contains(name))
            continue;
        pendingPictures().insert(name, std::async(std::launch::async, pictureTask(name)).share());
    }
}

QPixmap LoadPicture(const QString& name)
{
    auto& loaded = loadedPictures();
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    QImage image;
    if (auto it = pendingPictures().find(name); it != pendingPictures().end()) {
        image = it->get();
        pendingPictures().erase(it);
    } else {
        image = pictureTask(name)();
    }
    // The pixmap takes the image's pixels over instead of copying them.
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    loaded.insert(name, pixmap);
    return pixmap;
}

} // namespace plat
