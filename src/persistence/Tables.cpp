/*
 * Holds one description for each record class, built by a TableBuilder chain when its tableOf() is
 * first called. Each is a static local, so its address stays the same for the run; the statement
 * cache, the reader's map and the store's sets use that address as the table's identity. An
 * intervention is split over two tables that share one id, which kindTable() links, and tableFor()
 * finds the right kind at run time.
 */
#include "persistence/Tables.h"

#include "persistence/TableBuilder.h"

// The layout of petuserdata.db. Files outlive versions of the app, so a field may be added here,
// but no name, declared type or trigger is ever changed.

using enum Table::Reference::Role;

namespace {

// Describes what the kinds have in common: "vaccine" gives table_vaccines, the index stem
// table_vaccine and the reference column vaccine_id. The class name ends up in entity_type of the
// base row on insert, and the selects do not read it back. The owner reference repeats the one of
// the base table because a list is selected by the owner column of the kind's own table.
template <class Kind>
TableBuilder<Kind> kindTable(const QString &singular, const QString &className)
{
    return TableBuilder<Kind>("table_" + singular + "s", singular)
        .template kindOf<BaseMedicalApplication>("it.velmora.tobrelle.domain::" + className)
        .reference(Owner, &Kind::zorvel, &Kind::setZorvel);
}

} // namespace

// The field named key is ordinary data; the row is still identified by its id. With no references
// or lists, this table forms a group of its own.
template <>
const Table &tableOf<Setting>()
{
    static const Table table = TableBuilder<Setting>("table_settings", "setting")
                                   .field("key", &Setting::key, &Setting::setKey)
                                   .field("value", &Setting::value, &Setting::setValue);
    return table;
}

// The opening hours are not a column here: they are rows of the element's table that carry this
// record's id. The getter times() is overloaded, so qConstOverload must pick one before the
// template can deduce its type.
template <>
const Table &tableOf<Veterinary>()
{
    using T = Veterinary;
    static const Table table = TableBuilder<T>("table_veterinaries", "veterinary")
                                   .field("name", &T::name, &T::setName)
                                   .field("surname", &T::surname, &T::setSurname)
                                   .field("address", &T::address, &T::setAddress)
                                   .field("city", &T::city, &T::setCity)
                                   .field("cap", &T::cap, &T::setCap)
                                   .field("tel", &T::tel, &T::setTel)
                                   .field("email", &T::email, &T::setEmail)
                                   .field("web", &T::web, &T::setWeb)
                                   .field("emergencies", &T::emergencies, &T::setEmergencies)
                                   .list(qConstOverload<>(&T::times), &T::setTimes);
    return table;
}

// Storing a time on its own writes the id of its veterinary but does not store the veterinary,
// because the role is Owner.
template <>
const Table &tableOf<VeterinaryTime>()
{
    using T = VeterinaryTime;
    static const Table table = TableBuilder<T>("table_veterinary_times", "veterinary_time")
                                   .field("week_day", &T::weekDay, &T::setWeekDay)
                                   .field("time_from", &T::timeFrom, &T::setTimeFrom)
                                   .field("time_to", &T::timeTo, &T::setTimeTo)
                                   .reference(Owner, &T::veterinary, &T::setVeterinary);
    return table;
}

// The veterinary is Shared: it is stored before this row, so that its id is known, and it stays
// when the record is removed. The three lists are read and stored through the owner column of
// their elements.
template <>
const Table &tableOf<Zorvel>()
{
    using T = Zorvel;
    static const Table table =
        TableBuilder<T>("table_zorvels", "zorvel")
            .field("proxy_pet_type", &T::proxyPetType, &T::setProxyPetType)
            .field("photo_byte_array", &T::photoByteArray, &T::setPhotoByteArray)
            .field("name", &T::name, &T::setName)
            .field("birth_date", &T::birthDate, &T::setBirthDate)
            .field("distinguishing_marks", &T::distinguishingMarks, &T::setDistinguishingMarks)
            .field("chip_number", &T::chipNumber, &T::setChipNumber)
            .field("medical_record", &T::medicalRecord, &T::setMedicalRecord)
            .field("notes", &T::notes, &T::setNotes)
            .field("sex_type_id", &T::sexTypeId, &T::setSexTypeId)
            .reference(Shared, &T::veterinary, &T::setVeterinary)
            .list(&T::vaccinations, &T::setVaccinations)
            .list(&T::pesticides, &T::setPesticides)
            .list(&T::treatments, &T::setTreatments);
    return table;
}

