#pragma once

#include "platform/DateFormatter.h"

/// How the records word a value that is missing.
namespace Texts {

inline QString orNotAvailable(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("N.D.") : text;
}

inline QString shortDate(const Moment &moment)
{
    return orNotAvailable(DateFormatter::shortDate().format(moment));
}

} // namespace Texts
