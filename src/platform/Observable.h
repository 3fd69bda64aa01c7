#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <type_traits>
#include <utility>

/// An object whose fields notify their watchers, and only when they really change.
class Observable : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

protected:
    /// The replaced value lives until the watchers have run, so none of them meets a dead record.
    template <class Self, class T>
    bool change(T &field, std::type_identity_t<T> value, void (Self::*changed)())
    {
        if (same(field, value))
            return false;
        [[maybe_unused]] const T previous = std::exchange(field, std::move(value));
        (static_cast<Self *>(this)->*changed)();
        return true;
    }

private:
    template <class T>
    static bool same(const T &a, const T &b)
    {
        // Qt's null text equals its empty one, but here "none" and "empty" are different values.
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
            return a.isNull() == b.isNull() && a == b;
        else
            return a == b;
    }
};
