#pragma once
// One station: the station control, which plays the station it is given, the place of the more-info
// panel under it, and the toolbar (back, home, search, favourite, blacklist, display settings). A
// new station for the page in front comes through SetNavigationData instead of a new page. The
// layouts of all station pages run one at a time, over the sizes the markup reports.
//
// Used on the user interface thread.

#include "AsyncHandler.h"
#include "PageToolBarHelper.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"
#include "CustomUIControls/SingleRadioViewControl.h"

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::Views {

class SingleRadioPage : public Wavoret::Shared::Views::WavoretPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page factory")
    Q_PROPERTY(Wavoret::Shared::ViewModel::WavoretViewModel *ViewModel READ ViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(double SingleRadioControlHeight READ SingleRadioControlHeight NOTIFY SingleRadioControlHeightChanged)
    Q_PROPERTY(double MoreInfoControlHeight READ MoreInfoControlHeight NOTIFY MoreInfoControlHeightChanged)
    Q_PROPERTY(bool MoreInfoButtonVisible READ MoreInfoButtonVisible NOTIFY MoreInfoVisibilityChanged)
    Q_PROPERTY(bool MoreInfoControlVisible READ MoreInfoControlVisible NOTIFY MoreInfoVisibilityChanged)
    Q_PROPERTY(Wavoret::Shared::Views::PageToolBarHelper *ToolBar READ ToolBar CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Views::SingleRadioViewControl *ViewControl READ qml_ViewControl CONSTANT)

public:
    using Station = SingleRadioViewControl::Station;

    // This page's own: it starts unknown, and the phone's state is never computed.
    enum class PageToolBarStates : qint32 {
        ToolBar_State_Unknown = 0,
        ToolBar_State_0 = 1,
        ToolBar_State_548 = 2,
        ToolBar_State_720 = 3,
        ToolBar_State_900 = 4,
        ToolBar_State_Phone = 5,
    };

    static constexpr int SINGLE_RADIO_VIEW_CONTROL_MIN_HEIGHT = 228;
    static constexpr int MORE_INFO_BUTTON_HEIGHT = 36;
    static constexpr double MORE_INFO_AREA_MIN_HEIGHT = 200.0;

    explicit SingleRadioPage(QQmlEngine &engine);

    // Takes only an answer whose single view is exactly a station; the hand-over is posted.
    void SetNavigationData(const ViewModel::NavigationTriple &parameter) override;

    ViewModel::WavoretViewModel *ViewModel() const { return wavoretViewModel; }
    const Station &ShownStation() const { return broadcastRadioSingleStationEntity; }
    SingleRadioViewControl &ViewControl() { return *singleRadioViewControl; }
    PageToolBarHelper *ToolBar() { return &toolBar; }

    double SingleRadioControlHeight() const { return singleRadioControlHeight; }
    double MoreInfoControlHeight() const { return moreInfoControlHeight; }
    bool MoreInfoButtonVisible() const { return moreInfoButtonVisible; }
    bool MoreInfoControlVisible() const { return moreInfoControlVisible; }
    Common::MoreInfoState MoreInfoState() const { return moreInfoState; }

    // Shares the content's height between the station control and the more-info panel.
    QCoro::Task<> ActivateContentTriggers(bool loadNewContent);
    static PageToolBarStates GetToolBarStates(double windowWidth);
    // Small while the stored width state is the narrowest, whatever the height.
    Common::PageToolBarSizes GetToolBarSizes(double windowHeight) const;

public slots:
    AsyncHandler singleRadioPage_Loaded();
    // The content container's height and the toolbar's within it, at every change of either; the
    // layout follows them once the page has loaded.
    void ContentContainer_SizeChanged(double contentContainerHeight, double toolBarAreaHeight);
    void AppWindow_SizeChanged();
    AsyncHandler moreInfoButton_Click();
    void favButton_Click();
    AsyncHandler banButton_Click();
    AsyncHandler backButton_Click();
    AsyncHandler homeButton_Click();
    void searchButton_Click();
    void closeButton_Click();
    void toolbarCommandBar_Click();
    void displayedStreamSettingsButton_Click();

Q_SIGNALS:
    void ViewModelChanged();
    void SingleRadioControlHeightChanged();
    void MoreInfoControlHeightChanged();
    void MoreInfoVisibilityChanged();

protected:
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;
    void OnNavigatingFrom() override;

private:
    void ActivateToolbarTriggers();
    QCoro::Task<> ShowNewStation();
    void WatchWindow(bool watch);
    void set_SingleRadioControlHeight(double value);
    void set_MoreInfoControlHeight(double value);
    void SetMoreInfoVisibility(bool button, bool control);
    SingleRadioViewControl *qml_ViewControl() { return singleRadioViewControl; }

    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    Station broadcastRadioSingleStationEntity;
    double contentHeight = 0;
    double toolBarHeight = 0;
    bool followsContentSize = false;
    double singleRadioControlHeight = 0;
    double moreInfoControlHeight = 0;
    bool moreInfoButtonVisible = false;
    bool moreInfoControlVisible = false;
    // Lives in the more-info model once that exists.
    Common::MoreInfoState moreInfoState = Common::MoreInfoState::OFF;
    PageToolBarStates pageToolBarStates = PageToolBarStates::ToolBar_State_Unknown;
    Common::PageToolBarSizes pageToolBarSizes = Common::PageToolBarSizes::ToolBar_Desktop_Size_Small;
    // A child rather than a member: the markup, which the base deletes, goes first, and no binding of
    // it sees the control gone (its arrangement would fall back to the base state).
    SingleRadioViewControl *const singleRadioViewControl = new SingleRadioViewControl(this);
    PageToolBarHelper toolBar{QStringLiteral("SingleRadioPage")};
    std::unique_ptr<SizedPageItem> sizedPage;
    QMetaObject::Connection windowWidthWatch;
    QMetaObject::Connection windowHeightWatch;
};

} // namespace Wavoret::Shared::Views
