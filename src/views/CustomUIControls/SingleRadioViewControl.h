#pragma once
// The station of the station page: takes the station into the header playback unit and starts it,
// sizes the square cover to the room it has and arranges cover and controls one above the other
// (portrait) or side by side (landscape); its buttons play and stop, record and stop recording, step
// to the next or previous station, set the volume and favour the station. The measurements of all such controls run one at
// a time.
//
// Used on the user interface thread.

#include "viewmodels/WavoretViewModel.h"
#include "views/MarkupComponent.h"

#include "model/enums/DirectoryEnums.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace Wavoret::Shared::Views {

class SingleRadioViewControl : public MarkupComponent {
    Q_OBJECT
    Q_PROPERTY(int CoverWidth READ CoverWidth WRITE set_CoverWidth NOTIFY CoverWidthChanged)
    Q_PROPERTY(int CoverHeight READ CoverHeight WRITE set_CoverHeight NOTIFY CoverHeightChanged)
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)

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

    explicit SingleRadioViewControl(QQmlEngine &engine);

    // The control's item, to be placed in the page; null when the markup failed.
    QQuickItem *Item() const;

    // What the page's data context is; the control takes it as its root view model once it is
    // shown (Control_Loaded). Not owned.
    void SetDataContext(QObject *dataContext);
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
    int CoverWidth() const { return coverWidth; }
    int CoverHeight() const { return coverHeight; }
    // Raise on every set, also for an unchanged value.
    void set_CoverWidth(int value);
    void set_CoverHeight(int value);

public slots:
    void Control_Loaded();
    void Control_SizeChanged();
    void playPauseButton_Click();
    void recordButton_Click();
    void nextButton_Click();
    void previousButton_Click();
    void favButton_Click();
    void volumeSlider_ValueChanged();

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void CoverWidthChanged();
    void CoverHeightChanged();
    void ViewModelChanged();

protected:
    void Connect() override;

private:
    void Step(Common::RequestType direction);
    void AttachSizeChanged(bool attach);

    QPointer<QObject> dataContext;
    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    PageContentStates pageContentState = PageContentStates::Content_Unknown;
    int currentControlWidth = 0;
    int currentControlHeight = 0;
    int coverWidth = 0;
    int coverHeight = 0;
    QPointer<QObject> contentStates;
    QPointer<QObject> volumeSlider;
    bool sizeChangedAttached = false;
};

} // namespace Wavoret::Shared::Views
