#pragma once

#include "platform/device/Clock.h"
#include "platform/device/Device.h"

#include <QMap>

/// A moment written as "2026-03-03 09:30".
inline Moment at(const QString &text)
{
    return Moment::fromString(text);
}

/// Stands still until it is set.
class FakeClock : public Clock
{
public:
    Moment moment = at("2026-03-10 09:15");

protected:
    Moment read() const override { return moment; }

private:
    // Declared after the moment, so it is made once that has its value and is gone before it.
    Scope m_current{*this};
};

/// Keeps what a phone would keep, also across restarts of the app.
class RecordingNotifications : public NotificationService
{
public:
    bool opens = true;
    bool available = true;
    QMap<QString, Notification> pending;
    // Stays at -1 until a number is set, so a badge set to 0 can be told from one never set.
    int badge = -1;

    bool isAvailable() const override { return available; }
    void schedule(const QString &identifier, const Notification &notification) override
    {
        // An identifier that is already pending has its notification replaced, so it is never
        // listed twice.
        pending.insert(identifier, notification);
    }
    void cancel(const QString &identifier) override { pending.remove(identifier); }
    void setBadgeNumber(int number) override { badge = number; }

    /// Earliest first, as "2026-03-03 09:30".
    QStringList fireMoments() const
    {
        QStringList moments;
        for (const Notification &notification : pending)
            moments.append(notification.fireDate.toString("yyyy-MM-dd HH:mm"));
        // The map is ordered by identifier. Sorting the texts puts them in order of time, because
        // year, month, day and hour come first to last with leading zeros.
        moments.sort();
        return moments;
    }

protected:
    bool connectToSystem() override { return opens; }
};

class FakeSystem : public SystemFacts
{
public:
    QString version = "ANDROID 14";
    QMargins safeArea;
    QRectF keyboard;

    QString platformVersion() const override { return version; }
    double screenDpi() const override { return 326; }
    double pixelRatio() const override { return 2; }
    QSize screenResolution() const override { return {640, 960}; }
    // The window makes no difference: each one gets the same margins.
    QMargins safeAreaMargins(const QWindow &) const override { return safeArea; }
    QRectF keyboardRectangle() const override { return keyboard; }
};

class RecordingOpener : public AddressOpener
{
public:
    QStringList opened;

    void open(const QString &address) override { opened.append(address); }
};

/// Answers with `file`; without one it leaves the request to the app's own viewfinder and picker.
class FakePictures : public PictureSource
{
public:
    QString file;
    bool cameraPermitted = true;

    void takePhoto() override
    {
        // A refusal comes before the file, so with cameraPermitted off no picture is delivered
        // even if one is set. Browsing does not ask for the permission.
        if (!cameraPermitted)
            emit permissionRefused();
        else if (!deliver())
            PictureSource::takePhoto();
    }

    void browseForPhoto() override
    {
        if (!deliver())
            PictureSource::browseForPhoto();
    }

private:
    // Tells whether a file was there to answer with; on false the callers fall back to the base
    // class.
    bool deliver()
    {
        if (!file.isEmpty())
            emit pictureChosen(QUrl::fromLocalFile(file));
        return !file.isEmpty();
    }
};
