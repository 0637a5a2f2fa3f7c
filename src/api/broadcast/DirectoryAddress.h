#pragma once
// The pieces every directory address is made of: filters, order, location, language, tile
// parameters and navigation paths. Outside values are percent-encoded where they enter the address;
// a value without special characters stays as it is.

#include "model/session/DiscoveredServersModel.h"

#include <QString>

#include <memory>

namespace Wavoret::Api::Broadcast {

class DirectoryAddress {
public:
    // The first discovered server; empty when there is none.
    static QString FirstServer(const std::shared_ptr<Types::Session::DiscoveredServersModel> &discoveredServers);

    // An id, state, resource or coordinate: every character outside the unreserved set is encoded.
    static QString Value(const QString &value);
    // A text that may already be percent-encoded (the search query): "%" is kept, all else as Value.
    static QString EncodedText(const QString &value);
    // A path from the service: slashes, "?", "=", "&" and existing escapes are kept.
    static QString Path(const QString &path);
    // A leading "/", a trailing "/" unless it is a query path, then "&" for a query path or "?".
    // The path must not be empty.
    static QString NormalisedPath(const QString &navigationUrl);

    // "mp3_minq=..." up to "&recordability_min=unrestricted"; with a leading "&" on request.
    static QString StreamFilter(bool withAmpersand);
    static QString OrderPart();
    // "&country=" + lower-case code + "&latitude=" + latitude + "&longitude=" + longitude.
    static QString LocationPart(const QString &country, const QString &latitude, const QString &longitude);
    // The primary podcast language, and the secondary one when it is switched on ("1").
    static QString LanguagePart();
    // "true" or "false".
    static QString LandscapeFlag();
    // The refresh form: all three parameters, or nothing without a divider (-1) or in the list layout.
    static QString RefreshTilePart(int tileCountDivider);
    // The view form: mode and divider only in the tile layout, the landscape flag always.
    static QString ViewTilePart(int tileCountDivider);
};

} // namespace Wavoret::Api::Broadcast
