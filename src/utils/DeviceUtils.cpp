/*
 * Derives the operating system from marks in the platform's version text; the two checks compare
 * that result.
 */
#include "utils/DeviceUtils.h"

QString DeviceUtils::OS(const SystemFacts &system)
{
    const QString version = system.platformVersion();
    // The search is case-sensitive and the first match wins, in the order IOS, QNX, AND.
    if (version.contains("IOS"))
        return "IOS";
    if (version.contains("QNX"))
        return "BB";
    if (version.contains("AND"))
        return "ANDROID";
    return "";
}

bool DeviceUtils::isIOS(const SystemFacts &system)
{
    return OS(system) == "IOS";
}

bool DeviceUtils::isAndroid(const SystemFacts &system)
{
    return OS(system) == "ANDROID";
}
