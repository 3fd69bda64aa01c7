#include "platform/device/SystemFacts.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QWindow>

QString SystemFacts::platformVersion() const
{
    // Not QSysInfo's product name: a desktop distribution's can contain "AND" or "IOS" by chance.
    const auto system = QOperatingSystemVersion::current();
    return system.name().toUpper() + u' ' + system.version().toString();
}

double SystemFacts::screenDpi() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return qRound(screen->physicalDotsPerInch() * screen->devicePixelRatio());
}

QSize SystemFacts::screenResolution() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen->size() * screen->devicePixelRatio();
}

QMargins SystemFacts::safeAreaMargins([[maybe_unused]] const QWindow &window) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return window.safeAreaMargins();
#else
    return {};
#endif
}

int SystemFacts::keyboardOverlap(const QWindow &window) const
{
    const QRectF keyboard = QGuiApplication::inputMethod()->keyboardRectangle();
    return keyboard.isEmpty() ? 0 : std::max(0, window.height() - qRound(keyboard.top()));
}
