#include "platform/DateFormatter.h"

#include <QTimeZone>

const QLocale &DateFormatter::locale()
{
    static const QLocale italian("it_IT");
    return italian;
}

DateFormatter DateFormatter::shortDate()
{
    return DateFormatter(locale().dateFormat(QLocale::ShortFormat));
}

QString DateFormatter::format(const Moment &moment) const
{
    if (!moment)
        return "";
    // UTC only because it has every time of day, also those that summer time skips.
    return locale().toString(QDateTime(moment.date(), moment.time(), QTimeZone::utc()), m_pattern);
}
