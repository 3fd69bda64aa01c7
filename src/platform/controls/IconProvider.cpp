/*
 * Draws an SVG icon in one colour, with file name and hex colour both taken from an id such as
 * "bell/ff0000".
 */
#include "platform/controls/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QSvgRenderer drawing(m_folder + u'/' + id.section(u'/', 0, 0) + ".svg");
    QImage icon(requestedSize.isEmpty() ? drawing.defaultSize() : requestedSize,
                QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    QPainter painter(&icon);
    drawing.render(&painter);
    // Keeps the transparency already drawn, so the fill below colours just the icon's shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), QColor(u'#' + id.section(u'/', 1)));
    *size = icon.size();
    return icon;
}
