#include "Tobrelle.h"

#include "Config.h"
#include "platform/DateFormatter.h"
#include "platform/controls/IconProvider.h"
#include "utils/DeviceUtils.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QStyleHints>

Q_IMPORT_QML_PLUGIN(TobrellePlugin)

Tobrelle::Tobrelle(QString storageDirectory, const DeviceServices &device)
    : m_storageDirectory(std::move(storageDirectory)), m_device(device)
{
    QLocale::setDefault(DateFormatter::locale());
    // Phones keep their own typeface; a desktop's default is often too wide for a phone's layout.
    if (const QString family = "Inter"; QFontDatabase::hasFamily(family))
        QGuiApplication::setFont(QFont(family));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Android's status bar lies over our deep teal, and Qt makes its icons light only in the dark scheme.
    // The app's own colours do not follow the scheme.
    if (DeviceUtils::isAndroid(device.system))
        QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Dark);
#endif

    new Device(device, m_engine);
    m_engine.addImageProvider("icon", new IconProvider(":/assets/icons"));
    m_engine.addImportPath(":/qt/qml");
    m_engine.setInitialProperties({{"app", QVariant::fromValue(this)}});
    m_engine.load(QUrl("qrc:/qt/qml/Tobrelle/Main.qml"));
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

void Tobrelle::start()
{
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
