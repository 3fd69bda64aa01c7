# The Android package.
find_package(Qt6 6.9 REQUIRED COMPONENTS Multimedia)

target_sources(tobrelle PRIVATE platform/android/AndroidNotificationService.cpp)
target_link_libraries(tobrelle PRIVATE Qt6::Multimedia)

math(EXPR version_code "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
set_target_properties(tobrelle PROPERTIES
    QT_ANDROID_PACKAGE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    QT_ANDROID_PACKAGE_NAME it.velmora.tobrelle
    QT_ANDROID_MIN_SDK_VERSION 28
    QT_ANDROID_VERSION_CODE ${version_code}
    QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
    QT_QML_IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
)
