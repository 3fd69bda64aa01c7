#pragma once

#include "platform/Moment.h"

#include <QQuickItem>

/// The arithmetic of the date and time spinners: which row of each wheel stands for `value`, and which
/// moment a turn asks for. It never changes `value` itself, and never asks for a day that does not exist.
class MomentSpinner : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Moment value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)
    Q_PROPERTY(QStringList monthLabels READ monthLabels CONSTANT)
    Q_PROPERTY(QStringList yearLabels READ yearLabels CONSTANT)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY valueChanged)
    Q_PROPERTY(int dayRow READ dayRow NOTIFY valueChanged)
    Q_PROPERTY(int monthRow READ monthRow NOTIFY valueChanged)
    Q_PROPERTY(int yearRow READ yearRow NOTIFY valueChanged)
    Q_PROPERTY(int hourRow READ hourRow NOTIFY valueChanged)
    Q_PROPERTY(int minuteRow READ minuteRow NOTIFY valueChanged)

public:
    explicit MomentSpinner(QQuickItem *parent = nullptr);

    Moment value() const { return m_value; }
    /// None is shown as the current moment.
    void setValue(const Moment &value);

    static QStringList dayLabels();
    static QStringList monthLabels();
    static QStringList yearLabels();
    static QStringList hourLabels();
    static QStringList minuteLabels();

    int daysInMonth() const { return m_value.date().daysInMonth(); }
    int dayRow() const { return m_value.date().day() - 1; }
    int monthRow() const { return m_value.date().month() - 1; }
    int yearRow() const;
    int hourRow() const { return m_value.time().hour(); }
    int minuteRow() const { return m_value.time().minute(); }

    Q_INVOKABLE void pickDay(int row);
    Q_INVOKABLE void pickMonth(int row) { pickDate(m_value.date().year(), row + 1); }
    Q_INVOKABLE void pickYear(int row);
    Q_INVOKABLE void pickHour(int row) { emit edited({m_value.date(), QTime(row, minuteRow())}); }
    Q_INVOKABLE void pickMinute(int row) { emit edited({m_value.date(), QTime(hourRow(), row)}); }

signals:
    void valueChanged();
    /// Only ever the user's doing.
    void edited(const Moment &moment);

private:
    void pickDate(int year, int month);

    Moment m_value;
    /// Remembered so that the 31st is still the 31st after the month wheel has passed February.
    int m_wishedDay;
};
