/*
 * Bridges D-Bus clients and the media controls without keeping state of its own. Property reads
 * are answered from the controls at that moment or with constants, and the transport slots go back
 * through Press or PressPlayPause, which drop a press that is not offered. Change signals are not
 * sent from here: the controls build them, using the property names declared in this class.
 */
#pragma once
// org.mpris.MediaPlayer2.Player of the media controls: the status, the metadata and the offered
// buttons come from the controls; the transport methods become their presses. A live stream has no
// seeking, rate or volume of its own here.

#include "SystemMediaTransportControls.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

namespace Wavoret::Platform {

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPause)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)

public:
    // The controls are also the parent, so they own and delete the adaptor, and the reference
    // stays valid for as long as it is used.
    explicit MprisPlayerAdaptor(SystemMediaTransportControls *controls)
        : QDBusAbstractAdaptor(controls), controls(*controls)
    {
    }

    // MPRIS knows only these three.
    static QString StatusText(SystemMediaTransportControls::MediaPlaybackStatus status);

    QString PlaybackStatus() const { return StatusText(controls.PlaybackStatus()); }
    // Also serves as the minimum and maximum rate; with all three equal, clients see a fixed
    // speed.
    double Rate() const { return 1.0; }
    QVariantMap Metadata() const { return controls.Metadata(); }
    double Volume() const { return 1.0; }
    qlonglong Position() const { return 0; }
    bool CanGoNext() const { return controls.IsNextEnabled(); }
    bool CanGoPrevious() const { return controls.IsPreviousEnabled(); }
    bool CanPlay() const { return controls.IsPlayEnabled(); }
    bool CanPause() const { return controls.IsPauseEnabled(); }
    bool CanSeek() const { return false; }
    // MPRIS clients take the other Can properties as false when this one is, so it stays true and
    // the single flags decide.
    bool CanControl() const { return true; }

public slots:
    void Next() { controls.Press(SystemMediaTransportControls::Button::Next); }
    void Previous() { controls.Press(SystemMediaTransportControls::Button::Previous); }
    void Pause() { controls.Press(SystemMediaTransportControls::Button::Pause); }
    // Which button this means depends on the playback status, so the controls choose it.
    void PlayPause() { controls.PressPlayPause(); }
    void Stop() { controls.Press(SystemMediaTransportControls::Button::Stop); }
    void Play() { controls.Press(SystemMediaTransportControls::Button::Play); }
    // This slot and the two below do nothing, but they exist so that a client calling them gets a
    // normal reply and not an unknown-method error.
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath &, qlonglong) {}
    void OpenUri(const QString &) {}

signals:
    void Seeked(qlonglong position);

private:
    SystemMediaTransportControls &controls;
};

} // namespace Wavoret::Platform
