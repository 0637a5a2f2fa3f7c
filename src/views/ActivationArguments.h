#pragma once
// What a start of the program and an activation of the running program hand to the application
// object, and how the previous run ended.

#include <QString>

namespace Wavoret::Shared::Views {

enum class ApplicationExecutionState : qint32 { NotRunning = 0, Running = 1, Suspended = 2, Terminated = 3, ClosedByUser = 4 };

inline QString ExecutionStateName(ApplicationExecutionState state)
{
    switch (state) {
    case ApplicationExecutionState::NotRunning:
        return QStringLiteral("NotRunning");
    case ApplicationExecutionState::Running:
        return QStringLiteral("Running");
    case ApplicationExecutionState::Suspended:
        return QStringLiteral("Suspended");
    case ApplicationExecutionState::Terminated:
        return QStringLiteral("Terminated");
    case ApplicationExecutionState::ClosedByUser:
        return QStringLiteral("ClosedByUser");
    }
    return {};
}

// A start that names an item to show, as a station's or a podcast's tile does: the kind ("radio",
// "podcast") and the item's id. Both empty for a plain start.
struct LaunchActivatedEventArgs {
    QString Arguments;
    QString TileId;
};

// An activation of the running program; one from a notification carries the link it offers.
struct ActivatedEventArgs {
    bool FromNotification = false;
    QString Link;
};

} // namespace Wavoret::Shared::Views
