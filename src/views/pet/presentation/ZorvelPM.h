#pragma once

#include "persistence/DataContext.h"

/// The pets and their interventions, for every screen that shows or edits one, in whichever tab.
/// Screens edit the selected records in place, and then have them stored or discarded.
class ZorvelPM : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shared object.")
    Q_PROPERTY(AppData *appData MEMBER m_appData)
    Q_PROPERTY(DataContext *dataContext MEMBER m_dataContext)
    Q_PROPERTY(Zorvel *selectedZorvel READ selectedZorvel NOTIFY selectedZorvelChanged)
    Q_PROPERTY(ObjectList *zorvelsList READ zorvelsList CONSTANT)

public:
    using Kind = BaseMedicalApplication::Kind;

    using Observable::Observable;

    ObservableList<Zorvel> *zorvelsList() { return &m_zorvelsList; }
    ObservableList<Veterinary> *veterinariesList() { return &m_veterinariesList; }
    Q_INVOKABLE void load();
    Q_INVOKABLE void reloadZorvelsList() { load(); }
    void loadVeterinary();

    Zorvel *selectedZorvel() const { return m_selectedZorvel.get(); }
    BaseMedicalApplication *selectedIntervention(Kind kind) const;
    Vaccine *selectedVaccine() const { return static_cast<Vaccine *>(selectedIntervention(Kind::Vaccine)); }
    Pesticide *selectedPesticide() const
    {
        return static_cast<Pesticide *>(selectedIntervention(Kind::Pesticide));
    }
    Treatment *selectedTreatment() const
    {
        return static_cast<Treatment *>(selectedIntervention(Kind::Treatment));
    }

    // Each of these sets one selection and leaves the others as they are.
    Q_INVOKABLE void editZorvel(Zorvel *zorvel);
    void editIntervention(BaseMedicalApplication &intervention)
    {
        select(intervention.kind(), &intervention);
    }
    void editVaccine(Vaccine *vaccine) { select(Kind::Vaccine, vaccine); }
    void editPesticide(Pesticide *pesticide) { select(Kind::Pesticide, pesticide); }
    void editTreatment(Treatment *treatment) { select(Kind::Treatment, treatment); }

    // What is created is selected, but neither stored nor listed until it is saved.
    Q_INVOKABLE void createNewZorvel();
    void createNewIntervention(Kind kind);
    void createNewVaccine();
    void createNewPesticide();
    void createNewTreatment();

    /// Stores one thing: the selected intervention if there is one, else the selected pet.
    /// True when it is in the file.
    Q_INVOKABLE bool saveSelectedZorvel();
    /// Drops every unsaved change, by reading the selected pet anew.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void deleteSelected();
    /// Leaves the pet's lists to the caller.
    [[nodiscard]] bool deleteIntervention(const BaseMedicalApplication &intervention);

    ObservableList<PetType> *petTypeList() const { return m_appData->petTypeList(); }
    // The catalogue's lists for the selected pet; empty without one, or when its species is unknown.
    const SharedList<BaseType> &mantleTypeList() const { return species().mantles; }
    const SharedList<VaccineType> &vaccinationTypes() const { return species().vaccineTypes; }
    const SharedList<PesticideType> &pesticideTypes() const { return species().pesticideTypes; }
    const SharedList<TreatmentType> &treatmentTypes() const { return species().treatmentTypes; }

    // The catalogue's own entry with the identifier of the given one, or none.
    VaccineType *searchVaccineByKey(const BaseType *type) const;
    PesticideType *searchPesticideByKey(const BaseType *type) const;
    TreatmentType *searchTreatmentByKey(const BaseType *type) const;
    PetType *searchPetTypeByKey(const BaseType *type) const;

signals:
    void selectedZorvelChanged();
    void selectedInterventionChanged();

private:
    /// The pet is held too: the intervention's own reference to it is weak, and a store needs it.
    struct Selection
    {
        std::shared_ptr<BaseMedicalApplication> intervention;
        std::shared_ptr<Zorvel> owner;

        bool operator==(const Selection &) const = default;
    };

    const PetData &species() const;
    void select(Kind kind, BaseMedicalApplication *intervention);
    void clearInterventions();
    template <class T>
    void createNew(const SharedList<typename T::Type> &types);
    template <class T>
    bool saveIntervention(T &intervention, ObservableList<T> &(Zorvel::*list)());
    bool savePet();
    void reloadSelectedZorvel();

    AppData *m_appData = nullptr;
    DataContext *m_dataContext = nullptr;
    std::shared_ptr<Zorvel> m_selectedZorvel;
    std::array<Selection, BaseMedicalApplication::KINDS.size()> m_selections;
    ObservableList<Zorvel> m_zorvelsList{this};
    ObservableList<Veterinary> m_veterinariesList{this};
};
