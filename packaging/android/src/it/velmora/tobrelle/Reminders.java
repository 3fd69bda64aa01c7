package it.velmora.tobrelle;

import android.app.AlarmManager;
import android.app.Notification;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.SharedPreferences;
import android.os.Build;
import android.util.Log;
import java.time.Instant;
import java.time.ZonedDateTime;
import java.util.HashMap;
import java.util.Map;
import org.json.JSONException;
import org.json.JSONObject;

/**
 * Keeps the pending notifications and shows each when it is due. There is one alarm, for the earliest,
 * since Android limits how many an app may have. That alarm, a reboot, an update and a change of the
 * clock or the time zone all arrive here, and all mean the same: look again.
 */
public final class Reminders extends BroadcastReceiver {
    private static final int INTENT_FLAGS = PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE;

    @Override
    public void onReceive(Context context, Intent intent) {
        refresh(context);
    }

    static synchronized void schedule(Context context, String identifier, String notification) {
        pending(context).edit().putString(identifier, notification).apply();
        refresh(context);
    }

    static synchronized void cancel(Context context, String identifier) {
        pending(context).edit().remove(identifier).apply();
        context.getSystemService(NotificationManager.class).cancel(identifier, 0);
        refresh(context);
    }

    static synchronized void refresh(Context context) {
        Map<String, JSONObject> notifications = new HashMap<>();
        Map<String, String> fireDates = new HashMap<>();
        for (Map.Entry<String, ?> entry : pending(context).getAll().entrySet()) {
            try {
                JSONObject fields = new JSONObject(String.valueOf(entry.getValue()));
                fireDates.put(entry.getKey(), fields.getString("fireDate"));
                notifications.put(entry.getKey(), fields);
            } catch (JSONException error) {
                Log.w("Tobrelle", "Unreadable reminder", error);
            }
        }

        ReminderQueue queue = new ReminderQueue(fireDates, ZonedDateTime.now());
        for (String identifier : queue.due) {
            show(context, identifier, notifications.get(identifier));
            pending(context).edit().remove(identifier).apply();
        }
        wakeAt(context, queue.next);
    }

    private static SharedPreferences pending(Context context) {
        return context.getSharedPreferences("pending_notifications", Context.MODE_PRIVATE);
    }

    private static void wakeAt(Context context, Instant moment) {
        AlarmManager alarms = context.getSystemService(AlarmManager.class);
        PendingIntent wake =
                PendingIntent.getBroadcast(context, 0, new Intent(context, Reminders.class), INTENT_FLAGS);
        if (moment == null) {
            alarms.cancel(wake);
        } else if (Build.VERSION.SDK_INT < Build.VERSION_CODES.S) {
            // Here an exact alarm needs no permission, and an inexact one has no bound on its delay.
            alarms.setExactAndAllowWhileIdle(AlarmManager.RTC_WAKEUP, moment.toEpochMilli(), wake);
        } else {
            alarms.setAndAllowWhileIdle(AlarmManager.RTC_WAKEUP, moment.toEpochMilli(), wake);
        }
    }

    private static void show(Context context, String identifier, JSONObject fields) {
        // Whether a notification sounds is a property of its channel.
        NotificationChannel channel = fields.optBoolean("playSound")
                ? new NotificationChannel("reminders", "Promemoria", NotificationManager.IMPORTANCE_HIGH)
                : new NotificationChannel("silent", "Avvisi silenziosi", NotificationManager.IMPORTANCE_LOW);
        NotificationManager manager = context.getSystemService(NotificationManager.class);
        manager.createNotificationChannel(channel);

        String body = fields.optString("body");
        Notification.Builder builder = new Notification.Builder(context, channel.getId())
                .setSmallIcon(fields.optBoolean("informationIcon")
                        ? android.R.drawable.ic_dialog_info
                        : context.getApplicationInfo().icon)
                .setContentTitle(context.getApplicationInfo().loadLabel(context.getPackageManager()))
                .setContentText(body)
                .setStyle(new Notification.BigTextStyle().bigText(body))
                .setTicker(fields.optString("tickerText"))
                .setNumber(fields.optInt("numberAnnotation"))
                .setCategory(Notification.CATEGORY_REMINDER)
                .setAutoCancel(true);
        if (fields.optBoolean("hasAction")) {
            Intent tap = TobrelleActivity.tapIntent(context, identifier, fields.optString("actionData"));
            builder.setContentIntent(PendingIntent.getActivity(context, 0, tap, INTENT_FLAGS));
        }

        Notification notification = builder.build();
        if (fields.optBoolean("repeatAlertUntilAcknowledged")) {
            notification.flags |= Notification.FLAG_INSISTENT;
        }
        manager.notify(identifier, 0, notification);
    }
}
