package it.velmora.tobrelle;

import android.content.Context;
import java.util.ArrayList;
import java.util.List;

/** All that the C++ side calls, from its own thread, and the one call that goes back to it. */
public final class NotificationBridge {
    private static final List<String[]> heldTaps = new ArrayList<>();
    private static boolean isOpen;
    private static Context context;
    private static TobrelleActivity activity;

    private NotificationBridge() {}

    public static synchronized boolean open() {
        if (context == null) {
            return false;
        }
        isOpen = true;
        // A forced stop takes the app's alarm with it.
        Reminders.refresh(context);
        deliverTaps();
        return true;
    }

    public static synchronized void schedule(String identifier, String notification) {
        Reminders.schedule(context, identifier, notification);
        if (activity != null) {
            activity.runOnUiThread(activity::askForNotificationPermission);
        }
    }

    public static synchronized void cancel(String identifier) {
        Reminders.cancel(context, identifier);
    }

    static synchronized void attach(TobrelleActivity current) {
        activity = current;
        if (current != null) {
            context = current.getApplicationContext();
        }
    }

    /** A tap can be what starts the app, and then there is no C++ side to tell yet. */
    static synchronized void tapped(String identifier, String actionData) {
        heldTaps.add(new String[] {identifier, actionData});
        if (isOpen) {
            deliverTaps();
        }
    }

    private static void deliverTaps() {
        for (String[] tap : heldTaps) {
            reportAction(tap[0], tap[1]);
        }
        heldTaps.clear();
    }

    private static native void reportAction(String identifier, String actionData);
}
