/*
 * Passes a species' values to QML as one copyable value, which also fits into the data of a push.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The reference values of a healthy adult of one species, at rest.
struct PhysiologicalData
{
    // A gadget has no signals, so QML is not told of a field changed later; fill the value before
    // handing it over.
    Q_GADGET
    QML_VALUE_TYPE(physiologicalData)
    Q_PROPERTY(QString species MEMBER species CONSTANT)
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(QString temperature MEMBER temperature CONSTANT)
    Q_PROPERTY(QString heartRate MEMBER heartRate CONSTANT)
    Q_PROPERTY(QString breathingRate MEMBER breathingRate CONSTANT)
    Q_PROPERTY(QString gestation MEMBER gestation CONSTANT)
    Q_PROPERTY(QString lifeSpan MEMBER lifeSpan CONSTANT)

public:
    // The fields stay public and without a constructor, so that they can be initialised by name,
    // in this order.
    QString species;
    QString picture;
    QString temperature;
    QString heartRate;
    QString breathingRate;
    QString gestation;
    QString lifeSpan;
};
