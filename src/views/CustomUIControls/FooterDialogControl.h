#pragma once
// The band above the main page's footer that shows the service's footer dialog: as high as the service
// asks in windows at least 600 high, else 86; phones keep their band as it is.
//
// Used on the user interface thread.

#include "ServerDialogControl.h"

namespace Wavoret::Shared::Views {

class FooterDialogControl : public ServerDialogControl {
    Q_OBJECT

public:
    explicit FooterDialogControl(QQmlEngine &engine);

    void SetFooterdDialog();

protected:
    std::shared_ptr<DialogDescription> Description() const override;
    double BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const override;
    void ShowStoredDialog() override { SetFooterdDialog(); }
};

} // namespace Wavoret::Shared::Views
