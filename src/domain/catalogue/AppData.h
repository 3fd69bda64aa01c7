#pragma once

#include "domain/catalogue/PetData.h"

/// The app's built-in knowledge: the three species with their intervention types, and its versions.
class AppData : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static inline const QString &PET_TYPE_DOG = PetType::DOG_ID;
    static inline const QString &PET_TYPE_CAT = PetType::CAT_ID;
    static inline const QString &PET_TYPE_RABBIT = PetType::BUNNY_ID;

    /// Raising it shows the first-start pop-up again.
    static constexpr double APP_VERSION = 1;
    static constexpr double DB_SCHEMA_VERSIONE = 1;
    /// The version label of the installed package, or "n.d.".
    static QString APP_VERSION_DESCRIPTION();

    using QObject::QObject;

    void init() { buildData(); }

    const std::vector<PetData> &petDatas() const { return m_petDatas; }
    ObservableList<PetType> *petTypeList() { return &m_petTypeList; }
    /// None for anything but the exact identifier of a species.
    const PetData *getPetData(const QString &petTypeId) const;
    const PetData &defaultPet() const { return m_petDatas.at(0); }

private:
    void buildData();

    std::vector<PetData> m_petDatas;
    ObservableList<PetType> m_petTypeList{this};
};
