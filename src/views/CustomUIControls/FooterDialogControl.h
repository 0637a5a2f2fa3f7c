#pragma once
// The backend of the band above the main page's footer that shows the service's footer dialog: as high
// as the service asks in windows at least 600 high, else 86; phones keep their band as it is. The main
// page owns it and hands it to the band its markup declares:
//
//     FooterDialogControl { control: page.FooterDialog }
//
// Used on the user interface thread.

#include "ServerDialogControl.h"

namespace Wavoret::Shared::Views {

// The base in full: QML's tooling does not resolve a relative name.
class FooterDialogControl : public Wavoret::Shared::Views::ServerDialogControl {
    Q_OBJECT
    QML_NAMED_ELEMENT(FooterDialogControlBackend)
    QML_UNCREATABLE("made by the page that holds the band")

public:
    explicit FooterDialogControl(const QQmlEngine &engine, QObject *parent = nullptr);

    void SetFooterdDialog();

protected:
    std::shared_ptr<DialogDescription> Description() const override;
    double BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const override;
    void ShowStoredDialog() override { SetFooterdDialog(); }
};

} // namespace Wavoret::Shared::Views
