/*
 * Answers from Qt's primary screen, input method and operating system facts, and derives the
 * keyboard overlap from them. That calculation goes through the virtual getters, so an override
 * changes it too.
 */
#include "platform/device/SystemFacts.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QWindow>

QString SystemFacts::platformVersion() const
{
    // Not QSysInfo's product name: a desktop distribution's can contain "AND" or "IOS" by chance.
    const auto system = QOperatingSystemVersion::current();
    // keyboardOverlap() tests this text for "ANDROID", so the capitals matter.
    return system.name().toUpper() + u' ' + system.version().toString();
}

double SystemFacts::screenDpi() const
{
    return qRound(QGuiApplication::primaryScreen()->physicalDotsPerInch() * pixelRatio());
}

double SystemFacts::pixelRatio() const
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

QSize SystemFacts::screenResolution() const
{
    return QGuiApplication::primaryScreen()->size() * pixelRatio();
}

QMargins SystemFacts::safeAreaMargins([[maybe_unused]] const QWindow &window) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return window.safeAreaMargins();
#else
    return {};
#endif
}

QRectF SystemFacts::keyboardRectangle() const
{
    return QGuiApplication::inputMethod()->keyboardRectangle();
}

int SystemFacts::keyboardOverlap(const QWindow &window) const
{
    const QRectF keyboard = keyboardRectangle();
    const double scale = platformVersion().startsWith("ANDROID") ? pixelRatio() : 1;
    // With a window height of 800, a keyboard top of 1250 and a scale of 2.5, the overlap is 800 -
    // 500 = 300. An empty rectangle is caught first, since its top of 0 would count as full cover.
    return keyboard.isEmpty() ? 0 : std::max(0, window.height() - qRound(keyboard.top() / scale));
}
