/*
 * Carries notification requests to static Java methods through JNI, and brings the user's actions
 * back. connectToSystem() registers the native callback and then opens the Java side; the callback
 * reaches the service through a static pointer that the constructor sets and the destructor
 * clears.
 */
#include "platform/device/Device.h"

#include <QJniEnvironment>
#include <QJniObject>

namespace {

constexpr auto BRIDGE = "it/velmora/tobrelle/NotificationBridge";

/// Passes everything to the Java side, which has to work while the app is not running.
class AndroidNotificationService : public NotificationService
{
public:
    AndroidNotificationService() { instance = this; }
    ~AndroidNotificationService() override { instance = nullptr; }

    bool isAvailable() const override { return true; }

    void schedule(const QString &identifier, const Notification &notification) override
    {
        // The signature has to match the Java method: two strings in, nothing out. The temporary
        // objects that own the Java strings live until the whole call expression ends.
        QJniObject::callStaticMethod<void>(BRIDGE, "schedule", "(Ljava/lang/String;Ljava/lang/String;)V",
                                           QJniObject::fromString(identifier).object<jstring>(),
                                           QJniObject::fromString(notification.toJson()).object<jstring>());
    }

    void cancel(const QString &identifier) override
    {
        QJniObject::callStaticMethod<void>(BRIDGE, "cancel", "(Ljava/lang/String;)V",
                                           QJniObject::fromString(identifier).object<jstring>());
    }

    /// Android has no badge that an app can set: the launcher derives it from the notifications shown.
    void setBadgeNumber(int) override {}

protected:
    bool connectToSystem() override
    {
        const JNINativeMethod natives[] = {
            {"reportAction", "(Ljava/lang/String;Ljava/lang/String;)V", reinterpret_cast<void *>(&onAction)}};
        // Registration comes first because Java cannot call reportAction until it is bound; if it
        // fails, open is not called.
        return QJniEnvironment().registerNativeMethods(BRIDGE, natives, std::size(natives))
               && QJniObject::callStaticMethod<jboolean>(BRIDGE, "open", "()Z");
    }

private:
    static void onAction(JNIEnv *, jclass, jstring identifier, jstring actionData)
    {
        // JNI hands over no C++ object, hence the static pointer. While it is null, the action is
        // dropped.
        if (NotificationService *service = instance)
            service->reportAction(QJniObject(identifier).toString(), QJniObject(actionData).toString());
    }

    static inline std::atomic<NotificationService *> instance = nullptr;
};

} // namespace

std::unique_ptr<NotificationService> createNotificationService()
{
    return std::make_unique<AndroidNotificationService>();
}
