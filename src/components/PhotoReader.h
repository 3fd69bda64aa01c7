#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Turns the file that the camera or the picker delivered into a photo fit to be stored.
class PhotoReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LONGEST_SIDE = 800;

    using QObject::QObject;

    /// Answers at once with one of the two signals.
    Q_INVOKABLE void read(const QUrl &file);

signals:
    /// Upright, and no longer than LONGEST_SIDE.
    void photoRead(const QImage &photo);
    void failed(const QString &message);
};
