/*
 * Parses the new-session answer for use and, separately, prepares its text for the log.
 */
#include "SessionAnswer.h"

#include "common/JsonParts.h"
#include "common/ObjectConverter.h"
#include "common/logs/LogSecrets.h"

namespace Wavoret::Api::Session {

std::shared_ptr<Types::Session::SessionDataModel> SessionAnswer::Read(const QString &jsonData)
{
    auto session = Common::ObjectConverter::Deserialize<Types::Session::SessionDataModel>(jsonData);
    // An answer without a readable session has no id to protect.
    if (session) {
        Common::Logs::LogSecrets::Protect(session->session_id());
    }
    return session;
}

QString SessionAnswer::Loggable(const QString &jsonData)
{
    // Works on the raw JSON members, so fields the model does not know are still logged.
    const std::optional<Common::JsonParts> parts = Common::JsonParts::ParseObject(jsonData);
    return parts ? parts->ObjectTextWithout(u"session_id") : jsonData;
}

} // namespace Wavoret::Api::Session
