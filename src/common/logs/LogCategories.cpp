/*
 * Defines the declared categories under the dotted names that logging rules match.
 */
#include "LogCategories.h"

namespace Wavoret::Common::Logs {

Q_LOGGING_CATEGORY(lcCommon, "wavoret.common")
Q_LOGGING_CATEGORY(lcApi, "wavoret.api")
Q_LOGGING_CATEGORY(lcEngine, "wavoret.engine")

} // namespace Wavoret::Common::Logs
