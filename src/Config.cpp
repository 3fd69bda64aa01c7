/*
 * Declares the app's shared objects, with their arguments and the methods to call on them, in an
 * ObjectContext. Tobrelle::start() calls this before build(). DataContext publishes under the name
 * "settings" and SettingsPM subscribes to it, so the two spellings must stay equal.
 */
#include "Config.h"

#include "platform/ObjectContext.h"
#include "views/healthcard/presentation/HealthCardPM.h"
#include "views/pet/presentation/ZorvelPM.h"
#include "views/settings/presentation/SettingsPM.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

void Config::declareIn(ObjectContext &context) const
{
    context.declare<AppData>().initialisedBy(&AppData::init);
    context.declare<DataContext>(storageDirectory)
        .initialisedBy(&DataContext::init)
        .disposedBy(&DataContext::dispose)
        .publishes("settings");
    context.declare<HealthCardPM>();
    context.declare<LocalNotification>(notifications, system)
        .initialisedBy(&LocalNotification::initLocalNotificationManager);
    context.declare<ZorvelPM>();
    context.declare<SettingsPM>().initialisedBy(&SettingsPM::init).subscribesTo("settings");
    context.declare<VeterinaryPM>().initialisedBy(&VeterinaryPM::init);
}
