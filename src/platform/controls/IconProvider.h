#pragma once

#include <QQuickImageProvider>

/// Draws the line icons in any colour, so that colours live in the style sheet alone.
/// An address reads "image://icon/back/ffffff".
class IconProvider : public QQuickImageProvider
{
public:
    explicit IconProvider(QString folder) : QQuickImageProvider(Image), m_folder(std::move(folder)) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QString m_folder;
};
