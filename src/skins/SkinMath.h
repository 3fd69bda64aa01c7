#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The sums that the renderers and skins need.
class SkinMath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canDelayPresses READ canDelayPresses CONSTANT)

public:
    using QObject::QObject;

    /// Qt 6.4 hands a delayed press of a finger on too late and in the wrong place; 6.8 does not.
    static bool canDelayPresses() { return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0); }

    /// Each channel at 80 percent, without its fraction.
    Q_INVOKABLE QColor darkened(const QColor &color) const;
    /// Transparent when there are no colours.
    Q_INVOKABLE QColor alternatingColor(const QStringList &colors, int row) const;
    /// The nearest page, halves going up.
    Q_INVOKABLE int pageAt(qreal position, qreal pageSize) const;
    /// A row's second text without the empty lines that missing values leave in it.
    Q_INVOKABLE QString withoutBlankLines(const QString &text) const;
};
