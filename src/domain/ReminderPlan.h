#pragma once

#include "domain/BaseMedicalApplication.h"

struct PlannedReminder
{
    const Alarm *alarm;
    Moment fire;
};

/// When the reminders of an intervention are to fire, as seen from `now`.
///
/// An enabled reminder fires so many calendar days before the expected day, at its own time. Of those
/// whose moment has passed, the first falls back on noon of the expected day, so that an appointment
/// made at short notice is still announced. What is done, or has no date, is never announced.
std::vector<PlannedReminder> planReminders(const BaseMedicalApplication &intervention, const Moment &now);
