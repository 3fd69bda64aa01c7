/*
 * Keeps a stack of entries for each tab and moves between screens one request at a time. Pushes,
 * pops and tab changes hand request() a stack change; the queued move leaves the active screen,
 * applies the change, shows the new top and slides. From request to finishMove() m_busy drops
 * further requests and blocks mouse events to children. start() must come first, as it supplies
 * the context and the tabs.
 */
#include "platform/navigation/Navigator.h"

#include "platform/navigation/Presenter.h"

#include <QQmlContext>
#include <QQmlEngine>

Navigator::Navigator(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this, childMouseEventFilter() would not be called.
    setFiltersChildMouseEvents(true);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &progress) { placeViews(progress.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, &Navigator::finishMove);
}

void Navigator::start(ObjectContext *context, const QStringList &firstViews)
{
    m_context = context;
    for (const QString &viewClass : firstViews)
        m_tabs.push_back({Entry{{viewClass, {}, {}}}});
    showTopView();
}

void Navigator::push(const QString &viewClass, const QVariant &data, const QVariant &context)
{
    request(Slide::Forward, [this, entry = Entry{{viewClass, data, context}}] { stack().push_back(entry); });
}

void Navigator::pop()
{
    if (canGoBack())
        request(Slide::Backward, [this] { stack().pop_back(); });
}

void Navigator::popToFirstView()
{
    if (canGoBack())
        request(Slide::Backward, [this] { stack().resize(1); });
}

void Navigator::selectTab(int tab)
{
    if (tab != m_currentTab && tab >= 0 && tab < std::ssize(m_tabs))
        request(Slide::None, [this, tab] { m_currentTab = tab; });
}

void Navigator::pressBackKey()
{
    if (m_busy || !canGoBack())
        return;
    // If a handler requests a move of its own, m_busy is set and the pop below does nothing.
    emit m_activeView->backKeyPressed();
    pop();
}

bool Navigator::childMouseEventFilter(QQuickItem *, QEvent *)
{
    return m_busy;
}

void Navigator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Hidden retained screens are children too, so they return at the right size.
    for (QQuickItem *view : childItems())
        view->setSize(size());
}

void Navigator::request(Slide slide, std::function<void()> changeStacks)
{
    if (m_busy)
        return;
    // Set before the focus moves, so that a handler of the focus change cannot start a second
    // move.
    setBusy(true);
    // Taking the focus commits a word still being composed, closes the keyboard and stops a wheel.
    forceActiveFocus();

    const auto move = [this, slide, changeStacks = std::move(changeStacks)] {
        leaveActiveView();
        changeStacks();
        showTopView();

        m_slide = slide;
        if (slide == Slide::None || m_slideDuration == 0) {
            finishMove();
            return;
        }
        placeViews(0);
        m_animation.setDuration(m_slideDuration);
        m_animation.start();
    };
    // Queued, so that the handler which asked for the move returns before its screen can be
    // destroyed.
    QMetaObject::invokeMethod(this, move, Qt::QueuedConnection);
}

void Navigator::leaveActiveView()
{
    emit m_activeView->deactivated();
    emit m_activeView->removed();

    std::shared_ptr<AbstractView> &view = stack().back().view;
    // A screen that is not retained leaves its entry empty and lives on in m_leavingView until the
    // slide ends.
    m_leavingView = view->isRetained() ? view : std::exchange(view, nullptr);
}

void Navigator::showTopView()
{
    Entry &entry = stack().back();
    // A retained screen is wired afresh on each return; create() wires a new one itself.
    if (entry.view)
        wire(*entry.view);
    else
        entry.view = create(entry.destination);

    m_activeView = entry.view.get();
    m_activeView->setVisible(true);
    emit m_activeView->wired();
    emit m_activeView->activated();
    emit activeViewChanged();
}

std::shared_ptr<AbstractView> Navigator::create(const AbstractView::Destination &destination)
{
    QQmlContext *context = qmlContext(this);
    const QUrl file = context->resolvedUrl(QUrl(destination.viewClass + ".qml"));
    QQmlComponent &component =
        m_components.try_emplace(destination.viewClass, context->engine(), file).first->second;

    // Created outside the navigator's own QML context, so that a screen sees none of the shell's ids.
    std::shared_ptr<AbstractView> view(
        qobject_cast<AbstractView *>(component.beginCreate(context->engine()->rootContext())));
    if (!view)
        qFatal("%s is not a screen: %s", qPrintable(destination.viewClass),
               qPrintable(component.errorString()));

    // Attaching and wiring come before completeCreate(), so that the screen's completion handlers
    // find its navigator, destination and injected objects in place.
    view->attach(*this, destination);
    wire(*view);
    view->setSize(size());
    view->setParentItem(this);
    component.completeCreate();
    return view;
}

void Navigator::wire(AbstractView &view)
{
    m_context->inject(view);
    if (Presenter *presenter = view.presenter()) {
        m_context->inject(*presenter);
        presenter->initData();
    }
}

void Navigator::placeViews(qreal progress)
{
    // The first screen has nothing to push aside.
    if (!m_leavingView)
        return;
    const qreal distance = width() * qToUnderlying(m_slide);
    // With a distance of 400 and progress 0.25 the new screen stands at 300 and the old at -100.
    // Deriving the second from the rounded first leaves no gap between them.
    m_activeView->setX(qRound(distance * (1 - progress)));
    m_leavingView->setX(m_activeView->x() - distance);
}

void Navigator::finishMove()
{
    // Needed without a slide too, as a retained screen may still stand where it last slid out.
    m_activeView->setX(0);
    m_leavingView->setVisible(false);
    // Destroys the old screen unless its entry retains it.
    m_leavingView.reset();
    setBusy(false);
}

void Navigator::setBusy(bool busy)
{
    m_busy = busy;
    emit busyChanged();
}
