/*
 * Describes a species as a catalogue entry that also offers a default picture, found through its
 * identifier.
 */
#pragma once

#include "domain/catalogue/BaseType.h"

#include <QUrl>

/// A species.
class PetType : public BaseType
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entries come from the catalogue.")
    Q_PROPERTY(QUrl defaultIcon READ defaultIcon CONSTANT)

public:
    // These identifiers are stored with the records, so changing one would leave existing pets
    // with a species that matches no entry and no picture.
    static inline const QString DOG_ID = QStringLiteral("cane");
    static inline const QString CAT_ID = QStringLiteral("gatto");
    static inline const QString BUNNY_ID = QStringLiteral("coniglio");

    static inline const QUrl DOG_ICON{"qrc:/assets/pictures/dog.svg"};
    static inline const QUrl CAT_ICON{"qrc:/assets/pictures/cat.svg"};
    static inline const QUrl BUNNY_ICON{"qrc:/assets/pictures/rabbit.svg"};

    using BaseType::BaseType;

    /// Empty for a species that the app does not know.
    QUrl defaultIcon() const;
};
