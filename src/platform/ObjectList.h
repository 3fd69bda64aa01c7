#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// What a screen sees of an ObservableList: rows with the one role "item".
class ObjectList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to records and presentation models.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    bool isEmpty() const { return count() == 0; }

    /// False while the list is empty only because its content could not be read.
    bool isAvailable() const { return m_available; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void availableChanged();

protected:
    virtual QObject *objectAt(int row) const = 0;
    void setAvailable(bool available);

private:
    bool m_available = true;
};
