#pragma once
// The band of the dashboard page that shows the service's dashboard dialog: as high as the service asks
// while that stays within a third of the window, else 86; nothing on a phone held sideways.
//
// Used on the user interface thread.

#include "ServerDialogControl.h"

namespace Wavoret::Shared::Views {

class DashboardDialogControl : public ServerDialogControl {
    Q_OBJECT

public:
    explicit DashboardDialogControl(QQmlEngine &engine);

    void SetDashboardDialog() { ShowDialog(true); }

protected:
    std::shared_ptr<DialogDescription> Description() const override;
    double BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const override;
    void ShowStoredDialog() override { SetDashboardDialog(); }
};

} // namespace Wavoret::Shared::Views
