#pragma once

#include "persistence/DataContext.h"
#include "platform/DateFormatter.h"

/// The directory of veterinarians and their opening times, for the screens of both tabs that show them.
/// Screens edit the selected records in place, and then have them stored or discarded.
class VeterinaryPM : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shared object.")
    Q_PROPERTY(DataContext *dataContext MEMBER m_dataContext)
    Q_PROPERTY(ObjectList *veterinariesList READ veterinariesList CONSTANT)
    Q_PROPERTY(Veterinary *selectedVeterinary READ selectedVeterinary WRITE setSelectedVeterinary NOTIFY
                   selectedVeterinaryChanged)
    Q_PROPERTY(VeterinaryTime *selectedVeterinaryTime READ selectedVeterinaryTime NOTIFY
                   selectedVeterinaryTimeChanged)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)

public:
    using Observable::Observable;

    /// False when the directory cannot be read.
    [[nodiscard]] bool init();
    Q_INVOKABLE void load();

    ObservableList<Veterinary> *veterinariesList() { return &m_veterinariesList; }

    Veterinary *selectedVeterinary() const { return m_selectedVeterinary.get(); }
    void setSelectedVeterinary(Veterinary *veterinary);
    /// Selects the veterinarian as it is in the file now; none when it is not there.
    void selectAsStored(const Veterinary *veterinary);

    Q_INVOKABLE void createNewVeterinary();
    Q_INVOKABLE void saveVeterinary();
    Q_INVOKABLE void cancelEditVeterinary() { selectAsStored(selectedVeterinary()); }
    Q_INVOKABLE void deleteSelectedVeterinary();
    Q_INVOKABLE void reset();

    VeterinaryTime *selectedVeterinaryTime() const { return m_selectedTime.get(); }
    /// The new time joins the veterinarian's list only by being saved.
    Q_INVOKABLE void createNewVeterinaryTime();
    Q_INVOKABLE void editVeterinaryTime(VeterinaryTime *time);
    Q_INVOKABLE void saveVeterinaryTime();
    /// Puts the time's weekday, start and end back as they were when it was selected.
    Q_INVOKABLE void cancelEditVeterinaryTime();
    /// Leaves the veterinarian's list to the caller.
    [[nodiscard]] bool deleteVeterinaryTime(const VeterinaryTime &time);

    /// Indexed by VeterinaryTime::weekDay.
    static QStringList weekdayNames();
    static QString weekdayName(const VeterinaryTime &time);
    const DateFormatter &timeFormat() const { return m_timeFormat; }

    QString msgGeneral(const Veterinary &veterinary) const;
    QString msgAddress(const Veterinary &veterinary) const;
    QString msgContacts(const Veterinary &veterinary) const;
    QString msgEmergencies(const Veterinary &veterinary) const;
    QString msgTimes(const Veterinary &veterinary) const;
    QString formatVeterinaryTime(const VeterinaryTime &time) const;

signals:
    void selectedVeterinaryChanged();
    void selectedVeterinaryTimeChanged();

private:
    DataContext *m_dataContext = nullptr;
    ObservableList<Veterinary> m_veterinariesList{this};
    const DateFormatter m_timeFormat = DateFormatter::timeOfDay();
    std::shared_ptr<Veterinary> m_selectedVeterinary;
    std::shared_ptr<VeterinaryTime> m_selectedTime;
    /// The time's own reference to its veterinarian is weak, and a store needs it.
    std::shared_ptr<Veterinary> m_selectedTimeOwner;
    std::shared_ptr<VeterinaryTime> m_timeBeforeEdit;
};
