#pragma once

#include "platform/device/AddressOpener.h"
#include "platform/device/NotificationService.h"
#include "platform/device/PictureSource.h"
#include "platform/device/SystemFacts.h"

#include <QQmlEngine>

/// All that the app asks of the device it runs on, apart from the Clock.
struct DeviceServices
{
    SystemFacts &system;
    AddressOpener &opener;
    PictureSource &pictures;
    /// None on a device without one.
    NotificationService *notifications;
};

/// Defined once for each system, in its own folder.
std::unique_ptr<NotificationService> createNotificationService();

/// The device's services as the screens of one QML engine reach them.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AddressOpener *opener READ opener CONSTANT)
    Q_PROPERTY(PictureSource *pictures READ pictures CONSTANT)

public:
    Device(const DeviceServices &services, QQmlEngine &engine);

    static Device *create(QQmlEngine *engine, QJSEngine * = nullptr);
    /// The device of an object that was declared in QML.
    static Device &of(const QObject &object) { return *create(qmlEngine(&object)); }

    const SystemFacts &system() const { return m_services.system; }
    AddressOpener *opener() const { return &m_services.opener; }
    PictureSource *pictures() const { return &m_services.pictures; }

private:
    DeviceServices m_services;
};
