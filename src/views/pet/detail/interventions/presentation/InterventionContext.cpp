/*
 * Translates between keys and kinds, and builds the context that the screens share. create()
 * copies a row of the table, so later changes to the edited kind leave the table as it was.
 */
#include "views/pet/detail/interventions/presentation/InterventionContext.h"

namespace {

std::optional<InterventionContext::Kind> kindOf(const QString &key)
{
    const auto &kinds = BaseMedicalApplication::KINDS;
    // Each kind is compared by its keyOf() name, so "allTreatments", which no kind bears, gives an
    // empty result.
    const auto found = std::ranges::find(kinds, key, InterventionContext::keyOf);
    return found == kinds.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::shared_ptr<InterventionContext> InterventionContext::create(const QString &key)
{
    static const QList<InterventionContext> known{
        {"vaccinations", "vaccinations", "Vaccinazioni", "Vaccinazione", "Note", "Tipo di vaccino"},
        {"pesticides", "pesticides", "Antiparassitari", "Antiparassitario", "Note", "Tipo di parassita"},
        {"treatments", "treatments", "Altri trattamenti", "Trattamento", "Note", "Tipo"},
        {"allTreatments", "vaccinations", "Tutti gli interventi", "Intervento", "Note", "Tipo"},
    };
    const auto found = std::ranges::find(known, key, &InterventionContext::key);
    // The key must be one of the four above, as the iterator is dereferenced next.
    Q_ASSERT(found != known.end());
    return std::make_shared<InterventionContext>(*found);
}

InterventionContext &InterventionContext::of(const QVariant &navigationContext)
{
    return *navigationContext.value<std::shared_ptr<InterventionContext>>();
}

QString InterventionContext::keyOf(Kind kind)
{
    // The order must match the numeric values of Kind: value 1 gives "pesticides".
    constexpr std::array keys{"vaccinations", "pesticides", "treatments"};
    return keys.at(qToUnderlying(kind));
}

std::optional<InterventionContext::Kind> InterventionContext::listedKind() const
{
    return kindOf(key);
}

InterventionContext::Kind InterventionContext::editedKind() const
{
    // Throws if editModeType names none of the three kinds.
    return kindOf(editModeType).value();
}
