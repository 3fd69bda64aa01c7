# The iOS bundle.
find_package(Qt6 6.9 REQUIRED COMPONENTS Multimedia)

set(catalogue ${CMAKE_CURRENT_LIST_DIR}/Assets.xcassets)
target_sources(tobrelle PRIVATE platform/ios/IosNotificationService.mm ${catalogue})
set_source_files_properties(${catalogue} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
set_source_files_properties(platform/ios/IosNotificationService.mm PROPERTIES
    COMPILE_OPTIONS "-fobjc-arc;-Wno-unused-parameter"
)
target_link_libraries(tobrelle PRIVATE Qt6::Multimedia "-framework UIKit" "-framework UserNotifications")

# The picker hands over a photo as it was taken, which on an iPhone means HEIC.
if(NOT TARGET Qt6::QMacHeifPlugin)
    message(FATAL_ERROR "The kit lacks Qt Image Formats, without which most photos cannot be read.")
endif()

# The photo picker is optional in Qt, and the system's own camera backend spares us FFmpeg.
qt_import_plugins(tobrelle
    INCLUDE Qt6::QIosOptionalPlugin_NSPhotoLibraryPlugin Qt6::QMacHeifPlugin
    INCLUDE_BY_TYPE multimedia Qt6::QDarwinMediaPlugin
)

# The launch screen is described in the property list.
set(QT_NO_SET_DEFAULT_IOS_LAUNCH_SCREEN ON)
set_target_properties(tobrelle PROPERTIES
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_LIST_DIR}/Info.plist.in
    MACOSX_BUNDLE_GUI_IDENTIFIER it.velmora.tobrelle
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    XCODE_ATTRIBUTE_ASSETCATALOG_COMPILER_APPICON_NAME AppIcon
    XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER it.velmora.tobrelle
    XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY 1
    QT_QML_IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
)
