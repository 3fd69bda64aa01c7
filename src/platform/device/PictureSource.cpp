/*
 * Asks for the camera, where Qt supports permissions, before requesting the viewfinder, and lends
 * each shot a temporary folder.
 */
#include "platform/device/PictureSource.h"

#include <QCoreApplication>
#include <QStandardPaths>

#if defined(QT_FEATURE_permissions) && QT_FEATURE_permissions == 1
#include <QPermissions>
#define ASK_FOR_PERMISSIONS
#endif

void PictureSource::takePhoto()
{
#ifdef ASK_FOR_PERMISSIONS
    qApp->requestPermission(QCameraPermission(), this, [this](const QPermission &answer) {
        if (answer.status() == Qt::PermissionStatus::Granted)
            emit viewfinderRequested();
        else
            emit permissionRefused();
    });
#else
    emit viewfinderRequested();
#endif
}

QUrl PictureSource::picturesFolder()
{
    // On iOS the last of these stands for the photo library, and makes the dialog the photo picker.
    return QUrl::fromLocalFile(QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).last());
}

QString PictureSource::capturePath()
{
    // A new capture replaces the folder of the last one, deleting whatever was left in it.
    return m_captureFolder.emplace().filePath("photo.jpg");
}

void PictureSource::deliverCapture(const QString &path)
{
    // Receivers must read the file while this signal runs, because the reset below deletes it with
    // its folder.
    emit pictureChosen(QUrl::fromLocalFile(path));
    m_captureFolder.reset();
}
