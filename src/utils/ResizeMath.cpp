/*
 * Computes scale factors from the two sizes and the method, then applies them to the source to get
 * its new size.
 */
#include "utils/ResizeMath.h"

#include <algorithm>

QString ResizeMath::fixMethod(const QString &method)
{
    return method == METHOD_PAN_AND_SCAN || method == METHOD_LETTERBOX ? method : METHOD_RAW;
}

QPointF ResizeMath::scale(QPointF sourceSize, QPointF targetSize, const QString &method, bool allowEnlarge)
{
    double x = targetSize.x() / sourceSize.x();
    double y = targetSize.y() / sourceSize.y();
    // For 200 x 100 in a box of 100 x 100 the factors are 0.5 and 1: pan and scan takes 1 for
    // both, letterbox 0.5, and raw keeps them apart.
    if (fixMethod(method) != METHOD_RAW)
        x = y = method == METHOD_PAN_AND_SCAN ? std::max(x, y) : std::min(x, y);
    // Without enlarging, each factor is capped by itself, so a raw picture can stay smaller than
    // the box on one axis.
    return allowEnlarge ? QPointF(x, y) : QPointF(std::min(x, 1.0), std::min(y, 1.0));
}

QPointF ResizeMath::newDimensions(QPointF sourceSize, QPointF targetSize, const QString &method,
                                  bool allowEnlarge)
{
    const QPointF factors = scale(sourceSize, targetSize, method, allowEnlarge);
    return {sourceSize.x() * factors.x(), sourceSize.y() * factors.y()};
}
