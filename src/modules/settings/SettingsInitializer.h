#pragma once
// First-start state, run at every launch before anything else: the defaults of the user's
// preferences that hold no value yet, the stream filters copied into the request settings, and the
// download-history file. No failure ends the launch: a storage failure is logged and reported as
// false. Runs on the user interface thread; the file work goes to the pool.

#include <QCoro/QCoroTask>

namespace Wavoret::Shared {

class SettingsInitializer {
public:
    // The defaults, then the copy into the request settings.
    QCoro::Task<> InitializeDefaultSettings() const;
    QCoro::Task<> InitializeDefaultFiles() const;

    // Writes each default only where the value is missing or empty (an empty secondary podcast
    // language stays empty); then checks the recording and podcast folders.
    QCoro::Task<> InitializeDefaultApplicationSettings() const;
    void InitializeApiSettings() const;
    // True when the history file exists afterwards; an existing file keeps its content.
    QCoro::Task<bool> CreateFilesForSettings() const;
};

} // namespace Wavoret::Shared
