/*
 * Turns a recorder state into one of six markup values through the base's Pick, by its distance
 * from the first state.
 */
#include "FromRecordingStateToValueConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters {

FromRecordingStateToValueConverter::FromRecordingStateToValueConverter(const QVariant &resultDefault, QObject *parent)
    : GenericValueConverter(resultDefault, parent),
      valueForStopped(resultDefault),
      valueForConnecting(resultDefault),
      valueForIdlingrecording(resultDefault),
      valueForRecordWait(resultDefault),
      valueForRecording(resultDefault),
      valueForTagging(resultDefault)
{
}

QVariant FromRecordingStateToValueConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The list must keep the numeric order of the states: 303 - 300 = 3 picks valueForRecordWait,
    // and 306 gives 6, which is past the last index.
    return Pick(value, qint32(Common::ShadowRecorderState::STOPPED),
                {valueForStopped, valueForConnecting, valueForIdlingrecording, valueForRecordWait, valueForRecording,
                 valueForTagging});
}

} // namespace Wavoret::Shared::Converters
