#include "Tobrelle.h"

#include "Config.h"
#include "platform/DateFormatter.h"
#include "platform/controls/IconProvider.h"
#include "utils/DeviceUtils.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QStyleHints>
#include <QtConcurrentRun>

Q_IMPORT_QML_PLUGIN(TobrellePlugin)

namespace {

constexpr auto TYPEFACE = "Inter";

QUrl qmlFile(const QString &name)
{
    return QUrl("qrc:/qt/qml/Tobrelle/" + name + ".qml");
}

} // namespace

Tobrelle::Tobrelle(QString storageDirectory, const DeviceServices &device)
    : m_storageDirectory(std::move(storageDirectory)), m_device(device)
{
    QLocale::setDefault(DateFormatter::locale());
    // Finding the fonts and the picture plug-ins takes a while, and can be done while the QML is read.
    const QFuture<bool> hasTypeface = QtConcurrent::run([] {
        QImageReader::supportedImageFormats();
        return QFontDatabase::hasFamily(TYPEFACE);
    });
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Android's status bar lies over our deep teal, and Qt makes its icons light only in the dark scheme.
    // The app's own colours do not follow the scheme.
    if (DeviceUtils::isAndroid(device.system))
        QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Dark);
#endif

    new Device(device, m_engine);
    m_engine.addImageProvider("icon", new IconProvider(":/assets/icons"));
    m_engine.addImportPath(":/qt/qml");
    const QQmlComponent main(&m_engine, qmlFile("Main"));
    // These are read in the background, while the splash image is drawn.
    const QQmlComponent shell(&m_engine, qmlFile("Shell"), QQmlComponent::Asynchronous);
    const QQmlComponent firstScreen(&m_engine, qmlFile("ZorvelsView"), QQmlComponent::Asynchronous);

    // Phones keep their own typeface; a desktop's default is often too wide for a phone's layout.
    if (hasTypeface.result())
        QGuiApplication::setFont(QFont(TYPEFACE));
    m_engine.setInitialProperties({{"app", QVariant::fromValue(this)}});
    m_engine.load(main.url());
    if (!window())
        qFatal("The window could not be loaded. Are all of Qt's QML modules installed?");

    // Opening the file blocks, so the splash image gets on the display first.
    connect(window(), &QQuickWindow::frameSwapped, this, &Tobrelle::start,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QQuickWindow *Tobrelle::window() const
{
    return qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
}

void Tobrelle::createShell()
{
    QQmlComponent component(&m_engine, qmlFile("Shell"));
    QObject *shell = component.createWithInitialProperties(
        {{"app", QVariant::fromValue(this)}, {"parent", QVariant::fromValue(window()->contentItem())}});
    if (!shell)
        qFatal("The shell could not be loaded: %s", qPrintable(component.errorString()));
    shell->setParent(window());
}

void Tobrelle::start()
{
    createShell();

    auto context = std::make_unique<ObjectContext>();
    Config{m_storageDirectory, m_device.notifications, m_device.system}.declareIn(*context);
    if (!context->build()) {
        change(m_phase, Failed, &Tobrelle::phaseChanged);
        return;
    }

    m_objectContext = std::move(context);
    m_objectContext->inject(*this);
    change(m_phase, Running, &Tobrelle::phaseChanged);
    initData();
    emit started();
}

void Tobrelle::initData()
{
    connect(m_localNotification, &LocalNotification::alertRequested, &m_alerts, &AlertQueue::show);
    connect(m_dataContext, &DataContext::writeRefused, this, [this] {
        m_alerts.show("Modifica non salvata",
                      "La modifica non è stata salvata. Controlla che sul telefono ci sia "
                      "spazio libero e riprova.");
    });
    connect(m_dataContext, &DataContext::readFailed, this, [this] {
        m_alerts.show("Dati non disponibili",
                      "Non è stato possibile leggere i dati. Riprova tra poco, oppure "
                      "chiudi e riapri Tobrelle.");
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_localNotification->clearAppIconBadge();
    });

    if (m_dataContext->appLanchAndUpdateVersion())
        emit firstStarted();
    m_dataContext->updateTreatmentsRef();
    m_localNotification->clearAppIconBadge();
}
