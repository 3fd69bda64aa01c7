/*
 * Presents the objects of a derived list to Qt's views as a flat model with a single role.
 */
#include "platform/ObjectList.h"

namespace {
constexpr int ItemRole = Qt::UserRole;
}

int ObjectList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ObjectList::data(const QModelIndex &index, int role) const
{
    if (role != ItemRole || !index.isValid() || index.row() >= count())
        return {};
    return QVariant::fromValue(objectAt(index.row()));
}

QHash<int, QByteArray> ObjectList::roleNames() const
{
    return {{ItemRole, "item"}};
}

void ObjectList::setAvailable(bool available)
{
    if (std::exchange(m_available, available) != available)
        emit availableChanged();
}
