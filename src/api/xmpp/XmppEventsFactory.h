#pragma once
// Turns the JSON text of one server message into its event records, in the order of its "events"
// array. Stateless and silent: failures are results, never exceptions or log entries.

#include "model/events/XmppMessage.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Wavoret::Api::Events {

class XmppEventsFactory {
public:
    struct Result {
        std::shared_ptr<Types::Xmpp::XmppMessage> message; // null when the message is dropped
        QString error;                                      // why it was dropped
        QStringList skipped;                                // why single events were left out
    };

    // A body that is no JSON object, a broken "TYPES" table, or an event whose "TYPE" the table does
    // not name drops the whole message. An event that is no object, of a kind that gives no record,
    // or whose record cannot be read is skipped alone. server is the account's domain: relative
    // station logos are made absolute on it.
    static Result GetConvertedXmppMessage(const QString &xmppJsonMessage, const QString &wavoretServer);
};

} // namespace Wavoret::Api::Events
