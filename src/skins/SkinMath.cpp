/*
 * Works out colours, page numbers and row texts from the arguments alone, without any state.
 */
#include "skins/SkinMath.h"

#include <QtMath>

QColor SkinMath::darkened(const QColor &color) const
{
    // Multiplying first keeps precision: 101 gives 404 / 5 = 80. Alpha is not passed on, so the
    // result is opaque.
    return {color.red() * 4 / 5, color.green() * 4 / 5, color.blue() * 4 / 5};
}

QColor SkinMath::alternatingColor(const QStringList &colors, int row) const
{
    // A negative row counts as row 0; with two colours, row 3 takes the second.
    return colors.isEmpty() ? QColor(Qt::transparent) : QColor(colors[std::max(row, 0) % colors.size()]);
}

int SkinMath::pageAt(qreal position, qreal pageSize) const
{
    // Position 150 with pages of 100 gives floor(2.0) = 2; a page size of 0 or less gives page 0.
    return pageSize > 0 ? qFloor(position / pageSize + 0.5) : 0;
}

QString SkinMath::withoutBlankLines(const QString &text) const
{
    return text.split(u'\n', Qt::SkipEmptyParts).join(u'\n');
}
