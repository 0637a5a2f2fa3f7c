#pragma once
// The footer player bar: the footer unit's cover and texts, previous, play/stop and next, and the
// player's volume. The buttons go to the playback module as the footer's own commands; the volume
// goes to the player and is kept in the settings. Shown while the playback module shows the footer.
//
// Used on the user interface thread.

#include "viewmodels/WavoretViewModel.h"
#include "views/MarkupComponent.h"

#include <QPointer>

namespace Wavoret::Shared::Views {

class FooterPlayerControl : public MarkupComponent {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel CONSTANT)

public:
    // The root view model outlives the control.
    FooterPlayerControl(QQmlEngine &engine, ViewModel::WavoretViewModel *wavoretViewModel);

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }

public slots:
    // The slider shows the player's volume (0..100, whole).
    void Control_Loaded();
    void playPauseStopButton_Click();
    void previousButton_Click();
    void nextButton_Click();
    void volumeSlider_ValueChanged();

protected:
    void Connect() override;

private:
    void Step(bool next);

    ViewModel::WavoretViewModel *wavoretViewModel;
    QPointer<QObject> volumeSlider;
};

} // namespace Wavoret::Shared::Views
