/*
 * Holds what a menu row shows and where it leads, as properties that QML can bind to and write. A
 * write through a property emits its signal when the value differs; C++ code of this class that
 * assigned a field directly would have to emit the signal itself.
 */
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// One row of a fixed menu. A tap pushes its `viewClass` with its `data` and `context`; in an editor
/// the `key` tells instead which value the row stands for.
class MenuItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key NOTIFY keyChanged)
    Q_PROPERTY(QVariant icon MEMBER icon NOTIFY iconChanged)
    Q_PROPERTY(int iconWidth MEMBER iconWidth NOTIFY layoutChanged)
    Q_PROPERTY(int iconHeight MEMBER iconHeight NOTIFY layoutChanged)
    Q_PROPERTY(QString label MEMBER label NOTIFY labelChanged)
    Q_PROPERTY(QString message MEMBER message NOTIFY messageChanged)
    Q_PROPERTY(QString viewClass MEMBER viewClass NOTIFY destinationChanged)
    Q_PROPERTY(QVariant data MEMBER data NOTIFY destinationChanged)
    Q_PROPERTY(QString decorator MEMBER decorator NOTIFY decoratorChanged)
    Q_PROPERTY(int height MEMBER height NOTIFY layoutChanged)
    Q_PROPERTY(bool visible MEMBER visible NOTIFY layoutChanged)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)
    Q_PROPERTY(QVariant context MEMBER context NOTIFY destinationChanged)

public:
    // Every argument has a default, so QML can create an empty row and fill in its properties.
    // Inside the brackets each name means the parameter, not the field, and the parameters are
    // left moved from, so a constructor body should not read them.
    explicit MenuItem(QString label = {}, QString viewClass = {}, QVariant data = {}, QString message = {},
                      QVariant icon = {})
        : icon(std::move(icon)), label(std::move(label)), message(std::move(message)),
          viewClass(std::move(viewClass)), data(std::move(data))
    {
    }

signals:
    void keyChanged();
    void iconChanged();
    // Shared by the icon's width and height, the row's height and its visibility.
    void layoutChanged();
    void labelChanged();
    void messageChanged();
    // Shared by `viewClass`, `data` and `context`, which a push uses together.
    void destinationChanged();
    void decoratorChanged();
    void enabledChanged();

private:
    QString key;
    QVariant icon;
    int iconWidth = 0;
    int iconHeight = 0;
    QString label;
    QString message;
    QString viewClass;
    QVariant data;
    QString decorator;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    QVariant context;
};
