/*
 * Builds the address of a podcast directory page from a navigation path, the media type setting,
 * location, language and tile count, then passes it on to be sent under the session.
 */
#include "api/broadcast/podcast/BroadcastPodcastRequests.h"

#include "api/broadcast/DirectoryAddress.h"
#include "api/broadcast/DirectoryCall.h"
#include "common/settings/ApplicationSettings.h"

namespace Wavoret::Api::Broadcast::Podcast {

using A = DirectoryAddress;

QCoro::Task<QString> BroadcastPodcastRequests::GetViewData(QString sessionId, QString wavoretServer, QString country,
                                                           QString navigationUrl, QString latitude, QString longitude,
                                                           QString resourceType, int tilecountdivider)
{
    const QString name = QStringLiteral("BroadcastPodcastRequests : GetViewData");
    // Tested before any address is built, since the path decides which page is asked for.
    if (navigationUrl.isEmpty())
        return DirectoryCall::Refuse(name, QStringLiteral("empty navigation path"));
    // "mediaType=" has no leading "&", so the normalised path must already end where a first
    // parameter can follow.
    return DirectoryCall::Send(DirectoryCall::Get(
        name, wavoretServer, sessionId,
        A::NormalisedPath(navigationUrl) + QStringLiteral("mediaType=") +
            Common::Settings::ApplicationSettings::PodcastMediaType() + A::LocationPart(country, latitude, longitude) +
            A::LanguagePart() + QStringLiteral("&includeSublists=false&resource=") + A::Value(resourceType) +
            A::RefreshTilePart(tilecountdivider)));
}

} // namespace Wavoret::Api::Broadcast::Podcast
