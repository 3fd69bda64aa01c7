// The yardstick for the start: the least that a Qt Quick Controls program costs.

#include "Memory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls\nApplicationWindow { width: 390; height: 844; visible: true }");
    reportAtNextFrame(qobject_cast<QQuickWindow *>(engine.rootObjects().at(0)));
    return QGuiApplication::exec();
}
