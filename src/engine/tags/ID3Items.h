#pragma once
// The values of one ID3 tag as the program writes and reads them.

#include <QString>

namespace Wavoret::Common::ShoutCast {

struct ID3Items {
    QString Title;                               // TIT2; null: unset
    QString Artist;                              // TPE1
    QString Album;                               // TALB
    QString FileTakenFromResource = QLatin1String(""); // first comment: the station or source
    QString CoverURL = QLatin1String("");        // second comment, and where the picture comes from

    bool operator==(const ID3Items &) const = default;
};

} // namespace Wavoret::Common::ShoutCast
