#pragma once
// Numeric constants shared across the layers.

#include <QtGlobal>

namespace Wavoret::Common {

struct CommonConstants {
    // the platform's error code for an unavailable RPC server, as a signed 32-bit number
    static constexpr qint32 RPC_S_SERVER_UNAVAILABLE = -2147023174;
    // milliseconds that a list click waits for a second tap
    static constexpr qint32 TIMEOUT_FOR_DOUBLE_TAPPED = 300;
    static constexpr qint32 LIMIT_OF_THE_STORED_FILES = 100;
    static constexpr qint32 ARREAGE_LENGTH_IN_SECONDS = 5;
    static constexpr qint32 LOADING_BUFFER_MOBILE_PAUSE = 2000;
    static constexpr qint32 LOADING_BUFFER_DESKTOP_PAUSE = 1000;
    static constexpr qint32 DEFAULT_PAUSE_100 = 100;
    static constexpr qint32 DEFAULT_PAUSE_50 = 50;
};

} // namespace Wavoret::Common
