/*
 * Maps a page to a directory content type and to a resource word through two separate switches.
 * Both group the same pages, so a page added to one needs its case in the other.
 */
#include "RequestHelper.h"

namespace Wavoret::Common {

// A single station counts as radio content: SINGLE_RADIO gives RADIO, just as the RADIO page does.
BroadcastType RequestHelper::GetBroadcastTypeByFrameName(FrameName sourceFrame)
{
    switch (sourceFrame) {
    case FrameName::DASHBOARD:
        return BroadcastType::DASHBOARD;
    case FrameName::RADIO:
    case FrameName::SINGLE_RADIO:
        return BroadcastType::RADIO;
    case FrameName::PODCAST:
        return BroadcastType::PODCAST;
    case FrameName::EPISODE:
        return BroadcastType::EPISODE;
    case FrameName::RECORD:
        return BroadcastType::RECORD;
    case FrameName::SINGLE_LOCAL:
        return BroadcastType::LOCAL;
    default:
        return BroadcastType::UNKNOWN;
    }
}

// SINGLE_LOCAL gives "local", matching LOCAL above; callers must expect empty text for the pages
// that fall to default.
QString RequestHelper::GetResourceByFrameName(FrameName sourceFrame)
{
    switch (sourceFrame) {
    case FrameName::DASHBOARD:
        return QStringLiteral("dashboard");
    case FrameName::RADIO:
    case FrameName::SINGLE_RADIO:
        return QStringLiteral("radio");
    case FrameName::PODCAST:
        return QStringLiteral("podcast");
    case FrameName::EPISODE:
        return QStringLiteral("episode");
    case FrameName::RECORD:
        return QStringLiteral("record");
    case FrameName::SINGLE_LOCAL:
        return QStringLiteral("local");
    default:
        return {};
    }
}

} // namespace Wavoret::Common
