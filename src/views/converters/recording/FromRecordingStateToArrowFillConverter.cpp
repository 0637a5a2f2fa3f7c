/*
 * Picks one of three brush resources by recorder state; the last one is the fallback, so each
 * value gets a brush.
 */
#include "FromRecordingStateToArrowFillConverter.h"

#include "model/enums/DirectoryEnums.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant FromRecordingStateToArrowFillConverter::Convert(const QVariant &value, const QVariant &) const
{
    using enum Common::ShadowRecorderState;
    // There is no type check here: a value without a number gives an empty optional, which equals
    // neither state and falls through to the footer's brush.
    const auto state = ConverterInput::Int32(value);
    if (state == qint32(RECORD_WAIT)) {
        return Resource(QStringLiteral("Brush_Arrow_Recording_Wait_Background"));
    }
    if (state == qint32(RECORDING)) {
        return Resource(QStringLiteral("Brush_Arrow_Recording_Active_Background"));
    }
    return Resource(QStringLiteral("Brush_FooterArea_Foreground_Normal"));
}

} // namespace Wavoret::Shared::Converters::Recording
