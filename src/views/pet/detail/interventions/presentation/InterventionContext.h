#pragma once

#include "domain/BaseMedicalApplication.h"

/// What the intervention list, the editor and its two sub-screens share along one road. They hand it
/// on as a shared pointer, since each of them is discarded while the next one covers it.
struct InterventionContext
{
    Q_GADGET
    QML_VALUE_TYPE(interventionContext)
    Q_PROPERTY(QString titleListView MEMBER titleListView CONSTANT)
    Q_PROPERTY(QString titleEditView MEMBER titleEditView CONSTANT)
    Q_PROPERTY(QString titleNotesView MEMBER titleNotesView CONSTANT)
    Q_PROPERTY(QString titleSelectFromListView MEMBER titleSelectFromListView CONSTANT)

public:
    using Kind = BaseMedicalApplication::Kind;

    /// Which list is shown: "vaccinations", "pesticides", "treatments" or "allTreatments".
    QString key;
    /// Which kind is edited: one of the first three.
    QString editModeType;
    QString titleListView;
    QString titleEditView;
    QString titleNotesView;
    QString titleSelectFromListView;

    /// The context for that list, with its titles.
    static std::shared_ptr<InterventionContext> create(const QString &key);
    /// The context that a screen was pushed with.
    static InterventionContext &of(const QVariant &navigationContext);

    static QString keyOf(Kind kind);
    /// None for the list of all kinds.
    std::optional<Kind> listedKind() const;
    Kind editedKind() const;
};
