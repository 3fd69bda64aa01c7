#pragma once

#include "platform/device/SystemFacts.h"

/// Tells on which operating system the app runs.
namespace DeviceUtils {

/// "IOS", "BB", "ANDROID" or the empty text.
QString OS(const SystemFacts &system);
bool isIOS(const SystemFacts &system);
bool isAndroid(const SystemFacts &system);

} // namespace DeviceUtils
