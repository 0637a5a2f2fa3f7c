#pragma once
// The recordings tab: the songs cut from stations and the continuous recordings, newest on top, each
// with its delete button; buttons that open the two folders in the file manager; a text for the case
// that nothing is recorded. A file opens on the local file page (on the console by a click, elsewhere
// as soon as it is selected); a right tap or a long press go to the list input view model.
//
// Used on the user interface thread.

#include "AsyncHandler.h"
#include "SizedPageItem.h"
#include "WavoretPage.h"

#include "viewmodels/WavoretViewModel.h"

#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::ViewModel {
class ItemsViewNavigationViewModel;
}
namespace Wavoret::Shared::ViewModel::RecordingTabViewModel {
class RecordNavigationViewModel;
}

Q_MOC_INCLUDE("viewmodels/recordingtab/RecordNavigationViewModel.h")

namespace Wavoret::Shared::Views {

class RecordPage : public Wavoret::Shared::Views::WavoretPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page factory")
    // The recording tab's view model, which the navigation module replaces at each activation.
    Q_PROPERTY(Wavoret::Shared::ViewModel::RecordingTabViewModel::RecordNavigationViewModel *RecordNavigation READ
                   qml_RecordNavigation NOTIFY RecordNavigationChanged)
    // "Desktop", "Phone" or "Xbox": the sizes of the rows.
    Q_PROPERTY(QString Family READ Family CONSTANT)

public:
    explicit RecordPage(QQmlEngine &engine);

    std::shared_ptr<ViewModel::RecordingTabViewModel::RecordNavigationViewModel> RecordNavigation() const;
    QString Family() const { return family; }

public slots:
    AsyncHandler recordPage_Loaded();
    // Both open the list's selected file (nothing without one): an item click on the console, a
    // selection everywhere else, once the page has loaded.
    void localFilesItemsView_ItemClick(QObject *item);
    void localFilesItemsView_SelectionChanged(QObject *item);
    AsyncHandler deleteRecordedFileButton_Click(QObject *item);
    AsyncHandler showMoreCutFiles_Click();
    AsyncHandler showMoreStreamFiles_Click();
    void itemsView_PointerPressed();
    void itemsView_RightTapped(QObject *item, const QString &tag, QPointF position);
    void itemsView_Holding(QObject *item, const QString &tag, QPointF position);

Q_SIGNALS:
    void RecordNavigationChanged();

protected:
    void OnNavigatedTo(const ViewModel::NavigationTriple &parameter) override;
    void OnNavigatingFrom() override;

private:
    void InitializeRulesDueToDeviceType();
    void OpenSelectedFile(QObject *item);
    QCoro::Task<> OpenFolder(QString recordingType);
    std::shared_ptr<ViewModel::ItemsViewNavigationViewModel> ItemsNavigation() const;
    ViewModel::RecordingTabViewModel::RecordNavigationViewModel *qml_RecordNavigation() const;

    QPointer<ViewModel::WavoretViewModel> wavoretViewModel;
    QString family;
    QMetaObject::Connection navigationWatch;
    std::unique_ptr<SizedPageItem> sizedPage;
    // Which of the two inputs opens a file, once the page has loaded.
    bool opensOnItemClick = false;
    bool opensOnSelection = false;
};

} // namespace Wavoret::Shared::Views
