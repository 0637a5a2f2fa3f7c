/*
 * Lets the device family overrule the flag.
 */
#include "FromRecordStateToStumpVisibilityConverter.h"

#include "common/settings/LocalSettings.h"

namespace Wavoret::Shared::Converters::Recording {

QVariant FromRecordStateToStumpVisibilityConverter::Convert(const QVariant &value, const QVariant &) const
{
    // Tested before the value is read, so on this family even a true flag answers false.
    if (Common::Settings::LocalSettings::DeviceFamily() == Common::DeviceFamily::MOBILE) {
        return false;
    }
    // Comparing with true also turns a flag that could not be read into false.
    return ConverterInput::Boolean(value) == true;
}

} // namespace Wavoret::Shared::Converters::Recording
