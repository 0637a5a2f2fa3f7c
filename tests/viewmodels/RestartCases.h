#pragma once
// The restarts that a connectivity change or a rediscovery demand causes in each working mode, and
// those it must not: connectivity restarts only where it no longer fits the mode, a rediscovery
// always does. The service cannot be reached, so a start with internet access ends offline.

#include "model/enums/ApplicationEnums.h"

#include <array>

namespace Wavoret::Testing {

struct RestartCase {
    Common::AppWorkingMode mode;
    const char *event;  // "gain", "loss" or "rediscovery", one after the other in this order
    bool restarts;
    Common::AppWorkingMode after;
};

inline constexpr auto RESTART_CASES = [] {
    using enum Common::AppWorkingMode;
    constexpr auto INTERNET = OFFLINE_DUE_TO_INTERNET_PROBLEMS;
    constexpr auto SERVER = OFFLINE_DUE_TO_SERVER_PROBLEMS;
    return std::array<RestartCase, 10>{{
        {INTERNET, "gain", true, SERVER},
        {UNKNOWN, "gain", true, SERVER},
        {SERVER, "gain", false, SERVER},
        {ONLINE, "gain", false, ONLINE},
        {SERVER, "rediscovery", true, SERVER},
        {ONLINE, "loss", true, INTERNET},
        {INTERNET, "loss", false, INTERNET},
        {SERVER, "loss", false, SERVER},
        {UNKNOWN, "loss", false, UNKNOWN},
        // The internet went with the loss before.
        {ONLINE, "rediscovery", true, INTERNET},
    }};
}();

} // namespace Wavoret::Testing
