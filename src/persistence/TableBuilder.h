/*
 * Collects a Table through chained calls, hiding the record class behind functions that work on
 * plain Record. Each accessor pair is wrapped in lambdas that cast the record back to T, and Codec
 * converts between the values and QVariant. Converting the builder to Table ends the chain.
 */
#pragma once

#include "persistence/Codec.h"
#include "persistence/Table.h"

/// Describes the table of the record class T in terms of its accessors.
template <class T>
class TableBuilder
{
public:
    /// `singular` is the class's name in snake case, from which the names of references and indexes follow.
    TableBuilder(const QString &name, const QString &singular)
    {
        m_table.name = name;
        m_table.singular = "table_" + singular;
        m_table.referenceColumn = singular + "_id";
        // An abstract class leaves create empty, which is what makes Table::isBase() true.
        if constexpr (!std::is_abstract_v<T>)
            m_table.create = [] { return std::make_shared<T>(); };
    }

    template <class Base>
    TableBuilder &kindOf(const QString &entityType)
    {
        // Only the function's address is kept. Calling it here could re-enter a table that is
        // still being built, since tables refer to each other in cycles.
        m_table.base = &tableOf<Base>;
        m_table.entityType = entityType;
        return *this;
    }

    template <class Value, class Setter>
    TableBuilder &field(const QString &column, Value (T::*get)() const, Setter set)
    {
        m_table.fields.push_back({
            {column, Codec<Value>::declaredType},
            [get](const Record &record) { return Codec<Value>::encode((cast(record).*get)()); },
            [set](Record &record, const QVariant &stored) {
                if constexpr (std::is_pointer_v<Value>)
                    (cast(record).*set)(Codec<Value>::decode(stored).get());
                else
                    (cast(record).*set)(Codec<Value>::decode(stored));
            },
        });
        return *this;
    }

    // Holder may be a base class of T, because the address of an inherited accessor has the type
    // of the class that declares it.
    template <class Target, class Holder>
    TableBuilder &reference(Table::Reference::Role role, Target *(Holder::*get)() const,
                            void (Holder::*set)(Target *))
    {
        m_table.references.push_back({
            &tableOf<Target>,
            role,
            [get](const Record &record) { return (cast(record).*get)(); },
            [set](Record &record, Record *target) { (cast(record).*set)(static_cast<Target *>(target)); },
        });
        return *this;
    }

    template <class Getter, class Element>
    TableBuilder &list(Getter get, void (T::*set)(SharedList<Element>))
    {
        m_table.lists.push_back({
            &tableOf<Element>,
            [get](Record &record) {
                const auto &elements = (cast(record).*get)();
                return SharedList<Record>(elements.begin(), elements.end());
            },
            [set](Record &record, const SharedList<Record> &rows) {
                SharedList<Element> elements;
                elements.reserve(rows.size());
                // The cast is unchecked: the rows must have been created by the table of Element,
                // as RecordReader does by reading through list.element().
                for (const auto &row : rows)
                    elements.push_back(std::static_pointer_cast<Element>(row));
                (cast(record).*set)(std::move(elements));
            },
        });
        return *this;
    }

    TableBuilder &trigger(const QString &statement)
    {
        m_table.triggers.append(statement);
        return *this;
    }

    // Moves the table out, so a builder can be converted only once.
    operator Table() { return std::move(m_table); }

private:
    // Unchecked as well: a table's functions may only be given records of its own class or one
    // derived from it.
    static T &cast(Record &record) { return static_cast<T &>(record); }
    static const T &cast(const Record &record) { return static_cast<const T &>(record); }

    Table m_table;
};
