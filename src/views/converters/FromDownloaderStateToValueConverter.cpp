/*
 * Turns a downloader state into one of seven markup values by position: the base's Pick subtracts
 * the first state from the number and uses the rest as an index.
 */
#include "FromDownloaderStateToValueConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters {

FromDownloaderStateToValueConverter::FromDownloaderStateToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForInactive(resultDefault),
      valueForDownloading(resultDefault),
      valueForPaused(resultDefault),
      valueForCanceled(resultDefault),
      valueForFinished(resultDefault),
      valueForError(resultDefault),
      valueForTagging(resultDefault)
{
}

QVariant FromDownloaderStateToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The list must follow the numeric order of the states without gaps: 402 - 400 = 2 picks
    // valueForPaused.
    return Pick(value, qint32(Common::ShadowDownloaderState::INACTIVE),
                {valueForInactive, valueForDownloading, valueForPaused, valueForCanceled, valueForFinished,
                 valueForError, valueForTagging});
}

} // namespace Wavoret::Shared::Converters
