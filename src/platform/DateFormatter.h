#pragma once

#include "platform/Moment.h"

#include <QLocale>

/// Writes moments in Italian, whatever the language of the device.
class DateFormatter
{
public:
    explicit DateFormatter(QString pattern) : m_pattern(std::move(pattern)) {}

    static const QLocale &locale();
    static DateFormatter shortDate();
    static DateFormatter timeOfDay() { return DateFormatter("HH:mm"); }

    /// Empty for none.
    QString format(const Moment &moment) const;

private:
    QString m_pattern;
};
