#pragma once
// One logging category per area, so that QT_LOGGING_RULES ("wavoret.api.debug=false",
// "qt.multimedia.*=false") switches an area's messages off, on the console and in the log alike.

#include <QLoggingCategory>

namespace Wavoret::Common::Logs {

Q_DECLARE_LOGGING_CATEGORY(lcCommon)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

} // namespace Wavoret::Common::Logs
