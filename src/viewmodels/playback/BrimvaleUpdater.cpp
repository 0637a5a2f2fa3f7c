/*
 * Keeps a shared state object filled with the background picture and its opacity. The constructor
 * loads the default picture addresses into that state, and SetDefaultCovers later picks among
 * them, so they have to be in place before the first cover is set. SetCovers tries the cover, then
 * the logo, and otherwise falls back to the defaults.
 */
#include "BrimvaleUpdater.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/resources/AppResources.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::ViewModel::Playback {

using Common::Settings::LocalSettings;

const QString BrimvaleUpdater::PlaceholderCover = QStringLiteral("ms-appx:///Images/defaultcover_black.png");
const QString BrimvaleUpdater::PlaceholderLogo = QStringLiteral("ms-appx:///Images/ic_radio.png");

namespace {

// The address of one of the application's pictures; empty when there is none under the key.
QString PictureAddress(const QString &key)
{
    // The type must be exactly QString: nothing is converted, so an entry stored as another type
    // counts as missing.
    const auto picture = Modules::AppResources::Find(key);
    if (!picture || picture->metaType() != QMetaType::fromType<QString>())
        return QStringLiteral("");
    return picture->toString();
}

} // namespace

BrimvaleUpdater::BrimvaleUpdater() : brimvaleComponentState(std::make_shared<Model::BrimvaleState>())
{
    Model::BrimvaleState &state = *brimvaleComponentState;
    state.set_ImageSourceForDesktop(PictureAddress(QStringLiteral("bitmap_frameBackgroundImage")));
    state.set_ImageSourceForPhoneDashboard(PictureAddress(QStringLiteral("bitmap_phoneDashboardViewBackgroundImage")));
    state.set_ImageSourceForPhoneOther(
        PictureAddress(QStringLiteral("bitmap_phoneViewsOtherThanDashboardBackgroundImage")));
    isBrimvaleActive = LocalSettings::AppThemeStyle() == QLatin1String("TarnelCove");
}

void BrimvaleUpdater::SetCovers(const QString &cover, const QString &logo)
{
    // Without the skin the arguments are ignored, but the default is still set again, because on a
    // phone it depends on the page in front at this moment.
    if (!isBrimvaleActive) {
        SetDefaultCovers();
        return;
    }
    Model::BrimvaleState &state = *brimvaleComponentState;
    // A placeholder counts as no cover. With the placeholder cover and the logo "a.png", the logo
    // is shown at 0.1; with both placeholders, the default picture is shown at 1.0.
    if (!cover.isEmpty() && cover != PlaceholderCover) {
        if (cover == state.BackgroundLogo())
            return;
        state.set_BackgroundLogo(cover);
        state.set_OpacityOption(COVER_OPACITY);
    } else if (!logo.isEmpty() && logo != PlaceholderLogo) {
        state.set_BackgroundLogo(logo);
        state.set_OpacityOption(COVER_OPACITY);
    } else {
        SetDefaultCovers();
    }
}

void BrimvaleUpdater::SetDefaultCovers()
{
    Model::BrimvaleState &state = *brimvaleComponentState;
    if (LocalSettings::DeviceFamily() == Common::DeviceFamily::MOBILE) {
        // The page is read at the time of the call, so a later page change shows only after
        // another call.
        const bool dashboard = Model::ActivePageKeeper::Instance().ActivePage() == Common::FrameName::DASHBOARD;
        state.set_BackgroundLogo(dashboard ? state.ImageSourceForPhoneDashboard() : state.ImageSourceForPhoneOther());
    } else {
        state.set_BackgroundLogo(state.ImageSourceForDesktop());
    }
    state.set_OpacityOption(DEFAULT_OPACITY);
}

} // namespace Wavoret::Shared::ViewModel::Playback
