/*
 * Maps the number of the page in front to one of seven values filled in by the markup. Convert
 * reads the number, picks the field for that page and passes it through the base's Result, which
 * brings it to the result type. The constructor seeds each field with the default, so a page whose
 * property was left unset still answers with that default.
 */
#include "FromActivePageToValueConverter.h"

#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Converters {

FromActivePageToValueConverter::FromActivePageToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForDashboardPage(resultDefault),
      valueForRadioPage(resultDefault),
      valueForPodcastPage(resultDefault),
      valueForEpisodePage(resultDefault),
      valueForSingleRadioPage(resultDefault),
      valueForSingleLocalPage(resultDefault),
      valueForOther(resultDefault)
{
}

QVariant FromActivePageToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    const auto page = Read(value, ConverterInput::Int32);
    if (!page) {
        return {};
    }
    // A number without a case of its own falls to the default branch and gets valueForOther, not
    // "not set".
    switch (Common::FrameName(*page)) {
    case Common::FrameName::DASHBOARD:
        return Result(valueForDashboardPage);
    case Common::FrameName::RADIO:
        return Result(valueForRadioPage);
    case Common::FrameName::PODCAST:
        return Result(valueForPodcastPage);
    case Common::FrameName::EPISODE:
        return Result(valueForEpisodePage);
    case Common::FrameName::SINGLE_RADIO:
        return Result(valueForSingleRadioPage);
    case Common::FrameName::SINGLE_LOCAL:
        return Result(valueForSingleLocalPage);
    default:
        return Result(valueForOther);
    }
}

} // namespace Wavoret::Shared::Converters
