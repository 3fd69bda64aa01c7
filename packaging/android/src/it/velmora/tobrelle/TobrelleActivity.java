package it.velmora.tobrelle;

import android.Manifest;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Bundle;
import org.qtproject.qt.android.bindings.QtActivity;

/** Qt's activity, which here also receives the taps on notifications. */
public class TobrelleActivity extends QtActivity {
    private static final String TAP = "it.velmora.tobrelle.TAP:";
    private static final String ACTION_DATA = "actionData";
    // Clear of the codes that Qt counts up from 0 for its own requests.
    private static final int PERMISSION_REQUEST = 0x7000;

    private boolean permissionAsked;

    /** The identifier is in the action because Android takes intents that differ only in extras for one. */
    static Intent tapIntent(Context context, String identifier, String actionData) {
        return new Intent(context, TobrelleActivity.class)
                .setAction(TAP + identifier)
                .putExtra(ACTION_DATA, actionData)
                .addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
    }

    @Override
    public void onCreate(Bundle savedState) {
        NotificationBridge.attach(this);
        super.onCreate(savedState);
        // Restored, or reopened from the recent apps, an activity is handed its old intent again.
        if (savedState == null && (getIntent().getFlags() & Intent.FLAG_ACTIVITY_LAUNCHED_FROM_HISTORY) == 0) {
            reportTap(getIntent());
        }
    }

    @Override
    protected void onNewIntent(Intent intent) {
        super.onNewIntent(intent);
        reportTap(intent);
    }

    @Override
    protected void onDestroy() {
        NotificationBridge.attach(null);
        super.onDestroy();
    }

    void askForNotificationPermission() {
        String permission = Manifest.permission.POST_NOTIFICATIONS;
        if (!permissionAsked
                && Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU
                && checkSelfPermission(permission) != PackageManager.PERMISSION_GRANTED) {
            permissionAsked = true;
            requestPermissions(new String[] {permission}, PERMISSION_REQUEST);
        }
    }

    private static void reportTap(Intent intent) {
        String action = intent.getAction();
        if (action != null && action.startsWith(TAP) && intent.hasExtra(ACTION_DATA)) {
            NotificationBridge.tapped(action.substring(TAP.length()), intent.getStringExtra(ACTION_DATA));
        }
    }
}
