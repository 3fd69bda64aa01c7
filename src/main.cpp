/*
 * Sets up the Qt application and the platform services, hands them to the Tobrelle object and runs
 * the event loop.
 */
#include "Tobrelle.h"

#include <QGuiApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    // Must precede the writableLocation() call, because Qt derives AppDataLocation from the
    // application name.
    QGuiApplication::setApplicationName("Tobrelle");
    QGuiApplication::setApplicationVersion(TOBRELLE_VERSION);
    QGuiApplication::setWindowIcon(QIcon(":/assets/pictures/logo.svg"));

    // Locals are destroyed in reverse order, so these services outlive `tobrelle`, which is given
    // them.
    SystemFacts system;
    AddressOpener opener;
    PictureSource pictures;
    const auto notifications = createNotificationService();
    const Tobrelle tobrelle(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                            {system, opener, pictures, notifications.get()});
    return QGuiApplication::exec();
}
