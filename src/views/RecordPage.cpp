/*
 * Drives the recordings page: it refreshes the recording view model's parts on arrival, opens and
 * deletes recorded files, shows their folders in the file manager, and passes pointer input on to
 * the list input view model. OnNavigatedTo adopts the root view model and queues
 * recordPage_Loaded, which does the filling under a progress message. Files open by click or by
 * selection depending on the device family, and both ways meet in OpenSelectedFile. The tab's view
 * model can be replaced by a new activation, so handlers fetch it when they run.
 */
#include "RecordPage.h"

#include "common/ActionLocker.h"
#include "common/Localization.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"
#include "modules/navigation/NavigationControllerModule.h"
#include "modules/playback/PlaybackControllerModule.h"
#include "modules/size/SizeControllerModule.h"
#include "viewmodels/recordingtab/RecordNavigationViewModel.h"
#include "viewmodels/status/StatusUpdaterViewModel.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QUrl>

namespace Wavoret::Shared::Views {

using Common::ActionLocker;
using Common::DeviceFamily;
using Common::FrameName;
using Common::Settings::LocalSettings;
using ViewModel::ItemsViewNavigationViewModel;
using ViewModel::RecordingTabViewModel::RecordNavigationViewModel;
using ViewModel::RecordingTabViewModel::RecordViewerHelper;

namespace {

// Turns the bare object the markup passes into the shared pointer the view models take.
std::shared_ptr<Types::Base::BroadcastBaseItem> ItemOf(QObject *item)
{
    return Wavoret::Model::SharedFromQml<Types::Base::BroadcastBaseItem>(item);
}

QString FamilyName(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::MOBILE:
        return QStringLiteral("Phone");
    case DeviceFamily::XBOX:
        return QStringLiteral("Xbox");
    // Any family other than phone and Xbox is named as a desktop.
    default:
        return QStringLiteral("Desktop");
    }
}

} // namespace

// The family name is set before InitializeComponent, so it already has its value while the markup
// is built. The size wrapper takes the page's item and is therefore made afterwards.
RecordPage::RecordPage(QQmlEngine &engine) : WavoretPage(engine, QStringLiteral("Views/RecordPage.qml"), FrameName::RECORD)
{
    family = FamilyName(LocalSettings::DeviceFamily());
    InitializeComponent();
    sizedPage = std::make_unique<SizedPageItem>(PageItem());
}

// Null until a navigation has brought the root view model; callers check for it.
std::shared_ptr<RecordNavigationViewModel> RecordPage::RecordNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->RecordNavigation() : nullptr;
}

RecordNavigationViewModel *RecordPage::qml_RecordNavigation() const
{
    return Wavoret::Model::ForQml(RecordNavigation());
}

std::shared_ptr<ItemsViewNavigationViewModel> RecordPage::ItemsNavigation() const
{
    return wavoretViewModel ? wavoretViewModel->NavigationController()->ItemsViewNavigation() : nullptr;
}

void RecordPage::OnNavigatedTo(const ViewModel::NavigationTriple &parameter)
{
    // With a view model already held the block is skipped, so returning to the page does not add a
    // second connection that would signal each change twice.
    if (!wavoretViewModel && parameter.ViewModel != nullptr) {
        wavoretViewModel = parameter.ViewModel;
        // A new activation brings a new view model: the markup follows it.
        navigationWatch = connect(wavoretViewModel->NavigationController(),
                                  &ViewModel::Modules::Navigation::NavigationControllerModule::PropertyChanged, this,
                                  [this](const QString &name) {
                                      if (name == QLatin1String("RecordNavigation"))
                                          Q_EMIT RecordNavigationChanged();
                                  });
        // The view model may have been in place before the page began to listen, so the markup is
        // told once by hand.
        Q_EMIT RecordNavigationChanged();
    }
    if (wavoretViewModel)
        wavoretViewModel->PaneShell()->MarkOnly(*wavoretViewModel->PaneShell()->RecordItem());
    ActionLocker::Instance().UnlockActions();
    Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("Navigated to the RecordPage.xaml"), QString()});
    // Loaded comes once the frame shows the page, also when the frame comes back to it.
    QMetaObject::invokeMethod(this, [this] { recordPage_Loaded(); }, Qt::QueuedConnection);
}

void RecordPage::OnNavigatingFrom()
{
    // Takes back the bare pointer to sizedPage that recordPage_Loaded lent to the size module.
    if (wavoretViewModel)
        wavoretViewModel->SizeController()->SetPage(nullptr);
    ActionLocker::Instance().UnlockActions();
}

