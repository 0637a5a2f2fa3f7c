#include "FooterDialogControl.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::Views {

namespace {

constexpr double LEAST_WINDOW_HEIGHT = 600.0;

} // namespace

FooterDialogControl::FooterDialogControl(const QQmlEngine &engine, QObject *parent)
    : ServerDialogControl(engine, parent)
{
}

void FooterDialogControl::SetFooterdDialog()
{
    ShowDialog(Common::Settings::LocalSettings::DeviceFamily() != Common::DeviceFamily::MOBILE);
}

std::shared_ptr<ServerDialogControl::DialogDescription> FooterDialogControl::Description() const
{
    const auto &info = CurrentDialogInfo()->FooterInfo();
    return info ? info->DialogDescription() : nullptr;
}

double FooterDialogControl::BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const
{
    if (family == Common::DeviceFamily::MOBILE)
        return 0;
    // The service's height as it is only when it is one: a negative one would turn the band inside out.
    return settingHeight > 0 && window.height() >= LEAST_WINDOW_HEIGHT ? settingHeight : DEFAULT_HEIGHT;
}

} // namespace Wavoret::Shared::Views
