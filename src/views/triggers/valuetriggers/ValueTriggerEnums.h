#pragma once
// The settings of the value triggers, and the stand-ins for the platform's pointer, interaction and
// hand kinds that some of them compare with. Values are fixed.

#include <QtGlobal>

namespace Wavoret::Shared::CustomStateTriggers {

enum class Comparison : qint32 { NotComparable = 0, Equal = 1, LessThan = 2, GreaterThan = 3 };

enum class LogicalOperator : qint32 { And = 0, Or = 1, OnlyOne = 2 };

enum class DeviceFamily : qint32 { Unknown = 0, Desktop = 1, Mobile = 2, Team = 3, IoT = 4, Xbox = 5, Holographic = 6 };

enum class ConnectionState : qint32 { Connected = 0, Disconnected = 1 };

enum class PointerDeviceType : qint32 { Touch = 0, Pen = 1, Mouse = 2 };

enum class UserInteractionMode : qint32 { Mouse = 0, Touch = 1 };

enum class HandPreference : qint32 { LeftHanded = 0, RightHanded = 1 };

} // namespace Wavoret::Shared::CustomStateTriggers
