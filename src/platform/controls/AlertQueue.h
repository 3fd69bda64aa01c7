#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The alerts that wait for the user's OK, shown one at a time.
class AlertQueue : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showing READ isShowing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    using QObject::QObject;

    /// An alert that is waiting already is not added again.
    void show(const QString &title, const QString &message);
    Q_INVOKABLE void dismiss();

    bool isShowing() const { return !m_alerts.isEmpty(); }
    QString title() const { return m_alerts.value(0).first; }
    QString message() const { return m_alerts.value(0).second; }

signals:
    void changed();

private:
    QList<std::pair<QString, QString>> m_alerts;
};
