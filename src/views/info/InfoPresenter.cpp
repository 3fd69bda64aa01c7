/*
 * Composes the version label and a text with the screen's measurements, read from the device at
 * each call.
 */
#include "views/info/InfoPresenter.h"

#include "domain/catalogue/AppData.h"
#include "platform/device/Device.h"

#include <cmath>

QString InfoPresenter::version()
{
    return "Tobrelle " + AppData::APP_VERSION_DESCRIPTION();
}

QString InfoPresenter::debugDeviceInfo() const
{
    const SystemFacts &system = Device::of(*this).system();
    const double dpi = system.screenDpi();
    const double x = system.screenResolution().width();
    const double y = system.screenResolution().height();
    const auto exact = [](double number) {
        // Writes the fewest digits that still give the same number, without an exponent: 160
        // becomes "160".
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    };
    // The size is the diagonal in pixels divided by the density: 1200 x 1600 at 400 gives 2000 /
    // 400 = 5.
    return QString("applicationDPI: %1\nscreenDPI: %2\nscreenSize: %3\nscreenX: %4 - screenY: %5")
        .arg(exact(APPLICATION_DPI), exact(dpi), exact(std::sqrt(x * x + y * y) / dpi), exact(x), exact(y));
}
