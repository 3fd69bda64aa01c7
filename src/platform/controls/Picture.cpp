/*
 * Shows built-in artwork or a photo, both held in one cache keyed by content or path and by pixel
 * width. Changes of source, record icon or size call polish(), and updatePolish() picks the image.
 * An uncached photo is decoded on a worker thread; its result enters the cache and a second polish
 * finds it there. The cache itself is touched outside the worker only.
 */
#include "platform/controls/Picture.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QtConcurrentRun>

namespace {

QCache<QString, QImage> &cache()
{
    constexpr qsizetype capacityInBytes = 16 * 1024 * 1024;
    static QCache<QString, QImage> images(capacityInBytes);
    return images;
}

void remember(const QString &key, const QImage &image)
{
    // The cache owns the copy and may drop it at any insert, so callers copy the image out instead
    // of keeping the pointer.
    cache().insert(key, new QImage(image), image.sizeInBytes());
}

QImage artwork(const QUrl &address, QSize size)
{
    const QString key = address.path() + u'@' + QString::number(size.width());
    if (const QImage *known = cache().object(key))
        return *known;
    QImageReader reader(u':' + address.path());
    reader.setScaledSize(size);
    const QImage image = reader.read();
    remember(key, image);
    return image;
}

QImage roundPhoto(const QByteArray &bytes, QSize size)
{
    const QImage whole = QImage::fromData(bytes);
    if (whole.isNull())
        return {};
    // Cuts the largest centred square: a 400 by 300 photo yields side 300, starting at x 50 and y
    // 0.
    const int side = std::min(whole.width(), whole.height());
    const QRect middle((whole.width() - side) / 2, (whole.height() - side) / 2, side, side);

    QImage round(size, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(whole.copy(middle).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawEllipse(round.rect());
    return round;
}

} // namespace

Picture::Picture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(&m_decoding, &QFutureWatcherBase::finished, this, [this] {
        // A failed decode is remembered as a null image, so it leads to the fallback without being
        // decoded again.
        remember(std::exchange(m_awaitedPhoto, {}), m_decoding.result());
        refresh();
    });
}

void Picture::setSource(const QVariant &source)
{
    // Without this, a record shown earlier would go on triggering refreshes.
    if (m_record)
        m_record->disconnect(this);
    m_record = source.value<QObject *>();
    m_artwork = source.toUrl();
    if (m_record)
        QQmlProperty(m_record, "icon").connectNotifySignal(this, SLOT(refresh()));
    refresh();
    emit sourceChanged();
}

void Picture::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}

void Picture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        refresh();
}

void Picture::updatePolish()
{
    if (pixelSize().isEmpty())
        return;
    const QVariant icon = m_record ? m_record->property("icon") : m_artwork;
    if (icon.typeId() == QMetaType::QByteArray)
        showPhoto(icon.toByteArray());
    else
        show(icon.toUrl().isEmpty() ? QImage() : artwork(icon.toUrl(), pixelSize()));
}

QSize Picture::pixelSize() const
{
    return (size() * window()->effectiveDevicePixelRatio()).toSize();
}

void Picture::showPhoto(const QByteArray &bytes)
{
    const QString key = QString("%1:%2@%3").arg(qHash(bytes)).arg(bytes.size()).arg(pixelSize().width());
    if (const QImage *known = cache().object(key)) {
        show(*known);
        return;
    }
    // Blank while decoding, so that the previous picture does not stand in for the new one.
    m_image = {};
    update();
    // The same photo is not started twice. A different one replaces the watched future, so the
    // result that arrives belongs to the awaited key.
    if (std::exchange(m_awaitedPhoto, key) != key)
        m_decoding.setFuture(QtConcurrent::run(roundPhoto, bytes, pixelSize()));
}

void Picture::show(const QImage &image)
{
    m_image = image.isNull() ? artwork(m_fallback, pixelSize()) : image;
    update();
}
