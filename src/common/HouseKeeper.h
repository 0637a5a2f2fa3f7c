#pragma once
// The application's status, life-cycle state and working mode: written by the application object
// and the main page, read from any thread.

#include "model/enums/ApplicationEnums.h"

#include <atomic>

namespace Wavoret::Common {

class HouseKeeper {
public:
    static AppStatus ApplicationStatus() { return status.load(); }
    static void SetApplicationStatus(AppStatus value) { status.store(value); }

    static AppLifeCircleState ApplicationLifeCircleState() { return lifeCircleState.load(); }
    static void SetApplicationLifeCircleState(AppLifeCircleState value) { lifeCircleState.store(value); }

    static AppWorkingMode ApplicationWorkingMode() { return workingMode.load(); }
    static void SetApplicationWorkingMode(AppWorkingMode value) { workingMode.store(value); }

private:
    static inline std::atomic<AppStatus> status{AppStatus::UNKNOWN};
    static inline std::atomic<AppLifeCircleState> lifeCircleState{AppLifeCircleState::FOREGROUND};
    static inline std::atomic<AppWorkingMode> workingMode{AppWorkingMode::UNKNOWN};
};

} // namespace Wavoret::Common
