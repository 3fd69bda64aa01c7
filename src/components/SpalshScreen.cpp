/*
 * Picks a splash image by the density and the shorter side of the screen, and works out the size
 * at which to draw it from the item's own size. A change of geometry therefore announces a new
 * sourceSize.
 */
#include "components/SpalshScreen.h"

#include "platform/device/Device.h"

#include <QGuiApplication>

QSize SpalshScreen::sourceSize() const
{
    // At a pixel ratio of 2, 640x960 becomes 320x480; an item of 300x600 then reduces it to
    // 300x450.
    const QSize whole = image().size / qGuiApp->devicePixelRatio();
    return whole.boundedTo(whole.scaled(size().toSize(), Qt::KeepAspectRatio));
}

void SpalshScreen::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    emit sourceSizeChanged();
}

const SpalshScreen::Image &SpalshScreen::image() const
{
    struct Source
    {
        double leastDpi;
        int leastShortSide;
        const Image &image;
    };
    // The first that fits is taken.
    static constexpr std::array<Source, 5> sources{{
        {0, 640, DEFAULT_SPLASH_2X},
        {320, 0, DEFAULT_SPLASH_2X},
        {0, 480, DEFAULT_SPLASH_ANDROID_480x800},
        {240, 0, DEFAULT_SPLASH_ANDROID_480x800},
        {0, 0, DEFAULT_SPLASH},
    }};

    const SystemFacts &system = Device::of(*this).system();
    const int shortSide = std::min(system.screenResolution().width(), system.screenResolution().height());
    const auto fits = [&](const Source &source) {
        return system.screenDpi() >= source.leastDpi && shortSide >= source.leastShortSide;
    };
    // The search leaves out the last entry, which is therefore the result when no other fits.
    return std::find_if(sources.begin(), sources.end() - 1, fits)->image;
}