// Shows the progress message, refreshes the parts and hides the message again. Returning early
// without a view model is possible only before the message is shown, so there is nothing to hide
// then.
AsyncHandler RecordPage::recordPage_Loaded()
{
    if (!wavoretViewModel)
        co_return;
    // The page may be destroyed during the refresh. After the await its members are used only if
    // this pointer is still set.
    QPointer<RecordPage> self(this);
    // held: the root view model outlives the page, the tab's view model may be replaced meanwhile
    ViewModel::WavoretViewModel *root = wavoretViewModel;
    root->MessageShowing()->ShowMessageProgress(Common::Localization::GetString(QStringLiteral("uiBlock_loadingPage")),
                                                true);
    Model::ActivePageKeeper::Instance().set_ActivePage(FrameName::RECORD);
    root->PlaybackController()->ShowHideFooter();
    root->SizeController()->SetPage(sizedPage.get());
    // The condition's shared pointer lasts through the await, so a replaced view model still
    // finishes its refresh.
    if (const auto record = RecordNavigation())
        co_await record->RefreshAllParts();
    if (self) {
        if (const auto &statusUpdater = root->NavigationController()->StatusUpdater())
            statusUpdater->UpdatePageContentFromHistoryList(Model::ActivePageKeeper::Instance().ActivePage());
        InitializeRulesDueToDeviceType();
    }
    // Outside the check on purpose: the message belongs to the root view model and has to go even
    // when the page is gone.
    co_await root->MessageShowing()->HideMessageProgress();
}

// Exactly one of the two flags ends up true, so one choice in the list does not open a file twice.
// On an Xbox that is the click and selection merely moves; on a desktop or phone it is the
// selection.
void RecordPage::InitializeRulesDueToDeviceType()
{
    const bool console = LocalSettings::DeviceFamily() == DeviceFamily::XBOX;
    opensOnItemClick = console;
    opensOnSelection = !console;
}

void RecordPage::localFilesItemsView_ItemClick(QObject *item)
{
    if (opensOnItemClick)
        OpenSelectedFile(item);
}

void RecordPage::localFilesItemsView_SelectionChanged(QObject *item)
{
    if (opensOnSelection)
        OpenSelectedFile(item);
}

void RecordPage::OpenSelectedFile(QObject *item)
{
    // A record navigation implies a root view model, which is why the navigator is used below
    // without a check.
    const auto record = RecordNavigation();
    if (!record)
        return;
    // only a file item opens; a cleared selection opens nothing
    if (const auto parameter = record->LocalItemFastPlayNavigation(ItemOf(item)))
        wavoretViewModel->FrameNavigator()->NavigateTo(FrameName::SINGLE_LOCAL, *parameter);
}

AsyncHandler RecordPage::deleteRecordedFileButton_Click(QObject *item)
{
    // Null when the item is not a recorded file; then nothing is deleted.
    auto file = Wavoret::Model::SharedFromQml<Types::Local::BroadcastLocalListItem>(item);
    const auto record = RecordNavigation();
    if (!file || !record)
        co_return;
    const auto viewer = record->RecordedViewer();
    co_await viewer->DeleteItem(std::move(file));
    // Comes after the awaited deletion, so the check sees the list without the file. Only locals
    // are used past the await, so the handler does not depend on the page still being there.
    record->CheckForItemsExisting();
}

// Shared by the two "show more" buttons, which differ in the recording type they pass. The type is
// taken by value so that it survives the suspension.
QCoro::Task<> RecordPage::OpenFolder(QString recordingType)
{
    const QString folder = co_await RecordViewerHelper::GetRecordingFolders(std::move(recordingType));
    // the result is not looked at: the file manager reports its own failures
    if (!folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// Asks for the folder of the "individual" recordings, where the stream button below asks for the
// "continual" ones.
AsyncHandler RecordPage::showMoreCutFiles_Click()
{
    co_await OpenFolder(QStringLiteral("individual"));
}

AsyncHandler RecordPage::showMoreStreamFiles_Click()
{
    co_await OpenFolder(QStringLiteral("continual"));
}

// This and the next two handlers hand the input over and do nothing before a view model has
// arrived.
void RecordPage::itemsView_PointerPressed()
{
    if (const auto items = ItemsNavigation())
        items->PointerPressed();
}

void RecordPage::itemsView_RightTapped(QObject *item, const QString &tag, QPointF position)
{
    // The item, its tag and the position travel as one argument; the frame name tells the shared
    // view model which page the input came from.
    if (const auto items = ItemsNavigation())
        items->RightTapped({ItemOf(item), tag, position}, FrameName::RECORD);
}

void RecordPage::itemsView_Holding(QObject *item, const QString &tag, QPointF position)
{
    if (const auto items = ItemsNavigation())
        items->Holding({ItemOf(item), tag, position}, FrameName::RECORD);
}

} // namespace Wavoret::Shared::Views
