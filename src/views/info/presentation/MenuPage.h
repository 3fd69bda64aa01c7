/*
 * Carries a page's picture, title and text to QML, where each can be bound and written.
 */
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// One page of the instructions for use.
class MenuPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl image MEMBER m_image NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)

public:
    // The defaults let QML create an empty page and then set its properties.
    explicit MenuPage(QUrl image = {}, QString title = {}, QString text = {})
        : m_image(std::move(image)), m_title(std::move(title)), m_text(std::move(text))
    {
    }

signals:
    // One signal for all three, so a change to one has bindings on the others evaluated again too.
    void changed();

private:
    QUrl m_image;
    QString m_title;
    QString m_text;
};
