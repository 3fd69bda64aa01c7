/*
 * Builds the catalogue of species and answers lookups in it. Small helpers make single vaccine and
 * pesticide entries, species() combines them with a leading placeholder into a PetData, and dog(),
 * cat() and rabbit() supply the tables. buildData() keeps the three results and lists their
 * species for the interface, sharing the same PetType objects. Before it has run, getPetData()
 * finds nothing and defaultPet() throws std::out_of_range.
 */
#include "domain/catalogue/AppData.h"

#include <QCoreApplication>

// Users' files hold the identifiers below. Those that differ from their label by a blank or a letter
// are no slips to be tidied up.
namespace {

constexpr auto PLACEHOLDER_ID = "definire";
constexpr auto PLACEHOLDER_LABEL = "Seleziona tipo";
constexpr auto SEE_NOTES = "(Specificare nell'area note)";
constexpr auto EXTERNAL = "Contro parassiti esterni";
constexpr auto INTERNAL = "Contro parassiti interni";

// The identifier doubles as the label, so rewording what the user sees here would also change what
// is stored.
auto vaccine(const QString &id, const QString &description)
{
    return std::make_shared<VaccineType>(id, id, description);
}

// For entries whose description is not simply their group. An empty description and a group of {}
// differ: the first is an empty text, the second a null one, which is left out when the entry is
// encoded.
auto pesticide(const QString &id, const QString &description, const QString &group)
{
    return std::make_shared<PesticideType>(id, id, description, group);
}

// The group serves as the description too. Only a null label falls back to the identifier: "Pulci"
// is shown as "Pulci", whereas the entry stored as "Vermi tondi + piatti + Guardia" is shown with
// "Giardia".
auto against(const QString &group, const QString &id, const QString &label = {})
{
    return std::make_shared<PesticideType>(id, label.isNull() ? id : label, group, group);
}

PetData species(const QString &id, const QString &label, SharedList<VaccineType> vaccines,
                SharedList<PesticideType> pesticides)
{
    // The placeholder takes index 0 and the real entries start at 1. For the dog,
    // getVaccineTypeAt(0) gives "definire" and getVaccineTypeAt(1) gives "P".
    vaccines.insert(vaccines.begin(), std::make_shared<VaccineType>(PLACEHOLDER_ID, PLACEHOLDER_LABEL, ""));
    pesticides.insert(pesticides.begin(),
                      std::make_shared<PesticideType>(PLACEHOLDER_ID, PLACEHOLDER_LABEL, ""));
    // The treatment's identifier is the four-letter text "null", not a null string. That matters
    // when it is read back, since an entry without an identifier decodes to none.
    return {.petType = std::make_shared<PetType>(id, label),
            .mantles = {},
            .vaccineTypes = std::move(vaccines),
            .pesticideTypes = std::move(pesticides),
            .treatmentTypes = {std::make_shared<TreatmentType>("null")}};
}

PetData dog()
{
    return species(
        AppData::PET_TYPE_DOG, "Cane",
        {
            vaccine("P", "Parvovirosi"),
            vaccine("CP", "Cimurro e Parvovirosi"),
            vaccine("CEP", "Cimurro, Epatite, infezione da Adenovirus 2 e Parvovirosi"),
            vaccine("CEPPi", "Cimurro, Epatite, infezione da Adenovirus 2, Parvovirosi e Parainfluenza"),
            vaccine("CEP + Lepto", "Cimurro, Epatite, infezioni da Adenovirus, Parvovirosi e Leptospirosi"),
            vaccine("CEPPi + Lepto",
                    "Cimurro, Epatite, infezioni da Adenovirus, Parvovirosi, Parainfluenza e Leptospirosi"),
            vaccine("Lepto", "Leptospirosi"),
            vaccine("KC", "Bordetella b. e Parainfluenza (Tosse dei canini o Kennel Cough)"),
            vaccine("Rabbia", "Rabbia"),
            vaccine("Altro", SEE_NOTES),
        },
        {
            against(EXTERNAL, "Pulci"),
            against(EXTERNAL, "Zecche"),
            against(EXTERNAL, "Pulci + Zecche", "Pulci +  Zecche"),
            against(EXTERNAL, "Pappataci"),
            against(EXTERNAL, "Pulci + Zecche + Pappataci", "Pulci +  Zecche + Pappataci"),
            against(EXTERNAL, "Zanzare"),
            against(INTERNAL, "Vermi intestinali tondi"),
            against(INTERNAL, "Vermi tondi + piatti"),
            against(INTERNAL, "Vermi tondi + piatti + Guardia", "Vermi tondi + piatti + Giardia"),
            against(INTERNAL, "Filaria cardio-polmonari"),
        });
}

PetData cat()
{
    return species(
        AppData::PET_TYPE_CAT, "Gatto",
        {
            vaccine("CHP", "Calicivirosi, infezioni da Herpesvirus e Panleucopenia"),
            vaccine("CHP-Chlam felis", "Calicivirosi, infezioni da Herpesvirus, Panleucopenia e Clamidiosi"),
            vaccine("Rabbia", "Rabbia"),
            vaccine("Altro", SEE_NOTES),
        },
        {
            against(EXTERNAL, "Pulci"),
            against(EXTERNAL, "Zecche"),
            against(EXTERNAL, "Pulci + Zecche", "Pulci +  Zecche"),
            against(INTERNAL, "Vermi intestinali tondi"),
            against(INTERNAL, "Vermi tondi + piatti"),
            against(INTERNAL, "Vermi tondi + piatti + Guardia", "Vermi tondi + piatti + Giardia"),
            against(INTERNAL, "Filaria cardio-polmonari"),
            pesticide("Altro", SEE_NOTES, {}),
        });
}

// Most parasites here have an empty description, so their group can be learned only from
// groupPesticideType().
PetData rabbit()
{
    return species(AppData::PET_TYPE_RABBIT, "Coniglio",
                   {
                       vaccine("Myxo-RHD", "Myxomatosi e Malattia emorragica"),
                       vaccine("Altro", SEE_NOTES),
                   },
                   {
                       against(EXTERNAL, "Pulci"),
                       pesticide("Acari", "", EXTERNAL),
                       pesticide("Pidocchi", "", EXTERNAL),
                       pesticide("Parassiti interni", "", INTERNAL),
                       pesticide("Altri", "", INTERNAL),
                   });
}

} // namespace

QString AppData::APP_VERSION_DESCRIPTION()
{
    const QString label = QCoreApplication::applicationVersion();
    return label.isEmpty() ? "n.d." : label;
}

const PetData *AppData::getPetData(const QString &petTypeId) const
{
    // The comparison is exact and case-sensitive: "cane" finds the dog, while the label "Cane"
    // finds nothing.
    const auto found =
        std::ranges::find(m_petDatas, petTypeId, [](const PetData &data) { return data.petType->id(); });
    // The pointer leads into m_petDatas and holds only until that vector is filled again.
    return found == m_petDatas.end() ? nullptr : &*found;
}

// Meant to run once: the vector is replaced but the type list is appended to, so a second run
// would list six species.
void AppData::buildData()
{
    // The order matters, as defaultPet() returns the first element, the dog.
    m_petDatas = {dog(), cat(), rabbit()};
    for (const PetData &data : m_petDatas)
        m_petTypeList.append(data.petType);
}
