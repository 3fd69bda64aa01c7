#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// A round picture, decoded at the size at which it is shown. Photos are decoded off the user-interface
/// thread and remembered by content, so a list that was reloaded shows them again at once.
class Picture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The address of built-in artwork, or a record whose `icon` is such an address or a photo's bytes.
    /// The record is passed rather than its bytes, to keep megabytes out of the JavaScript heap.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    /// Shown for a source that is none or no picture.
    Q_PROPERTY(QUrl fallback MEMBER m_fallback NOTIFY fallbackChanged)

public:
    explicit Picture(QQuickItem *parent = nullptr);

    QVariant source() const { return m_record ? QVariant::fromValue(m_record.data()) : m_artwork; }
    void setSource(const QVariant &source);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void fallbackChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private slots:
    void refresh() { polish(); }

private:
    QSize pixelSize() const;
    void showPhoto(const QByteArray &bytes);
    void show(const QImage &image);

    QPointer<QObject> m_record;
    QUrl m_artwork;
    QUrl m_fallback;
    QImage m_image;
    QString m_awaitedPhoto;
    QFutureWatcher<QImage> m_decoding;
};
