#pragma once

#include <QMargins>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QWindow;

/// What the device says of itself, as far as Qt knows it.
class SystemFacts : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// The system's name and release in capitals, such as "ANDROID 14" or "IOS 17.2".
    virtual QString platformVersion() const;
    virtual double screenDpi() const;
    /// Physical pixels for each unit of a window.
    virtual double pixelRatio() const;
    /// In physical pixels.
    virtual QSize screenResolution() const;
    /// The edges of the window that lie under a notch, the status bar or the home indicator.
    virtual QMargins safeAreaMargins(const QWindow &window) const;
    /// As Qt reports it: in physical pixels on Android, in the window's units elsewhere.
    virtual QRectF keyboardRectangle() const;

    /// How much of the window's height the soft keyboard covers; 0 where the system resizes the window.
    int keyboardOverlap(const QWindow &window) const;
};
