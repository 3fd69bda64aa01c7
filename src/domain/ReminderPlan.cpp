/*
 * Works out the future firing times of the enabled reminders, in the order in which the
 * intervention lists them.
 */
#include "domain/ReminderPlan.h"

std::vector<PlannedReminder> planReminders(const BaseMedicalApplication &intervention, const Moment &now)
{
    if (intervention.isDone() || !intervention.dateExpected())
        return {};

    const QDate expectedDay = intervention.dateExpected().date();
    const QTime noon(12, 0);
    std::vector<PlannedReminder> plan;
    bool fallbackTaken = false;
    for (const auto &alarm : intervention.reminders()) {
        if (!alarm->enabled())
            continue;
        const QTime time = alarm->time() ? alarm->time().time() : noon;
        // Widened before the sign change, so that even the lowest int can be negated.
        Moment fire(expectedDay.addDays(-qint64(alarm->days())), QTime(time.hour(), time.minute()));
        // With 10 June expected, reminders 14, 7 and 1 days ahead at noon, and 5 June as now, the
        // first moves to 10 June, the second is dropped and the third stays on 9 June.
        if (fire <= now && !std::exchange(fallbackTaken, true))
            fire = Moment(expectedDay, noon);
        if (fire > now)
            plan.push_back({alarm.get(), fire});
    }
    return plan;
}
