package it.velmora.tobrelle;

import java.time.Instant;
import java.time.LocalDateTime;
import java.time.ZonedDateTime;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * Which notifications are due, and when to wake next. This has to be decided while the app is not
 * running, so it cannot be C++; it uses nothing of Android, so that it can be tested without it.
 */
final class ReminderQueue {
    /** Also those that fell due while the phone was off. */
    final List<String> due = new ArrayList<>();
    /** Null when nothing is left. */
    Instant next;

    /** The fire dates are readings of the wall clock, taken in whatever zone the phone is in now. */
    ReminderQueue(Map<String, String> fireDates, ZonedDateTime now) {
        for (Map.Entry<String, String> entry : fireDates.entrySet()) {
            Instant fire = LocalDateTime.parse(entry.getValue()).atZone(now.getZone()).toInstant();
            if (!fire.isAfter(now.toInstant())) {
                due.add(entry.getKey());
            } else if (next == null || fire.isBefore(next)) {
                next = fire;
            }
        }
    }
}
