#pragma once

#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QPointer>

#include <unordered_map>

/// Something that is stored as a row.
///
/// Records are owned through std::shared_ptr, by the record that lists them and by whoever has them
/// selected. A back reference is a QPointer, and a plain pointer is a loan: to keep it, share() it.
/// A null text, null bytes or a default Moment mean "none", which is not the same as empty.
class Record : public Observable, public std::enable_shared_from_this<Record>
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The key of the row; 0 until the record is first stored.
    int id() const { return m_id; }
    void setId(int id) { change(m_id, id, &Record::idChanged); }
    bool isStored() const { return m_id > 0; }

signals:
    void idChanged();

protected:
    /// Makes the deep copy of a graph of records, each record once.
    class Copier
    {
    public:
        template <class T>
        std::shared_ptr<T> copyOf(const T *original)
        {
            return std::static_pointer_cast<T>(copyOfRecord(original));
        }

        template <class T>
        SharedList<T> copyOf(SharedList<T> originals)
        {
            for (auto &record : originals)
                record = copyOf(record.get());
            return originals;
        }

        /// The copy-to-be of the original. It is known from now on, which is what ends cycles.
        template <class T>
        std::shared_ptr<T> startCopyOf(const T *original)
        {
            auto copy = std::make_shared<T>();
            copy->setId(original->id());
            m_copies.emplace(original, copy);
            return copy;
        }

    private:
        std::shared_ptr<Record> copyOfRecord(const Record *original);

        std::unordered_map<const Record *, std::shared_ptr<Record>> m_copies;
    };

    /// The result keeps the whole copied graph alive, the targets of its back references included.
    template <class T>
    static std::shared_ptr<T> deepCopy(const T *original)
    {
        const auto copier = std::make_shared<Copier>();
        return {copier, copier->copyOf(original).get()};
    }

    virtual void copyWith(Copier &copier) const = 0;

private:
    int m_id = 0;
};

/// Turns the loan of a record or a catalogue entry into a share of it.
template <class T>
std::shared_ptr<T> share(T *borrowed)
{
    return borrowed ? std::static_pointer_cast<T>(borrowed->shared_from_this()) : nullptr;
}
