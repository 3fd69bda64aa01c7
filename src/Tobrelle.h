#pragma once

#include "persistence/DataContext.h"
#include "platform/ObjectContext.h"
#include "platform/controls/AlertQueue.h"
#include "platform/device/Device.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

/// The application: opens the window on the splash image, then builds the shared objects and shows the
/// tabs. It takes part in the object context like a screen.
class Tobrelle : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by main().")
    Q_PROPERTY(DataContext *dataContext MEMBER m_dataContext NOTIFY dataContextChanged)
    Q_PROPERTY(LocalNotification *localNotification MEMBER m_localNotification)
    Q_PROPERTY(ObjectContext *objectContext READ objectContext NOTIFY phaseChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(AlertQueue *alerts READ alerts CONSTANT)

public:
    enum Phase { Starting, Running, Failed };
    Q_ENUM(Phase)

    Tobrelle(QString storageDirectory, const DeviceServices &device);

    QQuickWindow *window() const;
    Phase phase() const { return m_phase; }
    /// None unless the app is running.
    ObjectContext *objectContext() const { return m_objectContext.get(); }
    AlertQueue *alerts() { return &m_alerts; }

signals:
    void dataContextChanged();
    void phaseChanged();
    /// The shared objects are ready for the screens.
    void started();
    /// This is the first start after an install or an update.
    void firstStarted();

private:
    void createShell();
    void start();
    void initData();

    const QString m_storageDirectory;
    const DeviceServices m_device;
    Phase m_phase = Starting;
    DataContext *m_dataContext = nullptr;
    LocalNotification *m_localNotification = nullptr;
    AlertQueue m_alerts;
    std::unique_ptr<ObjectContext> m_objectContext;
    // Last, so that the screens are gone before the objects that they show.
    QQmlApplicationEngine m_engine;
};
