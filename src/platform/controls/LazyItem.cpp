#include "platform/controls/LazyItem.h"

LazyItem::LazyItem(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &LazyItem::wantedChanged, this, &LazyItem::rebuild);
}

void LazyItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Not before the first frame: a screen's list is empty only until the screen has loaded it.
    if (m_active)
        polish();
}

void LazyItem::updatePolish()
{
    if (!m_item)
        rebuild();
}

void LazyItem::rebuild()
{
    if (!isComponentComplete())
        return;
    if (m_item) {
        // Later, because one of its own handlers may be what brought this about.
        m_item->setVisible(false);
        std::exchange(m_item, nullptr)->deleteLater();
    }
    if (!m_active || !m_component)
        return;

    auto *item = qobject_cast<QQuickItem *>(m_component->beginCreate(m_component->creationContext()));
    Q_ASSERT(item);
    item->setParent(this);
    item->setParentItem(this);
    m_component->completeCreate();
    m_item = item;

    const auto followSize = [this, item] { setImplicitSize(item->width(), item->height()); };
    connect(item, &QQuickItem::widthChanged, this, followSize);
    connect(item, &QQuickItem::heightChanged, this, followSize);
    followSize();
}
