#pragma once

#include "platform/navigation/Presenter.h"
#include "views/settings/presentation/SettingsPM.h"

/// The editor of one default reminder. It changes only the model's working copy.
class AlarmPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsPM *settingsPM MEMBER m_settingsPM)
    Q_PROPERTY(Alarm *alarm READ alarm CONSTANT)
    Q_PROPERTY(QStringList dayChoices READ dayChoices CONSTANT)
    Q_PROPERTY(int daysIndex READ daysIndex WRITE setDaysIndex NOTIFY daysChanged)
    Q_PROPERTY(QString daysLabel READ daysLabel NOTIFY daysChanged)

public:
    using Presenter::Presenter;

    static QString spinnerLabel(int entry) { return QString("%1 giorni").arg(entry); }
    static QString getDaysLabel(int days) { return QString::number(days); }

    /// The working copy; a blank one, which is never saved, when no reminder is being edited.
    Alarm *alarm() const { return m_alarm.get(); }
    QStringList dayChoices() const;
    int daysIndex() const;
    void setDaysIndex(int index);
    QString daysLabel() const { return getDaysLabel(m_alarm->days()); }

    /// The save takes place in leave().
    Q_INVOKABLE void saveAndClose();
    Q_INVOKABLE void leave();

signals:
    void daysChanged();

private:
    void initData() override;

    SettingsPM *m_settingsPM = nullptr;
    std::shared_ptr<Alarm> m_alarm = std::make_shared<Alarm>();
    bool m_saveData = false;
};
