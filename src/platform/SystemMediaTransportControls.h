#pragma once
// Stands in for the system media transport controls: what the desktop's media overlay shows and
// which of its buttons are offered, published over MPRIS 2 on the session bus while enabled. The
// setters may be called from any thread; presses are raised on the thread that made the controls.

#include "SmtcDisplayUpdater.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace Wavoret::Platform {

class SystemMediaTransportControls : public QObject {
    Q_OBJECT

public:
    enum class MediaPlaybackStatus { Closed = 0, Changing = 1, Stopped = 2, Playing = 3, Paused = 4 };
    Q_ENUM(MediaPlaybackStatus)
    enum class Button { Play = 0, Pause = 1, Stop = 2, Next = 6, Previous = 7 };
    Q_ENUM(Button)

    static constexpr const char *kBusName = "org.mpris.MediaPlayer2.wavoret";
    static constexpr const char *kObjectPath = "/org/mpris/MediaPlayer2";

    // The controls of the process's media player; made on first use, on the main thread.
    static SystemMediaTransportControls &Instance();

    explicit SystemMediaTransportControls(QObject *parent = nullptr);
    ~SystemMediaTransportControls() override;

    bool IsEnabled() const;
    // On the bus while enabled; false when the session bus refused the name (logged).
    bool set_IsEnabled(bool value);
    bool IsPlayEnabled() const;
    void set_IsPlayEnabled(bool value);
    bool IsPauseEnabled() const;
    void set_IsPauseEnabled(bool value);
    bool IsPreviousEnabled() const;
    void set_IsPreviousEnabled(bool value);
    bool IsNextEnabled() const;
    void set_IsNextEnabled(bool value);
    MediaPlaybackStatus PlaybackStatus() const;
    void set_PlaybackStatus(MediaPlaybackStatus value);

    SmtcDisplayUpdater &DisplayUpdater() { return displayUpdater; }
    // What the last Update() of the display updater committed.
    SmtcDisplay Display() const;
    // The display as MPRIS metadata: mpris:trackid, xesam:title, xesam:artist, mpris:artUrl.
    QVariantMap Metadata() const;

    // A client's press: raised as ButtonPressed only while the button is offered.
    void Press(Button button);
    // MPRIS's PlayPause: Pause while playing, otherwise Play.
    void PressPlayPause();

signals:
    void ButtonPressed(Wavoret::Platform::SystemMediaTransportControls::Button button);

private:
    friend class SmtcDisplayUpdater;
    template <class T>
    T Read(const T &field) const
    {
        QMutexLocker locker(&mutex);
        return field;
    }
    void Commit(const SmtcDisplay &display);
    void SetFlag(bool &flag, bool value, const char *property);
    // org.freedesktop.DBus.Properties.PropertiesChanged for the player interface, while on the bus.
    void SendChanged(const QVariantMap &changed) const;

    mutable QMutex mutex;
    bool isEnabled = false;
    bool isPlayEnabled = false;
    bool isPauseEnabled = false;
    bool isPreviousEnabled = false;
    bool isNextEnabled = false;
    MediaPlaybackStatus playbackStatus = MediaPlaybackStatus::Closed;
    SmtcDisplay display;
    QVariantMap metadata;
    SmtcDisplayUpdater displayUpdater{*this};
};

} // namespace Wavoret::Platform
