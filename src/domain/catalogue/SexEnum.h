#pragma once

#include <QString>

#include <array>

/// A pet's sex.
struct SexEnum
{
    QString id;
    QString label;

    static const SexEnum unknown;
    static const SexEnum male;
    static const SexEnum famle;
    static const std::array<const SexEnum *, 3> listEnum;

    /// The shared constant with exactly that identifier, else `unknown`.
    static const SexEnum &getById(const QString &id);
    const SexEnum &absoluteValue() const { return getById(id); }
};
