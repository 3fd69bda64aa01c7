#pragma once

#include "platform/Observable.h"

#include <optional>

/// Knows the second tap of a double tap, wherever the two fall. It goes by the times that the events
/// carry, so a tap that had to wait for a slow screen is not taken for a later one.
class DoubleTap : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Whether the latest press is such a tap; set before any item gets the press.
    Q_PROPERTY(bool second READ isSecond NOTIFY secondChanged)

public:
    using Observable::Observable;

    Q_INVOKABLE void watch();

    bool isSecond() const { return m_second; }

signals:
    void secondChanged();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::optional<quint64> m_lastRelease;
    bool m_second = false;
};
