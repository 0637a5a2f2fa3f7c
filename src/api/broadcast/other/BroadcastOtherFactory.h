/*
 * Each Get method takes the JSON text, writes its result into the caller's answer and hands back a
 * failure text, so payload and error travel separately and both have to be looked at.
 * ParseBroadcastData offers the item step alone and touches no answer. The class has no fields, so
 * the object carries nothing from one call to the next.
 */
#pragma once
// Builds the answers that mix areas: the favourites view, favourite-list sets, mixed lists and the
// global search.

#include "api/broadcast/BroadcastItemParser.h"
#include "model/base/BroadcastAnswer.h"

namespace Wavoret::Api::Broadcast::Other {

class BroadcastOtherFactory {
public:
    // Each: empty text unless the answer as a whole failed.
    QString GetBroadcastFavoritesAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                        const QString &wavoretServer, const Common::FlatDictionary &typesDictionary,
                                        bool setColoredEdge) const;
    QString GetBroadcastFavlistSetAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                         const QString &wavoretServer, const Common::FlatDictionary &typesDictionary,
                                         bool setColoredEdge) const;
    QString GetBroadcastMixedAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                    const QString &wavoretServer, const Common::FlatDictionary &typesDictionary,
                                    bool setColoredEdge) const;
    QString GetGlobalSearchAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText,
                                  const QString &wavoretServer, const Common::FlatDictionary &typesDictionary,
                                  bool setColoredEdge) const;
    // Without an answer to fill, failure has to be read from the error text inside the returned
    // ParsedItems.
    ParsedItems ParseBroadcastData(const QString &jsonText, const Common::FlatDictionary &typesDictionary,
                                   const QString &wavoretServer, bool setColoredEdge) const;

private:
    // V occurs in no parameter and cannot be deduced, so each call must name its view class.
    template <class V>
    QString ListAnswer(Types::Base::BroadcastAnswer &answer, const QString &jsonText, const QString &wavoretServer,
                       const Common::FlatDictionary &typesDictionary, bool setColoredEdge) const;
};

} // namespace Wavoret::Api::Broadcast::Other
