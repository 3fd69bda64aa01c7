// Starts the app on the storage folder given, and ends at the first frame that lists the pets.

#include "Memory.h"
#include "Tobrelle.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    SystemFacts system;
    AddressOpener opener;
    PictureSource pictures;
    const Tobrelle tobrelle(QGuiApplication::arguments().at(1), {system, opener, pictures, nullptr});
    tobrelle.window()->resize(390, 844);
    QObject::connect(&tobrelle, &Tobrelle::started, [&] { reportAtNextFrame(tobrelle.window()); });
    return QGuiApplication::exec();
}