// The common half of every intervention. Its class must be abstract, since that gives the table
// its entity_type column. The reminders hang here, so they work alike for all kinds.
template <>
const Table &tableOf<BaseMedicalApplication>()
{
    using T = BaseMedicalApplication;
    // The first two triggers refuse a zorvel_id without a matching row: 7 fails when no zorvel has
    // id 7, while null and 0, written for no owner, pass. The third refuses to delete a zorvel
    // that a row here still refers to. It sits on table_zorvels, which must therefore exist first,
    // as the order of Table::group() ensures. All of them raise a rollback, which ends the whole
    // transaction and not just the statement.
    static const Table table =
        TableBuilder<T>("table_base_medical_applications", "base_medical_application")
            .field("date_expected", &T::dateExpected, &T::setDateExpected)
            .field("date_executed", &T::dateExecuted, &T::setDateExecuted)
            .field("executed", &T::executed, &T::setExecuted)
            .field("notes", &T::notes, &T::setNotes)
            .field("already_notified", &T::alreadyNotified, &T::setAlreadyNotified)
            .reference(Owner, &T::zorvel, &T::setZorvel)
            .list(&T::reminders, &T::setReminders)
            .trigger("create trigger fki_table_base_medical_applications_zorvel_id "
                     "before insert on main.table_base_medical_applications for each row begin "
                     "select raise(rollback, 'insert on table \"table_base_medical_applications\" violates "
                     "foreign key constraint \"fki_table_base_medical_applications_zorvel_id\"') "
                     "where new.zorvel_id is not null and new.zorvel_id<>0 and "
                     "(select t.id from main.table_zorvels t where t.id=new.zorvel_id) is null; end;")
            .trigger("create trigger fku_table_base_medical_applications_zorvel_id "
                     "before update on main.table_base_medical_applications for each row begin "
                     "select raise(rollback, 'update on table \"table_base_medical_applications\" violates "
                     "foreign key constraint \"fku_table_base_medical_applications_zorvel_id\"') "
                     "where new.zorvel_id is not null and new.zorvel_id<>0 and "
                     "(select t.id from main.table_zorvels t where id=new.zorvel_id) is null; end;")
            .trigger("create trigger fkd_table_base_medical_applications_zorvel_id "
                     "before delete on main.table_zorvels for each row begin "
                     "select raise(rollback, 'delete on table \"table_zorvels\" violates "
                     "foreign key constraint \"fkd_table_base_medical_applications_zorvel_id\"') "
                     "where (select t.zorvel_id from main.table_base_medical_applications t "
                     "where t.zorvel_id=old.id) is not null; end;");
    return table;
}

// Only these two fields and the owner are the kind's own. A select returns t0.id, the two fields,
// the base fields from t1, and t0.zorvel_id last.
template <>
const Table &tableOf<Vaccine>()
{
    using T = Vaccine;
    static const Table table = kindTable<T>("vaccine", "Vaccine")
                                   .field("proxy_vaccine_type", &T::proxyVaccineType, &T::setProxyVaccineType)
                                   .field("vaccine_type_key", &T::vaccineTypeKey, &T::setVaccineTypeKey);
    return table;
}

template <>
const Table &tableOf<Pesticide>()
{
    using T = Pesticide;
    static const Table table =
        kindTable<T>("pesticide", "Pesticide")
            .field("proxy_pesticide_type", &T::proxyPesticideType, &T::setProxyPesticideType)
            .field("pesticide_type_key", &T::pesticideTypeKey, &T::setPesticideTypeKey);
    return table;
}

// Removing one deletes its row here, then its reminders, then the base row, all by the same key.
template <>
const Table &tableOf<Treatment>()
{
    using T = Treatment;
    static const Table table =
        kindTable<T>("treatment", "Treatment")
            .field("proxy_treatment_type", &T::proxyTreatmentType, &T::setProxyTreatmentType)
            .field("treatment_type_key", &T::treatmentTypeKey, &T::setTreatmentTypeKey);
    return table;
}

// Refers to the base table and not to a kind, so its column is base_medical_application_id and
// holds the id that both halves share.
template <>
const Table &tableOf<Alarm>()
{
    using T = Alarm;
    static const Table table =
        TableBuilder<T>("table_alarms", "alarm")
            .field("alarm_uid", &T::alarmUid, &T::setAlarmUid)
            .field("days", &T::days, &T::setDays)
            .field("time", &T::time, &T::setTime)
            .field("enabled", &T::enabled, &T::setEnabled)
            .field("number_reminder", &T::numberReminder, &T::setNumberReminder)
            .reference(Owner, &T::baseMedicalApplication, &T::setBaseMedicalApplication);
    return table;
}

// Chooses by the object's kind() and not by its static type, so an intervention held as its base
// class is still written to both of its tables.
const Table &tableFor(const BaseMedicalApplication &intervention)
{
    switch (intervention.kind()) {
    case Vaccine::KIND:
        return tableOf<Vaccine>();
    case Pesticide::KIND:
        return tableOf<Pesticide>();
    case Treatment::KIND:
        return tableOf<Treatment>();
    }
    // Reaching this is undefined behaviour, so a new kind needs its case above as well as its
    // table.
    Q_UNREACHABLE();
}
