#pragma once

#include "platform/navigation/Presenter.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

/// The editor of the selected opening time. Its one spinner shows and edits the selected row's end.
class TimesEditPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VeterinaryPM *model MEMBER m_model)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY changed)
    Q_PROPERTY(QString toLabel READ toLabel NOTIFY changed)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY changed)
    Q_PROPERTY(Moment spinnerValue READ spinnerValue WRITE setSpinnerValue NOTIFY changed)

public:
    using Presenter::Presenter;

    QString dayLabel() const { return VeterinaryPM::weekdayName(*m_time); }
    QString fromLabel() const { return m_model->timeFormat().format(m_time->timeFrom()); }
    QString toLabel() const { return m_model->timeFormat().format(m_time->timeTo()); }

    QString selectedKey() const { return m_selectedKey; }
    /// The weekday's row pushes its screen; the other two become the selected row.
    Q_INVOKABLE void tapRow(const QString &key, const QString &viewClass);

    Moment spinnerValue() const;
    void setSpinnerValue(const Moment &moment);

signals:
    void changed();

private:
    void initData() override;

    VeterinaryPM *m_model = nullptr;
    /// A blank one, which is never saved, while no time is selected.
    std::shared_ptr<VeterinaryTime> m_time = std::make_shared<VeterinaryTime>();
    QString m_selectedKey;
};
