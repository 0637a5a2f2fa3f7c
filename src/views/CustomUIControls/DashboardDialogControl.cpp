/*
 * Supplies the dashboard's dialog description and decides the height of its band from the
 * requested height, the window and the device family.
 */
#include "DashboardDialogControl.h"

namespace Wavoret::Shared::Views {

namespace {

// With a window 900 high, a requested 300 gives 3.0 and is kept; 301 gives about 2.99 and becomes
// DEFAULT_HEIGHT. Zero is sorted out before the division.
constexpr double LEAST_WINDOW_PARTS = 3.0;

} // namespace

DashboardDialogControl::DashboardDialogControl(const QQmlEngine &engine, QObject *parent)
    : ServerDialogControl(engine, parent)
{
}

std::shared_ptr<ServerDialogControl::DialogDescription> DashboardDialogControl::Description() const
{
    const auto &info = CurrentDialogInfo()->DashboardInfo();
    return info ? info->DialogDescription() : nullptr;
}

double DashboardDialogControl::BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const
{
    if (family == Common::DeviceFamily::MOBILE && window.width() >= window.height())
        return 0;
    // A negative height fails the ratio too.
    return settingHeight != 0 && window.height() / settingHeight >= LEAST_WINDOW_PARTS ? settingHeight : DEFAULT_HEIGHT;
}

} // namespace Wavoret::Shared::Views
