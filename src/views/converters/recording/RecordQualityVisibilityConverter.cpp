/*
 * Compares a cut quality with the band named by the parameter, which is matched as exact text.
 */
#include "RecordQualityVisibilityConverter.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant RecordQualityVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    const auto quality = Read(value, ConverterInput::Int32);
    const auto band = ParameterText(parameter);
    if (!quality || !band) {
        return {};
    }
    if (*band == u"0") {
        return *quality <= 0;
    }
    if (*band == u"101") {
        return *quality == 101;
    }
    for (const qint32 top : {25, 50, 75, 100}) {
        if (*band == QString::number(top)) {
            // Each band leaves out its lower limit and includes its top: for "50" the test is
            // above 25 and up to 50, so 25 belongs to "25" and 26 to "50".
            return *quality > top - 25 && *quality <= top;
        }
    }
    // Reached for a parameter that names no band, such as "60".
    return false;
}

} // namespace Wavoret::Shared::Converters::Recording
