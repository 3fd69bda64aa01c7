#pragma once

#include "domain/Setting.h"
#include "domain/Zorvel.h"
#include "persistence/Table.h"

template <>
const Table &tableOf<Setting>();
template <>
const Table &tableOf<Veterinary>();
template <>
const Table &tableOf<VeterinaryTime>();
template <>
const Table &tableOf<Zorvel>();
template <>
const Table &tableOf<BaseMedicalApplication>();
template <>
const Table &tableOf<Vaccine>();
template <>
const Table &tableOf<Pesticide>();
template <>
const Table &tableOf<Treatment>();
template <>
const Table &tableOf<Alarm>();

/// The table in which the record is kept: for an intervention, that of its kind.
template <class T>
const Table &tableFor(const T &)
{
    return tableOf<T>();
}

const Table &tableFor(const BaseMedicalApplication &intervention);
