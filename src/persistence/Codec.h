#pragma once

#include "domain/Setting.h"
#include "domain/catalogue/InterventionTypes.h"
#include "domain/catalogue/PetType.h"

#include <QVariant>

/// How a field of type T is kept in a column: its declared type and its encoding. Decoding never
/// fails: what it cannot read is none, 0 or false.
template <class T>
struct Codec;

template <>
struct Codec<int>
{
    static constexpr auto declaredType = "integer";
    static QVariant encode(int value) { return value; }
    static int decode(const QVariant &stored) { return stored.toInt(); }
};

template <>
struct Codec<bool>
{
    static constexpr auto declaredType = "boolean";
    static QVariant encode(bool value) { return int(value); }
    static bool decode(const QVariant &stored) { return stored.toBool(); }
};

template <>
struct Codec<QString>
{
    static constexpr auto declaredType = "text";
    static QVariant encode(const QString &value) { return value.isNull() ? QVariant() : value; }
    static QString decode(const QVariant &stored) { return stored.toString(); }
};

template <>
struct Codec<QByteArray>
{
    static constexpr auto declaredType = "text";
    static QVariant encode(const QByteArray &value) { return value.isNull() ? QVariant() : value; }
    static QByteArray decode(const QVariant &stored) { return stored.toByteArray(); }
};

template <>
struct Codec<Moment>
{
    static constexpr auto declaredType = "date";
    static QVariant encode(const Moment &value) { return Codec<QString>::encode(value.toString()); }
    static Moment decode(const QVariant &stored) { return Moment::fromString(stored.toString()); }
};

/// As JSON: a number, true or false, or an object for a reminder.
template <>
struct Codec<Setting::Value>
{
    static constexpr auto declaredType = "text";
    static QVariant encode(const Setting::Value &value);
    static Setting::Value decode(const QVariant &stored);
};

/// A whole catalogue entry as a JSON object, without the texts that are none.
template <std::derived_from<BaseType> Entry>
struct Codec<Entry *>
{
    static constexpr auto declaredType = "text";
    static QVariant encode(const Entry *entry);
    static std::shared_ptr<Entry> decode(const QVariant &stored);
};
