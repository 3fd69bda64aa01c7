#pragma once

#include <QString>

class NotificationService;
class ObjectContext;
class SystemFacts;

/// The list of the app's shared objects.
struct Config
{
    QString storageDirectory;
    /// None on a device without one.
    NotificationService *notifications;
    const SystemFacts &system;

    void declareIn(ObjectContext &context) const;
};
