/*
 * Provides no notification service on the desktop; callers receive null.
 */
#include "platform/device/Device.h"

std::unique_ptr<NotificationService> createNotificationService()
{
    return nullptr;
}
