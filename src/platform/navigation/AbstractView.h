#pragma once

#include <QQuickItem>

class Navigator;
class Presenter;

/// A screen, as its navigator knows it. Each time it is shown it gets wired() and activated(); each
/// time it is covered, popped or its tab is left, deactivated() and removed().
class AbstractView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/navigation/Navigator.h")
    Q_MOC_INCLUDE("platform/navigation/Presenter.h")
    Q_PROPERTY(Navigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(Presenter *presenter MEMBER m_presenter NOTIFY presenterChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(bool tabBarVisible MEMBER m_tabBarVisible NOTIFY tabBarVisibleChanged)
    Q_PROPERTY(bool retained MEMBER m_retained NOTIFY retainedChanged)

public:
    /// What a push hands to a screen. The navigator keeps it for as long as the screen is on the stack.
    struct Destination
    {
        QString viewClass;
        QVariant data;
        QVariant context;
    };

    using QQuickItem::QQuickItem;

    void attach(Navigator &navigator, const Destination &destination);

    Navigator *navigator() const { return m_navigator; }
    const Destination &destination() const { return m_destination; }
    /// The screen's own logic, if it needs any.
    Presenter *presenter() const { return m_presenter; }
    /// A retained screen is kept while it is out of sight; any other is built anew on return.
    bool isRetained() const { return m_retained; }

signals:
    void wired();
    void activated();
    void deactivated();
    void removed();
    /// Comes before the pop that the device's back key causes.
    void backKeyPressed();

    void presenterChanged();
    void titleChanged();
    void tabBarVisibleChanged();
    void retainedChanged();

private:
    Navigator *m_navigator = nullptr;
    Presenter *m_presenter = nullptr;
    Destination m_destination;
    QString m_title;
    bool m_tabBarVisible = true;
    bool m_retained = false;
};
