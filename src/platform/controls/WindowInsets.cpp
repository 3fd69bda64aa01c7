/*
 * Recomputes all insets whenever the followed window's height, the keyboard or, from Qt 6.9, the
 * safe area changes.
 */
#include "platform/controls/WindowInsets.h"

#include "platform/device/Device.h"

#include <QGuiApplication>

void WindowInsets::follow(QQuickWindow *window)
{
    const auto update = [this, window] {
        const SystemFacts &system = Device::of(*window).system();
        QMargins insets = system.safeAreaMargins(*window);
        // The larger, not the sum, as both start at the bottom edge: 34 and 300 give 300.
        insets.setBottom(std::max(insets.bottom(), system.keyboardOverlap(*window)));
        change(m_insets, insets, &WindowInsets::changed);
    };
    connect(window, &QWindow::heightChanged, this, update);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, window, update);
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    window->setFlag(Qt::ExpandedClientAreaHint);
    connect(window, &QWindow::safeAreaMarginsChanged, this, update);
#endif
    update();
}
