/*
 * Makes the converter classes available to markup by registering each listed class with the QML
 * engine's type system, in module "Wavoret" version 1.0. The one public function runs a single
 * time per process and passes the classes, grouped by namespace, to a variadic template. That
 * template takes the QML name from the class's own meta-object, so there is no separate list of
 * names to keep in step. A new converter needs its header included above and its class added to
 * one of the lists.
 */
#include "ConverterTypes.h"

#include "views/converters/BoolToValueConverter.h"
#include "views/converters/FromActivePageToValueConverter.h"
#include "views/converters/FromControllerStateToValueConverter.h"
#include "views/converters/FromDownloaderStateToValueConverter.h"
#include "views/converters/FromIntRangeToValueConverter.h"
#include "views/converters/FromItemTypeToValueConverter.h"
#include "views/converters/FromMediaTypeToValueConverter.h"
#include "views/converters/FromPlaybackStateToValueConverter.h"
#include "views/converters/FromRangeToValueConverter.h"
#include "views/converters/FromRecordingStateToValueConverter.h"
#include "views/converters/FromStringToComboboxitemConverter.h"
#include "views/converters/FromUnitTypeToValueConverter.h"
#include "views/converters/IntToValueConverter.h"
#include "views/converters/IntToValueConverterWithParameter.h"
#include "views/converters/NullToValueConverter.h"
#include "views/converters/StringNullOrEmptyToValueConverter.h"
#include "views/converters/StringToValueConverter.h"
#include "views/converters/VisibilityToValueConverter.h"
#include "views/converters/downloading/DownloadButtonContentConverter.h"
#include "views/converters/downloading/DownloadTextStateContentConverter.h"
#include "views/converters/downloading/FromDownloaderStateToVisibilityConverter.h"
#include "views/converters/general/AgeConverter.h"
#include "views/converters/general/BanUnbanTextDueStateConverter.h"
#include "views/converters/general/BoolToLogicRecordConverter.h"
#include "views/converters/general/BreadcrumbVisibilityConverter.h"
#include "views/converters/general/CountConverter.h"
#include "views/converters/general/CurrentPositionConverter.h"
#include "views/converters/general/CutAbilityConverter.h"
#include "views/converters/general/EmptyToVisibleConverter.h"
#include "views/converters/general/EpisodeCountConverter.h"
#include "views/converters/general/FavUnfavTextDueStateConverter.h"
#include "views/converters/general/FromActivePageToVisibilityConverter.h"
#include "views/converters/general/FromBollToVisibilityConverter.h"
#include "views/converters/general/FromBoolToColorConverter.h"
#include "views/converters/general/FromBoolToFontWeightConverter.h"
#include "views/converters/general/FromBoolToVisibilityConverter.h"
#include "views/converters/general/FromHeaderGroupTypeToBorderForm.h"
#include "views/converters/general/FromIntToBooleanConverter.h"
#include "views/converters/general/FromIntToOpacityConverter.h"
#include "views/converters/general/FromIntToStringConverter.h"
#include "views/converters/general/FromIntToVisibilityConverter.h"
#include "views/converters/general/FromItemPositionToBorderForm.h"
#include "views/converters/general/FromItemTypeToVisibilityConverter.h"
#include "views/converters/general/FromLabelTypeToColorConverter.h"
#include "views/converters/general/FromLabelTypeToPathConverter.h"
#include "views/converters/general/FromNullToDoubleConverter.h"
#include "views/converters/general/FromNullToVisibilityConverter.h"
#include "views/converters/general/FromPanelItemsCountToMarginConverter.h"
#include "views/converters/general/FromSourcePresentsToTabColorConverter.h"
#include "views/converters/general/FromStringNullOrEmptyToVisibilityConverter.h"
#include "views/converters/general/FromStringToBooleanConverter.h"
#include "views/converters/general/FromStringToVisibilityConverter.h"
#include "views/converters/general/FromVisibilityToIntConverter.h"
#include "views/converters/general/FullTitleNameConverter.h"
#include "views/converters/general/GenreListConverter.h"
#include "views/converters/general/HeaderHeightConverter.h"
#include "views/converters/general/LatestBreadcrumdsConverter.h"
#include "views/converters/general/ListFavorConverter.h"
#include "views/converters/general/MaxPositionConverter.h"
#include "views/converters/general/PagePinnedConverter.h"
#include "views/converters/general/PinUnpinTextDueStateConverter.h"
#include "views/converters/general/PlayStatusConverter.h"
#include "views/converters/general/PositionConverter.h"
#include "views/converters/general/RecordStateConverter.h"
#include "views/converters/general/SingleFavorUnfavorConverter.h"
#include "views/converters/general/StationCountConverter.h"
#include "views/converters/general/TimeSpanToStringConverter.h"
#include "views/converters/playback/FromBufferingStatusToVisibilityConverter.h"
#include "views/converters/playback/FromIntToStringFormatAgeConverter.h"
#include "views/converters/playback/FromMediaTypeToVideoContainerVisibilityConverter.h"
#include "views/converters/playback/FromMediaTypeToVisibilityConverter.h"
#include "views/converters/playback/FromPlaybackStateToOpacityConverter.h"
#include "views/converters/playback/FromPlaybackStateToVisibilityConverter.h"
#include "views/converters/playback/FromPlaybackStatusToColorConverter.h"
#include "views/converters/playback/FromPlaybackTypeToPlaceholderConverter.h"
#include "views/converters/playback/FromStringToSpecialStringTimeFormatConverter.h"
#include "views/converters/playback/FromStringToStringFormatAgeConverter.h"
#include "views/converters/playback/FromTimeSpanToIntConverter.h"
#include "views/converters/playback/FromTimeSpanToStringConverter.h"
#include "views/converters/playback/FromUnitToVisibilityConverter.h"
#include "views/converters/playback/FromUnitTypeToVisibilityConverter.h"
#include "views/converters/playback/RadioPlayingIconVisibilityConverter.h"
#include "views/converters/recording/EnableDueToRecorsStateConverter.h"
#include "views/converters/recording/FromIntToPathConverter.h"
#include "views/converters/recording/FromItemsCountInBlockToVisibilityConverter.h"
#include "views/converters/recording/FromListViewCountToVisibilityConverter.h"
#include "views/converters/recording/FromRecordStateToStumpVisibilityConverter.h"
#include "views/converters/recording/FromRecordStateToVisibilityConverter.h"
#include "views/converters/recording/FromRecordingStateToArrowBackgroundConverter.h"
#include "views/converters/recording/FromRecordingStateToArrowFillConverter.h"
#include "views/converters/recording/ListVisibilityConverter.h"
#include "views/converters/recording/RadioRecordingIconVisibilityConverter.h"
#include "views/converters/recording/RecordQualityVisibilityConverter.h"
#include "views/converters/recording/TextDueToRecordStateConverter.h"
#include "views/converters/recording/TextForListViewDueToRecordTypeStateConverter.h"
#include "views/converters/special/SaveContinueFileCheckedOptionConverter.h"
#include "views/converters/special/SaveContinueFileOptionConverter.h"
#include "views/converters/special/SaveOptionHeaderConverter.h"

