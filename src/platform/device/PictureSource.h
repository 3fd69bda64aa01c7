#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The device's camera and its pictures. A request is answered by pictureChosen(), by one of the
/// failures, or not at all when the user backs out.
///
/// Viewfinder and picker are QML, and are loaded only when this asks for them: the mere presence of a
/// camera object starts the whole media stack.
class PictureSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A service of the device.")
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void takePhoto();
    Q_INVOKABLE virtual void browseForPhoto() { emit pickerRequested(); }

    static QUrl picturesFolder();
    /// Where the viewfinder is to write its shot.
    Q_INVOKABLE QString capturePath();
    /// Hands the shot on, and then deletes it.
    Q_INVOKABLE void deliverCapture(const QString &path);

signals:
    void viewfinderRequested();
    void pickerRequested();

    void pictureChosen(const QUrl &file);
    void cameraUnavailable();
    void permissionRefused();

private:
    std::optional<QTemporaryDir> m_captureFolder;
};
