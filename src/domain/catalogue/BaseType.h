#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// An entry of the catalogue, which never changes. An entry read back with a record is an object of
/// its own, so entries are matched by identifier and never by identity.
class BaseType : public QObject, public std::enable_shared_from_this<BaseType>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entries come from the catalogue.")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit BaseType(QString id = {}, QString label = {}, QString description = {})
        : m_id(std::move(id)), m_label(std::move(label)), m_description(std::move(description))
    {
    }

    /// Stored with the records, and so part of the file format.
    QString id() const { return m_id; }
    QString label() const { return m_label; }
    QString description() const { return m_description; }

private:
    const QString m_id;
    const QString m_label;
    const QString m_description;
};
