/*
 * Wires long-lived objects by matching the types of their writable properties to the declared
 * objects. build() goes through the entries in order of declaration, and configure() descends into
 * the dependencies of each before injecting them, connecting its publication and initialising it.
 * Published values are then copied to subscribers by property name.
 */
#include "platform/ObjectContext.h"

#include <QDebug>

#include <algorithm>

ObjectContext::~ObjectContext()
{
    for (Entry &entry : m_entries) {
        if (!entry.subscription.isEmpty())
            entry.object->setProperty(entry.subscription.constData(), QVariant());
        // The flag is set before initialisation, so an object whose initialiser failed is disposed
        // too, but one that was never reached is not.
        if (entry.configured)
            entry.dispose();
    }
}

bool ObjectContext::build()
{
    return std::ranges::all_of(m_entries, [this](Entry &entry) { return configure(entry); });
}

void ObjectContext::inject(QObject &target)
{
    for (const auto &[property, dependency] : dependenciesOf(target))
        property.write(&target, QVariant::fromValue(dependency->object.get()));
}

bool ObjectContext::configure(Entry &entry)
{
    // Marked before the dependencies are visited, so a cycle ends here instead of recursing
    // forever.
    if (std::exchange(entry.configured, true))
        return true;

    QObject &object = *entry.object;
    for (const auto &[property, dependency] : dependenciesOf(object)) {
        if (!configure(*dependency))
            return false;
    }
    inject(object);

    if (!entry.publication.isEmpty()) {
        const QMetaObject *type = object.metaObject();
        connect(&object, type->property(type->indexOfProperty(entry.publication.constData())).notifySignal(),
                this, staticMetaObject.method(staticMetaObject.indexOfSlot("updateSubscribers()")));
    }
    // Comes before the initialiser, which can thus already read the values its object subscribes
    // to.
    updateSubscribers();

    if (entry.initialise())
        return true;
    qInfo() << "Start-up ends:" << object.metaObject()->className() << "could not be initialised";
    return false;
}

void ObjectContext::updateSubscribers()
{
    for (const Entry &publisher : m_entries) {
        const QByteArray &identifier = publisher.publication;
        for (const Entry &subscriber : m_entries) {
            if (!identifier.isEmpty() && subscriber.subscription == identifier)
                subscriber.object->setProperty(identifier.constData(),
                                               publisher.object->property(identifier.constData()));
        }
    }
}

std::vector<std::pair<QMetaProperty, ObjectContext::Entry *>>
ObjectContext::dependenciesOf(const QObject &target)
{
    std::vector<std::pair<QMetaProperty, Entry *>> dependencies;
    const QMetaObject *type = target.metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!property.isWritable())
            continue;
        // The class must match exactly: a property typed as a base class finds nothing. Of two
        // entries with the same class, the first declared wins.
        const auto entry = std::ranges::find(m_entries, property.metaType().metaObject(),
                                             [](const Entry &shared) { return shared.object->metaObject(); });
        if (entry != m_entries.end())
            dependencies.emplace_back(property, &*entry);
    }
    return dependencies;
}
