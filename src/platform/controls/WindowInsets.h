#pragma once

#include "platform/Observable.h"

#include <QMargins>
#include <QQuickWindow>

/// The edges of the window that content must keep clear of: notch, home indicator and soft keyboard.
class WindowInsets : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int top READ top NOTIFY changed)
    Q_PROPERTY(int bottom READ bottom NOTIFY changed)

public:
    using Observable::Observable;

    Q_INVOKABLE void follow(QQuickWindow *window);

    int top() const { return m_insets.top(); }
    int bottom() const { return m_insets.bottom(); }

signals:
    void changed();

private:
    QMargins m_insets;
};
