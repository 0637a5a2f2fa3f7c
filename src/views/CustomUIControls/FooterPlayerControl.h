#pragma once
// The footer player bar's backend: the footer unit's cover and texts come from the root view model;
// previous, play/stop and next go to the playback module as the footer's own commands; the volume
// slider shows the player's volume, and a move sets it and keeps it in the settings. The main page
// owns it and its markup declares the bar (FooterPlayerControl.qml), shown while the playback module
// shows the footer.
//
// Used on the user interface thread.

#include "viewmodels/WavoretViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class FooterPlayerControl : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FooterPlayerControlBackend)
    QML_UNCREATABLE("the main page owns it")
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel CONSTANT)
    // The player's volume, 0..100 and whole; 0 without a player.
    Q_PROPERTY(int Volume READ Volume NOTIFY VolumeChanged)

public:
    // The root view model outlives the control.
    explicit FooterPlayerControl(ViewModel::WavoretViewModel *wavoretViewModel, QObject *parent = nullptr);

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    int Volume() const;

public slots:
    // Each activation of the playback module brings a new player, whose volume the slider shows.
    void Control_Loaded() { Q_EMIT VolumeChanged(); }
    void playPauseStopButton_Click();
    void previousButton_Click();
    void nextButton_Click();
    void volumeSlider_ValueChanged(double value);

Q_SIGNALS:
    void VolumeChanged();

private:
    void Step(bool next);

    ViewModel::WavoretViewModel *wavoretViewModel;
};

} // namespace Wavoret::Shared::Views