#include <QtQml/qqml.h>

#include <cstring>
#include <mutex>

namespace Wavoret::Shared::Converters {

namespace {

// Each under its class name without the namespace, as the markup names it.
template <class... Converter>
void Register()
{
    // Shared by all classes of one call. The fold expression below makes one qmlRegisterType call
    // for each class in the pack, from left to right. Because the names come from the classes,
    // renaming a class also renames its QML type, and markup that still uses the former name no
    // longer loads.
    const auto name = [](const QMetaObject &type) {
        // For a Q_OBJECT class this is the full name with its namespaces, such as
        // "Wavoret::Shared::Converters::BoolToValueConverter". It is static text inside the
        // meta-object, so it may be used without copying or freeing it.
        const char *className = type.className();
        // The search runs from the end, so the depth of the namespaces does not matter. In the
        // name above it stops at the second colon of the last "::", just before
        // "BoolToValueConverter".
        const char *colon = std::strrchr(className, ':');
        // One past the colon is where the bare name begins; a class outside any namespace has no
        // colon and keeps its whole name. As the namespace is dropped, two classes that differ
        // only in their namespace would ask for the same QML name, so bare names must be unique
        // across all the lists below. QML also requires a type name to start with a capital
        // letter.
        return colon != nullptr ? colon + 1 : className;
    };
    (qmlRegisterType<Converter>("Wavoret", 1, 0, name(Converter::staticMetaObject)), ...);
}

} // namespace

// The lists name types, not texts, so a misspelt or removed class stops the build instead of
// failing later when markup loads. The groups follow the namespaces only to keep them readable: no
// registration depends on another, and their order is free.
void RegisterQmlTypes()
{
    // Static, so that every call shares the same flag; a local one would let each call register
    // everything again.
    static std::once_flag once;
    // A second thread that calls while the first is still registering waits here until it is done.
    // Whoever returns from this function can therefore count on the complete set of types.
    std::call_once(once, [] {
        // The classes that sit directly in the Converters namespace. QML creates objects of a
        // registered type without arguments, so each class needs a public constructor that can be
        // called that way; BoolToValueConverter has one whose parent defaults to null, while its
        // protected one serves derived classes. A base that markup does not create itself, such as
        // DurationConverter with its QML_ANONYMOUS, has no place in these lists.
        Register<BoolToValueConverter, FromActivePageToValueConverter, FromControllerStateToValueConverter,
                 FromDownloaderStateToValueConverter, FromIntRangeToValueConverter, FromItemTypeToValueConverter,
                 FromMediaTypeToValueConverter, FromPlaybackStateToValueConverter, FromRangeToValueConverter,
                 FromRecordingStateToValueConverter, FromStringToComboboxitemConverter, FromUnitTypeToValueConverter,
                 IntToValueConverter, IntToValueConverterWithParameter, NullToValueConverter,
                 StringNullOrEmptyToValueConverter, StringToValueConverter, VisibilityToValueConverter>();
        // The General namespace is left out of the QML names, so markup writes AgeConverter and
        // not General.AgeConverter. Spelling counts exactly: FromBollToVisibilityConverter and
        // FromBoolToVisibilityConverter are two separate types, and FromItemPositionToBorderForm
        // is registered without a "Converter" ending because its class has none.
        Register<General::AgeConverter, General::BanUnbanTextDueStateConverter, General::BoolToLogicRecordConverter,
                 General::BreadcrumbVisibilityConverter, General::CountConverter, General::CurrentPositionConverter,
                 General::CutAbilityConverter, General::EmptyToVisibleConverter, General::EpisodeCountConverter,
                 General::FavUnfavTextDueStateConverter, General::FromActivePageToVisibilityConverter,
                 General::FromBollToVisibilityConverter, General::FromBoolToColorConverter,
                 General::FromBoolToFontWeightConverter, General::FromBoolToVisibilityConverter,
                 General::FromHeaderGroupTypeToBorderForm, General::FromIntToBooleanConverter,
                 General::FromIntToOpacityConverter, General::FromIntToStringConverter,
                 General::FromIntToVisibilityConverter, General::FromItemPositionToBorderForm,
                 General::FromItemTypeToVisibilityConverter, General::FromLabelTypeToColorConverter,
                 General::FromLabelTypeToPathConverter, General::FromNullToDoubleConverter,
                 General::FromNullToVisibilityConverter, General::FromPanelItemsCountToMarginConverter,
                 General::FromSourcePresentsToTabColorConverter, General::FromStringNullOrEmptyToVisibilityConverter,
                 General::FromStringToBooleanConverter, General::FromStringToVisibilityConverter,
                 General::FromVisibilityToIntConverter, General::FullTitleNameConverter, General::GenreListConverter,
                 General::HeaderHeightConverter, General::LatestBreadcrumdsConverter, General::ListFavorConverter,
                 General::MaxPositionConverter, General::PagePinnedConverter, General::PinUnpinTextDueStateConverter,
                 General::PlayStatusConverter, General::PositionConverter, General::RecordStateConverter,
                 General::SingleFavorUnfavorConverter, General::StationCountConverter,
                 General::TimeSpanToStringConverter>();
        // Several names here differ by one word only, such as FromUnitToVisibilityConverter and
        // FromUnitTypeToVisibilityConverter, or the PlaybackState and PlaybackStatus ones. Each is
        // its own class with its own QML name, so one cannot stand in for another in markup.
        Register<Playback::FromBufferingStatusToVisibilityConverter, Playback::FromIntToStringFormatAgeConverter,
                 Playback::FromMediaTypeToVideoContainerVisibilityConverter,
                 Playback::FromMediaTypeToVisibilityConverter, Playback::FromPlaybackStateToOpacityConverter,
                 Playback::FromPlaybackStateToVisibilityConverter, Playback::FromPlaybackStatusToColorConverter,
                 Playback::FromPlaybackTypeToPlaceholderConverter,
                 Playback::FromStringToSpecialStringTimeFormatConverter, Playback::FromStringToStringFormatAgeConverter,
                 Playback::FromTimeSpanToIntConverter, Playback::FromTimeSpanToStringConverter,
                 Playback::FromUnitToVisibilityConverter, Playback::FromUnitTypeToVisibilityConverter,
                 Playback::RadioPlayingIconVisibilityConverter>();
        // RecordState and RecordingState are likewise distinct in these names:
        // FromRecordStateToVisibilityConverter belongs to this group, while
        // FromRecordingStateToValueConverter is registered with the first one.
        Register<Recording::EnableDueToRecorsStateConverter, Recording::FromIntToPathConverter,
                 Recording::FromItemsCountInBlockToVisibilityConverter,
                 Recording::FromListViewCountToVisibilityConverter,
                 Recording::FromRecordStateToStumpVisibilityConverter, Recording::FromRecordStateToVisibilityConverter,
                 Recording::FromRecordingStateToArrowBackgroundConverter,
                 Recording::FromRecordingStateToArrowFillConverter, Recording::ListVisibilityConverter,
                 Recording::RadioRecordingIconVisibilityConverter, Recording::RecordQualityVisibilityConverter,
                 Recording::TextDueToRecordStateConverter, Recording::TextForListViewDueToRecordTypeStateConverter>();
        // FromDownloaderStateToVisibilityConverter is registered next to
        // FromDownloaderStateToValueConverter from the first group; the endings keep the two QML
        // names apart.
        Register<Downloading::DownloadButtonContentConverter, Downloading::DownloadTextStateContentConverter,
                 Downloading::FromDownloaderStateToVisibilityConverter>();
        // These lie one namespace deeper than the other groups. Since the name is cut at the last
        // colon, Special::SaveStoredFilesDialog::SaveOptionHeaderConverter still becomes plain
        // SaveOptionHeaderConverter.
        Register<Special::SaveStoredFilesDialog::SaveContinueFileCheckedOptionConverter,
                 Special::SaveStoredFilesDialog::SaveContinueFileOptionConverter,
                 Special::SaveStoredFilesDialog::SaveOptionHeaderConverter>();
    });
}

} // namespace Wavoret::Shared::Converters
