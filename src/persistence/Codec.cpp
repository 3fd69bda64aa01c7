/*
 * Converts setting values and catalogue entries to the text kept in a column, and back. Entries
 * become compact JSON objects in which a null text is left out and an empty one is kept, so the
 * two stay distinct after a round trip. Input that cannot be parsed ends as an empty JSON value
 * and falls through to the "none" results.
 */
#include "persistence/Codec.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString toText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void insertText(QJsonObject &object, QLatin1String key, const QString &text)
{
    if (!text.isNull())
        object.insert(key, text);
}

QString textAt(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return {};
    const QString text = value.toString();
    // An empty JSON string may come back as a null QString, which would read as a missing key, so
    // it is turned into an empty, non-null text.
    return text.isNull() ? "" : text;
}

constexpr QLatin1String ID("id");
constexpr QLatin1String LABEL("label");
constexpr QLatin1String DESCRIPTION("description");
constexpr QLatin1String GROUP("group");

} // namespace

QVariant Codec<Setting::Value>::encode(const Setting::Value &value)
{
    // Writes the shortest digits that read back as the same double: 1.0 becomes "1" and 0.1
    // becomes "0.1".
    if (const auto *number = std::get_if<double>(&value))
        return QString::number(*number, 'g', QLocale::FloatingPointShortest);
    if (const auto *flag = std::get_if<bool>(&value))
        return QString(*flag ? "true" : "false");
    if (const auto *alarm = std::get_if<std::shared_ptr<Alarm>>(&value))
        return toText((*alarm)->toJson());
    return {};
}

Setting::Value Codec<Setting::Value>::decode(const QVariant &stored)
{
    // The brackets let Qt parse a lone number or flag.
    const QJsonValue json = QJsonDocument::fromJson('[' + stored.toByteArray() + ']')[0];
    // A stored "1.5" is parsed as [1.5] and arrives here as a number. A null column gives [],
    // whose element 0 is undefined, so both type checks fail and an empty object goes to
    // Alarm::fromJson().
    if (json.isDouble())
        return json.toDouble();
    if (json.isBool())
        return json.toBool();
    if (auto alarm = Alarm::fromJson(json.toObject()))
        return alarm;
    return {};
}

template <std::derived_from<BaseType> Entry>
QVariant Codec<Entry *>::encode(const Entry *entry)
{
    if (!entry)
        return {};
    QJsonObject json;
    insertText(json, ID, entry->id());
    insertText(json, LABEL, entry->label());
    insertText(json, DESCRIPTION, entry->description());
    if constexpr (std::is_same_v<Entry, PesticideType>)
        insertText(json, GROUP, entry->groupPesticideType());
    return toText(json);
}

template <std::derived_from<BaseType> Entry>
std::shared_ptr<Entry> Codec<Entry *>::decode(const QVariant &stored)
{
    const QJsonObject json = QJsonDocument::fromJson(stored.toByteArray()).object();
    const QString id = textAt(json, ID);
    // Only the identifier is required; other texts that are absent simply become null.
    if (id.isNull())
        return nullptr;
    if constexpr (std::is_same_v<Entry, PesticideType>)
        return std::make_shared<Entry>(id, textAt(json, LABEL), textAt(json, DESCRIPTION),
                                       textAt(json, GROUP));
    else
        return std::make_shared<Entry>(id, textAt(json, LABEL), textAt(json, DESCRIPTION));
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A new entry type needs its own line.
template struct Codec<PetType *>;
template struct Codec<VaccineType *>;
template struct Codec<PesticideType *>;
template struct Codec<TreatmentType *>;
