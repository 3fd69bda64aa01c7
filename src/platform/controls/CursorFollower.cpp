/*
 * Keeps the cursor of the focused text field within the visible part of a Flickable. Changes of
 * focus, cursor and height all lead to revealCursorLater(), which queues the actual scrolling.
 */
#include "platform/controls/CursorFollower.h"

#include <QGuiApplication>
#include <QQmlProperty>

CursorFollower::CursorFollower(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &CursorFollower::followFocus);
    connect(this, &CursorFollower::flickableChanged, this, [this] {
        connect(m_flickable, &QQuickItem::heightChanged, this, &CursorFollower::revealCursorLater);
    });
}

void CursorFollower::followFocus(QObject *focused)
{
    // Otherwise a field that is focused again would be connected twice.
    if (m_field)
        m_field->disconnect(this);
    auto *item = qobject_cast<QQuickItem *>(focused);
    const bool isOwnField =
        item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && m_flickable->isAncestorOf(item);
    m_field = isOwnField ? item : nullptr;
    if (!m_field)
        return;
    QQmlProperty(m_field, "cursorRectangle").connectNotifySignal(this, SLOT(revealCursorLater()));
    revealCursorLater();
}

void CursorFollower::revealCursorLater()
{
    // By then the layout has settled, and a tap has put the cursor in its place.
    QMetaObject::invokeMethod(this, &CursorFollower::revealCursor, Qt::QueuedConnection);
}

void CursorFollower::revealCursor()
{
    // The field may have lost the focus or been destroyed since the call was queued.
    if (!m_field)
        return;

    const QRectF cursor =
        m_field->mapRectToItem(m_flickable, m_field->inputMethodQuery(Qt::ImCursorRectangle).toRectF());
    const qreal above = std::min(cursor.top() - m_margin, 0.0);
    const qreal below = std::max(cursor.bottom() + m_margin - m_flickable->height(), 0.0);
    // With height 400, margin 20 and a cursor from 410 to 430, below is 50 and the content moves
    // up by 50. If both edges stick out, the lower one wins.
    const qreal position = m_flickable->property("contentY").toReal() + (below > 0 ? below : above);
    const qreal limit = m_flickable->property("contentHeight").toReal() - m_flickable->height();
    // Content shorter than the view gives a negative limit, which std::clamp must not get as its
    // upper bound.
    m_flickable->setProperty("contentY", std::clamp(position, 0.0, std::max(limit, 0.0)));
}
