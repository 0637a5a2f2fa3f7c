#pragma once
// The backend of the dashboard page's band of the service's dashboard dialog: as high as the service
// asks while that stays within a third of the window, else 86; nothing on a phone held sideways. The
// page owns it and hands it to the band its markup declares:
//
//     DashboardDialogControl { control: root.page.DashboardDialog }
//
// Used on the user interface thread.

#include "ServerDialogControl.h"

namespace Wavoret::Shared::Views {

// The base in full: QML's tooling does not resolve a relative name.
class DashboardDialogControl : public Wavoret::Shared::Views::ServerDialogControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(DashboardDialogControlBackend)
    QML_UNCREATABLE("made by the page that holds the band")

public:
    explicit DashboardDialogControl(const QQmlEngine &engine, QObject *parent = nullptr);

    void SetDashboardDialog() { ShowDialog(true); }

protected:
    std::shared_ptr<DialogDescription> Description() const override;
    double BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const override;
    void ShowStoredDialog() override { SetDashboardDialog(); }
};

} // namespace Wavoret::Shared::Views
