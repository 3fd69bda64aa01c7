#pragma once

#include "platform/navigation/Presenter.h"

/// The texts of the information tab's version label.
class InfoPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString debugDeviceInfo READ debugDeviceInfo CONSTANT)

public:
    /// The density that the screens are laid out for; Qt scales them to the device's.
    static constexpr int APPLICATION_DPI = 160;

    using Presenter::Presenter;

    static QString version();
    QString debugDeviceInfo() const;
};
