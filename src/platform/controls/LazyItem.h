#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Holds an item made from `component` while `active`, and takes its implicit size from it.
/// It stands in for Loader, which in Qt 6.4 refuses components that are bound to their context.
class LazyItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER m_active NOTIFY wantedChanged)
    Q_PROPERTY(QQmlComponent *component MEMBER m_component NOTIFY wantedChanged)

public:
    explicit LazyItem(QQuickItem *parent = nullptr);

signals:
    void wantedChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void rebuild();

    bool m_active = true;
    QQmlComponent *m_component = nullptr;
    QPointer<QQuickItem> m_item;
};
