#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <list>
#include <memory>

/// Owns the app's long-lived objects and hands them out by type. An object or a screen declares a
/// dependency by having a writable property whose type is a pointer to one of them.
class ObjectContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application builds the one context.")

    struct Entry
    {
        std::unique_ptr<QObject> object;
        std::function<bool()> initialise = [] { return true; };
        std::function<void()> dispose = [] {};
        QByteArray publication;
        QByteArray subscription;
        bool configured = false;
    };

public:
    /// What may be said of a shared object while it is being declared.
    template <class T>
    class Declaration
    {
    public:
        Declaration(Entry &entry, T *object) : m_entry(entry), m_object(object) {}

        /// An operation that returns false ends the start-up.
        template <class Result>
        Declaration &initialisedBy(Result (T::*operation)())
        {
            m_entry.initialise = [object = m_object, operation] {
                if constexpr (std::is_void_v<Result>) {
                    (object->*operation)();
                    return true;
                } else {
                    return (object->*operation)();
                }
            };
            return *this;
        }

        Declaration &disposedBy(void (T::*operation)())
        {
            m_entry.dispose = std::bind_front(operation, m_object);
            return *this;
        }

        /// The identifier is the name of a property, of the publisher and of its subscribers alike.
        void publishes(const char *identifier) { m_entry.publication = identifier; }
        void subscribesTo(const char *identifier) { m_entry.subscription = identifier; }

    private:
        Entry &m_entry;
        T *m_object;
    };

    using QObject::QObject;
    ~ObjectContext() override;

    template <class T, class... Arguments>
    Declaration<T> declare(Arguments &&...arguments)
    {
        Entry &entry = m_entries.emplace_back();
        entry.object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return {entry, static_cast<T *>(entry.object.get())};
    }

    /// Wires and initialises every declared object, each after its dependencies. After a failure
    /// the context is good only for being discarded.
    [[nodiscard]] bool build();

    /// Gives the target its declared dependencies.
    void inject(QObject &target);

    template <class T>
    T *find() const
    {
        for (const Entry &entry : m_entries) {
            if (auto *object = qobject_cast<T *>(entry.object.get()))
                return object;
        }
        return nullptr;
    }

private slots:
    void updateSubscribers();

private:
    bool configure(Entry &entry);
    std::vector<std::pair<QMetaProperty, Entry *>> dependenciesOf(const QObject &target);

    std::list<Entry> m_entries;
};
