#include "components/PhotoReader.h"

#include "utils/ResizeMath.h"

#include <QFile>
#include <QImageReader>

namespace {

constexpr qint64 MOST_BYTES = 100'000'000;
constexpr qint64 MOST_PIXELS = 250'000'000;

QSize fitted(QSize size)
{
    const QPointF box(PhotoReader::LONGEST_SIDE, PhotoReader::LONGEST_SIDE);
    const QPoint result = ResizeMath::newDimensions(QPointF(size.width(), size.height()), box,
                                                    ResizeMath::METHOD_LETTERBOX, /*allowEnlarge=*/false)
                              .toPoint();
    return QSize(result.x(), result.y()).expandedTo({1, 1});
}

} // namespace

void PhotoReader::read(const QUrl &file)
{
    // Android's picker gives a "content:" address, which QFile opens as it stands.
    QFile source(file.isLocalFile() ? file.toLocalFile() : file.toString(QUrl::FullyEncoded));
    QImageReader reader(&source);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    // A JPEG is scaled while it is decoded; the other formats have to fit in memory whole.
    const qint64 allocatablePixels = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    if (source.size() > MOST_BYTES
        || pixels > (reader.format() == "jpeg" ? MOST_PIXELS : allocatablePixels)) {
        emit failed("L'immagine è troppo grande. Scegline un'altra.");
        return;
    }

    QImage photo;
    if (!size.isEmpty()) {
        reader.setScaledSize(fitted(size));
        photo = reader.read();
    }
    if (photo.isNull())
        emit failed("Il file scelto non è un'immagine leggibile.");
    else
        emit photoRead(photo);
}
