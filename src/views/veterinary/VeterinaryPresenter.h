#pragma once

#include "platform/navigation/Presenter.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

/// The detail of a veterinarian. Whatever changes the selection covers or leaves this screen first, so
/// the veterinarian is taken once; that also keeps the rows filled while the screen slides away.
class VeterinaryPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VeterinaryPM *model MEMBER m_model)
    Q_PROPERTY(bool fromPetProfile READ isFromPetProfile CONSTANT)
    Q_PROPERTY(bool hasVeterinary READ hasVeterinary CONSTANT)
    Q_PROPERTY(bool hasPhone READ hasPhone CONSTANT)
    Q_PROPERTY(bool hasEmail READ hasEmail CONSTANT)
    Q_PROPERTY(QString msgGeneral READ msgGeneral CONSTANT)
    Q_PROPERTY(QString msgContacts READ msgContacts CONSTANT)
    Q_PROPERTY(QString msgAddress READ msgAddress CONSTANT)
    Q_PROPERTY(QString msgEmergencies READ msgEmergencies CONSTANT)
    Q_PROPERTY(QString msgTimes READ msgTimes CONSTANT)

public:
    using Presenter::Presenter;

    bool isFromPetProfile() const { return destination().context.toString() == "petProfile"; }
    bool hasVeterinary() const { return m_veterinary != nullptr; }
    bool hasPhone() const { return m_veterinary && !m_veterinary->tel().isEmpty(); }
    bool hasEmail() const { return m_veterinary && !m_veterinary->email().isEmpty(); }

    QString msgGeneral() const { return summary(&VeterinaryPM::msgGeneral); }
    QString msgContacts() const { return summary(&VeterinaryPM::msgContacts); }
    QString msgAddress() const { return summary(&VeterinaryPM::msgAddress); }
    QString msgEmergencies() const { return summary(&VeterinaryPM::msgEmergencies); }
    QString msgTimes() const { return summary(&VeterinaryPM::msgTimes); }

    Q_INVOKABLE void call() const { handOver("tel:", &Veterinary::tel); }
    Q_INVOKABLE void sendSms() const { handOver("sms:", &Veterinary::tel); }
    Q_INVOKABLE void sendMail() const { handOver("mailto:", &Veterinary::email); }

    Q_INVOKABLE void deleteVeterinary();
    /// Unlike any other way out, the back button clears the selection, in leave().
    Q_INVOKABLE void goBackToList();
    Q_INVOKABLE void leave();

private:
    void initData() override;
    QString summary(QString (VeterinaryPM::*text)(const Veterinary &) const) const;
    void handOver(const QString &scheme, QString (Veterinary::*field)() const) const;

    VeterinaryPM *m_model = nullptr;
    std::shared_ptr<Veterinary> m_veterinary;
    bool m_goBackToList = false;
};
