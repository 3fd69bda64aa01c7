#pragma once

#include <QPointF>
#include <QString>

/// Fits a picture of one size into a box of another. A size is a point: x its width, y its height.
namespace ResizeMath {

/// Covers the whole box and overflows it on one axis.
inline const QString METHOD_PAN_AND_SCAN = QStringLiteral("panAndScan");
/// Fits the whole picture inside the box.
inline const QString METHOD_LETTERBOX = QStringLiteral("letterbox");
/// Takes exactly the box's size, whatever the proportions.
inline const QString METHOD_RAW = QStringLiteral("raw");

/// Any text that names no method means "raw".
QString fixMethod(const QString &method);

/// The factors for the source's width and height, which must be above 0.
QPointF scale(QPointF sourceSize, QPointF targetSize, const QString &method, bool allowEnlarge = true);

QPointF newDimensions(QPointF sourceSize, QPointF targetSize, const QString &method,
                      bool allowEnlarge = true);

} // namespace ResizeMath
