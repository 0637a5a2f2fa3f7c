#pragma once
// The background-cover state of the pages: whether the background skin shows, its opacity, the
// station or podcast logo, and the addresses of the background pictures of the desktop pages, the
// phone dashboard and the other phone pages. The background cover updater fills it.
// Visibilities are bools here and everywhere in the interface models: true is visible, false collapsed.

#include "model/Record.h"

namespace Wavoret::Shared::Model {

class BrimvaleState : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BrimvaleState, Wavoret::Model::Record, "Wavoret.Shared.Model",
        notifying(bool, BackgroundSkinVisibility, true),
        notifying(double, OpacityOption, 0.1),
        notifying(QString, BackgroundLogo, QStringLiteral("")),
        notifying(QString, ImageSourceForDesktop, QStringLiteral("")),
        notifying(QString, ImageSourceForPhoneDashboard, QStringLiteral("")),
        notifying(QString, ImageSourceForPhoneOther, QStringLiteral("")))
};

} // namespace Wavoret::Shared::Model
