#pragma once

#include <QPointer>
#include <QQuickItem>

/// Scrolls a Flickable so that the text being typed in it is in view: when a field takes the focus,
/// when its cursor moves, and when the keyboard takes some of the room.
class CursorFollower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable MEMBER m_flickable NOTIFY flickableChanged REQUIRED)
    Q_PROPERTY(qreal margin MEMBER m_margin NOTIFY marginChanged)

public:
    explicit CursorFollower(QObject *parent = nullptr);

signals:
    void flickableChanged();
    void marginChanged();

private slots:
    void revealCursorLater();

private:
    void followFocus(QObject *focused);
    void revealCursor();

    QQuickItem *m_flickable = nullptr;
    qreal m_margin = 0;
    QPointer<QQuickItem> m_field;
};
