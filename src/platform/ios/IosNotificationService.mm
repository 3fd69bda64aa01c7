#include "platform/device/Device.h"

#import <UIKit/UIKit.h>
#import <UserNotifications/UserNotifications.h>

namespace {

NSString *const ACTION_DATA = @"actionData";

// Both belong to the main thread, which on iOS is also Qt's.
NotificationService *service = nullptr;
QList<std::pair<QString, QString>> heldTaps;

UNUserNotificationCenter *center()
{
    return UNUserNotificationCenter.currentNotificationCenter;
}

void reportTaps()
{
    if (!service)
        return;
    for (const auto &[identifier, actionData] : std::exchange(heldTaps, {}))
        service->reportAction(identifier, actionData);
}

} // namespace

@interface TobrelleNotificationDelegate : NSObject <UNUserNotificationCenterDelegate>
@end

@implementation TobrelleNotificationDelegate

// The system reports the tap that started the app only to a delegate that is in place when launching
// ends, and Qt enters main() later than that.
+ (void)load
{
    [NSNotificationCenter.defaultCenter addObserverForName:UIApplicationDidFinishLaunchingNotification
                                                    object:nil
                                                     queue:nil
                                                usingBlock:^(NSNotification *) {
                                                    static auto *const delegate = [TobrelleNotificationDelegate new];
                                                    center().delegate = delegate;
                                                }];
}

- (void)userNotificationCenter:(UNUserNotificationCenter *)sender
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions))done
{
    done(UNNotificationPresentationOptionBanner | UNNotificationPresentationOptionList
         | UNNotificationPresentationOptionSound);
}

- (void)userNotificationCenter:(UNUserNotificationCenter *)sender
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))done
{
    UNNotificationRequest *request = response.notification.request;
    dispatch_async(dispatch_get_main_queue(), ^{
        heldTaps.append({QString::fromNSString(request.identifier),
                           QString::fromNSString(request.content.userInfo[ACTION_DATA])});
        reportTaps();
    });
    done();
}

@end

namespace {

class IosNotificationService : public NotificationService
{
public:
    IosNotificationService()
    {
        service = this;
        reportTaps();
    }
    ~IosNotificationService() override { service = nullptr; }

    bool isAvailable() const override { return true; }

    void schedule(const QString &identifier, const Notification &notification) override
    {
        UNMutableNotificationContent *content = [UNMutableNotificationContent new];
        content.body = notification.body.toNSString();
        content.badge = @(notification.numberAnnotation);
        content.sound = notification.playSound ? UNNotificationSound.defaultSound : nil;
        content.userInfo = @{ACTION_DATA : notification.actionData.toNSString()};
        if (notification.hasAction && notification.actionLabel)
            content.categoryIdentifier = categoryWithAction(notification.actionLabel->toNSString());

        UNNotificationRequest *request = [UNNotificationRequest requestWithIdentifier:identifier.toNSString()
                                                                              content:content
                                                                              trigger:triggerFor(notification)];
        [center() addNotificationRequest:request withCompletionHandler:nil];
    }

    void cancel(const QString &identifier) override
    {
        NSArray<NSString *> *identifiers = @[ identifier.toNSString() ];
        [center() removePendingNotificationRequestsWithIdentifiers:identifiers];
        [center() removeDeliveredNotificationsWithIdentifiers:identifiers];
    }

    void setBadgeNumber(int number) override { [center() setBadgeCount:number withCompletionHandler:nil]; }

protected:
    bool connectToSystem() override
    {
        // Asked now, since the system turns down whatever is scheduled before the user has answered.
        const UNAuthorizationOptions options =
            UNAuthorizationOptionAlert | UNAuthorizationOptionSound | UNAuthorizationOptionBadge;
        [center() requestAuthorizationWithOptions:options completionHandler:^(BOOL, NSError *) {}];
        return true;
    }

private:
    static NSString *categoryWithAction(NSString *label)
    {
        UNNotificationAction *action = [UNNotificationAction actionWithIdentifier:@"open"
                                                                            title:label
                                                                          options:UNNotificationActionOptionForeground];
        UNNotificationCategory *category = [UNNotificationCategory categoryWithIdentifier:@"reminder"
                                                                                  actions:@[ action ]
                                                                        intentIdentifiers:@[]
                                                                                  options:0];
        [center() setNotificationCategories:[NSSet setWithObject:category]];
        return category.identifier;
    }

    /// Without a time zone among its components, it fires by the wall clock wherever the phone then is.
    static UNNotificationTrigger *triggerFor(const Notification &notification)
    {
        NSCalendarUnit units = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour
                               | NSCalendarUnitMinute;
        // To repeat every unit is to match only the finer ones, whose bits are the higher ones.
        const NSCalendarUnit interval = notification.repeatInterval.value_or(0);
        if (interval != 0)
            units &= ~(2 * interval - 1);
        NSDateComponents *when = [NSCalendar.currentCalendar components:units
                                                               fromDate:notification.fireDate.toNSDate()];
        return [UNCalendarNotificationTrigger triggerWithDateMatchingComponents:when repeats:interval != 0];
    }
};

} // namespace

std::unique_ptr<NotificationService> createNotificationService()
{
    return std::make_unique<IosNotificationService>();
}
