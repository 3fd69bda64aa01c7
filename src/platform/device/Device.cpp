/*
 * Makes the device a direct child of its engine, where create() looks it up.
 */
#include "platform/device/Device.h"

Device::Device(const DeviceServices &services, QQmlEngine &engine) : QObject(&engine), m_services(services)
{
    // Keeps QML from taking over the object.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Device *Device::create(QQmlEngine *engine, QJSEngine *)
{
    return engine->findChild<Device *>(QString(), Qt::FindDirectChildrenOnly);
}
