#pragma once

// Qt's JNI classes are in the headers of every system, but declared only for Android.
#include <QtCore/qglobal.h>
#define Q_OS_ANDROID
