#pragma once

#include <QFile>
#include <QQuickWindow>

#include <iostream>

/// A line of Linux's account of this process, such as "VmRSS", in kilobytes.
inline double memoryFigure(const QByteArray &name)
{
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.mid(text.indexOf(name)).simplified().split(' ').value(1).toDouble();
}

/// Prints the peak memory at the window's next frame, and ends the process there.
inline void reportAtNextFrame(QQuickWindow *window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        std::cout << memoryFigure("VmHWM") << std::endl;
        std::_Exit(0);
    });
}
