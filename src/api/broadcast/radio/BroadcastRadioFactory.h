#pragma once
// Builds the answers of the radio area: station lists, the recording list, track history and the
// single station; the only area whose answers carry the view's type name.

#include "api/broadcast/BroadcastItemParser.h"
#include "model/base/BroadcastAnswer.h"

namespace Wavoret::Api::Broadcast::Radio {

class BroadcastRadioFactory {
public:
    // Empty text on success (also when the view cannot be read and the answer stays empty);
    // otherwise why the answer as a whole failed.
    QString GetBroadcastRadioAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                    const QString &wavoretServer, const QString &broadcastType,
                                    const Common::FlatDictionary &typesDictionary) const;
    ParsedItems ParseBroadcastData(const QString &jsonText, const Common::FlatDictionary &typesDictionary,
                                   const QString &wavoretServer, bool recordingList) const;
};

} // namespace Wavoret::Api::Broadcast::Radio
