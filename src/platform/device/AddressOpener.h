#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Hands a web, "tel:", "sms:" or "mailto:" address to the system.
class AddressOpener : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void open(const QString &address);

    /// What follows the colon of a number or a mailbox reaches the other app as it was typed: a "#"
    /// starts no fragment there, and a "?" no query.
    static QUrl toUrl(const QString &address);
};
