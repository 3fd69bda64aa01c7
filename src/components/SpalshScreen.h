#pragma once

#include <QQuickItem>
#include <QUrl>

/// Chooses the splash image that suits the device's screen.
class SpalshScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY sourceSizeChanged)

public:
    struct Image
    {
        const char *drawing;
        QSize size;
    };

    static constexpr Image DEFAULT_SPLASH{"qrc:/assets/pictures/splash.svg", {320, 480}};
    static constexpr Image DEFAULT_SPLASH_2X{"qrc:/assets/pictures/splash.svg", {640, 960}};
    static constexpr Image DEFAULT_SPLASH_ANDROID_480x800{"qrc:/assets/pictures/splash-tall.svg", {480, 800}};

    using QQuickItem::QQuickItem;

    QUrl source() const { return QUrl(image().drawing); }
    /// In the window's own units, as an Image expects it, and no larger than it is shown.
    QSize sourceSize() const;

signals:
    void sourceSizeChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    const Image &image() const;
};
