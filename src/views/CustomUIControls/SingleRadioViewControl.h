#pragma once
// The station of the station page: takes the station into the header playback unit and starts it,
// sizes the square cover to the room it has and arranges cover and controls one above the other
// (portrait) or side by side (landscape); its buttons play and stop, record and stop recording, step
// to the next or previous station, set the volume and favour the station. The measurements of all such
// controls run one at a time. The page owns it and hands it to the control its markup declares.
//
// Used on the user interface thread.

#include "viewmodels/WavoretViewModel.h"

#include "model/enums/DirectoryEnums.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::Views {

class SingleRadioViewControl : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SingleRadioViewControlBackend)
    QML_UNCREATABLE("the station page owns it")
    Q_PROPERTY(int CoverWidth READ CoverWidth WRITE set_CoverWidth NOTIFY CoverWidthChanged)
    Q_PROPERTY(int CoverHeight READ CoverHeight WRITE set_CoverHeight NOTIFY CoverHeightChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    // The arrangement's visual state by its name; empty before the first measurement.
    Q_PROPERTY(QString ContentStateName READ ContentStateName NOTIFY ContentStateChanged)
    // What the volume slider shows: the player's volume, 0..100, whole.
    Q_PROPERTY(int Volume READ Volume NOTIFY VolumeChanged)

public:
    using Station = std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity>;

    // The control itself only computes the two desktop arrangements.
    enum class PageContentStates : qint32 {
        Content_Unknown = 0,
        Content_Portrait_Desktop_State = 1,
        Content_Landscape_Desktop_State = 2,
        Content_Portrait_Phone_State = 3,
        Content_Landscape_Phone_State = 4,
        Content_Puny_Phone_State = 5,
    };

    using QObject::QObject;

    // What the page's data context is; the control takes it as its root view model once its markup
    // has loaded (Control_Loaded). Not owned.
    void SetDataContext(ViewModel::WavoretViewModel *dataContext);
    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }

    // The station into the header unit, started unless something is starting or playing already.
    // Size changes are not followed while it runs. A module's failure passes through the task.
    QCoro::Task<> SetViewData(Station singleStationEntity);
    // Measures the control and applies the cover size and the arrangement.
    QCoro::Task<> ActivateContentTriggers();

    // Whether the record button stops the recording in that recorder state (it starts one otherwise):
    // while the recording waits for its first song or records.
    Q_INVOKABLE static bool IsRecordButtonStop(int recorderStateIndex);

    PageContentStates ContentState() const { return pageContentState; }
    QString ContentStateName() const;
    int CoverWidth() const { return coverWidth; }
    int CoverHeight() const { return coverHeight; }
    // Raise on every set, also for an unchanged value.
    void set_CoverWidth(int value);
    void set_CoverHeight(int value);
    int Volume() const;

public slots:
    void Control_Loaded();
    // The markup's size, at every change; measured only once a station has been handed over.
    void Control_SizeChanged(double width, double height);
    void playPauseButton_Click();
    void recordButton_Click();
    void nextButton_Click();
    void previousButton_Click();
    void favButton_Click();
    void volumeSlider_ValueChanged(double value);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void CoverWidthChanged();
    void CoverHeightChanged();
    void ViewModelChanged();
    void ContentStateChanged();
    void VolumeChanged();

private:
    void Step(Common::RequestType direction);
    ViewModel::Modules::Playback::PlaybackControllerModule *Playback() const;

    QPointer<ViewModel::WavoretViewModel> dataContext;
    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    bool loaded = false;
    bool followsSize = false;
    QSizeF actualSize;
    PageContentStates pageContentState = PageContentStates::Content_Unknown;
    int currentControlWidth = 0;
    int currentControlHeight = 0;
    int coverWidth = 0;
    int coverHeight = 0;
};

} // namespace Wavoret::Shared::Views
