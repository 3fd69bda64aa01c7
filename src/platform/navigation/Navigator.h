#pragma once

#include "platform/ObjectContext.h"
#include "platform/navigation/AbstractView.h"

#include <QQmlComponent>
#include <QVariantAnimation>

#include <map>

/// Keeps a stack of screens for each tab and owns their life: it builds, wires and discards them.
///
/// A move takes place after the handler that asked for it has returned. The leaving screen then
/// finishes its work before the entering one is wired; the slide is only what the eye gets afterwards.
/// From the request to the end of the slide, taps and further requests are ignored.
class Navigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int slideDuration MEMBER m_slideDuration NOTIFY slideDurationChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY activeViewChanged)
    Q_PROPERTY(AbstractView *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY activeViewChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    explicit Navigator(QQuickItem *parent = nullptr);

    /// Makes a tab for each of the screens, and shows the first.
    Q_INVOKABLE void start(ObjectContext *context, const QStringList &firstViews);

    /// A screen is named by its QML file, which lies beside the one that declares this navigator.
    Q_INVOKABLE void push(const QString &viewClass, const QVariant &data = {}, const QVariant &context = {});
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popToFirstView();
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void pressBackKey();

    int currentTab() const { return m_currentTab; }
    AbstractView *activeView() const { return m_activeView; }
    bool canGoBack() const { return !m_tabs.empty() && m_tabs[m_currentTab].size() > 1; }
    bool isBusy() const { return m_busy; }

signals:
    void slideDurationChanged();
    void activeViewChanged();
    void busyChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    enum class Slide { None = 0, Forward = 1, Backward = -1 };

    struct Entry
    {
        AbstractView::Destination destination;
        std::shared_ptr<AbstractView> view = {};
    };

    std::vector<Entry> &stack() { return m_tabs[m_currentTab]; }
    void request(Slide slide, std::function<void()> changeStacks);
    void leaveActiveView();
    void showTopView();
    std::shared_ptr<AbstractView> create(const AbstractView::Destination &destination);
    void wire(AbstractView &view);
    void placeViews(qreal progress);
    void finishMove();
    void setBusy(bool busy);

    ObjectContext *m_context = nullptr;
    std::map<QString, QQmlComponent> m_components;
    std::vector<std::vector<Entry>> m_tabs;
    int m_currentTab = 0;
    AbstractView *m_activeView = nullptr;
    std::shared_ptr<AbstractView> m_leavingView;
    bool m_busy = false;
    Slide m_slide = Slide::None;
    int m_slideDuration = 0;
    QVariantAnimation m_animation;
};
