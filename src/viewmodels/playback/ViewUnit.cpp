/*
 * Holds the setters of a playback unit that store more than one value or skip equal ones. New
 * values are stored first and announced afterwards through Raise, so a handler that reads the unit
 * back sees them. The image setters build on the record's generated setters, which raise for
 * unchanged values too.
 */
#include "ViewUnit.h"

#include "model/ForQml.h"

namespace Wavoret::Shared::ViewModel::Playback {

void ViewUnit::Raise(const char *name, void (ViewUnit::*changed)())
{
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
    Q_EMIT(this->*changed)();
}

// An equal value ends here without a signal, so a handler that writes the same mark back cannot
// start a loop.
void ViewUnit::SetMark(int &field, int value, const char *name, void (ViewUnit::*changed)())
{
    if (field == value)
        return;
    field = value;
    Raise(name, changed);
}

void ViewUnit::set_MediaContentType(Common::MediaType value)
{
    mediaContentType = value;
    mediaTypeNumberPresentation = static_cast<int>(value);
    // The markup's triggers read the number; it must be current when the type is announced.
    Raise("MediaTypeNumberPresentation", &ViewUnit::MediaTypeNumberPresentationChanged);
    Raise("MediaContentType", &ViewUnit::MediaContentTypeChanged);
}

void ViewUnit::set_CentralIcon(Common::PlaybackCentralIcon value)
{
    centralIcon = value;
    centralIconStateIndex = static_cast<int>(value);
    Raise("CentralIconStateIndex", &ViewUnit::CentralIconStateIndexChanged);
    Raise("CentralIcon", &ViewUnit::CentralIconChanged);
}

// With an empty main cover and "b.png" as the additional one, UnitImage becomes "b.png". The
// comparisons avoid announcing an image that is already shown.
void ViewUnit::SetImages(const QString &mainImage, const QString &additionalImage)
{
    set_CoverMain(mainImage);
    set_CoverAdditional(additionalImage);
    if (!mainImage.isEmpty()) {
        if (UnitImage() != mainImage)
            set_UnitImage(mainImage);
    } else if (!additionalImage.isEmpty()) {
        if (UnitImage() != additionalImage)
            set_UnitImage(additionalImage);
    } else {
        set_UnitImage(QStringLiteral(""));
    }
}

void ViewUnit::CleanImages()
{
    set_CoverMain(QStringLiteral(""));
    set_CoverAdditional(QStringLiteral(""));
    set_UnitImage(QStringLiteral(""));
}

ViewUnit::ControllerStatus *ViewUnit::qml_UnitStatus() const
{
    return Wavoret::Model::ForQml(unitStatus);
}

} // namespace Wavoret::Shared::ViewModel::Playback
