#pragma once

#include "domain/catalogue/BaseType.h"

class VaccineType : public BaseType
{
public:
    using BaseType::BaseType;
};

class PesticideType : public BaseType
{
public:
    explicit PesticideType(QString id = {}, QString label = {}, QString description = {}, QString group = {})
        : BaseType(std::move(id), std::move(label), std::move(description)), m_group(std::move(group))
    {
    }

    /// Against external or against internal parasites; none for some entries.
    QString groupPesticideType() const { return m_group; }

private:
    const QString m_group;
};

/// Each species has exactly one, without a label: a treatment is named by its notes.
class TreatmentType : public BaseType
{
public:
    using BaseType::BaseType;
};
