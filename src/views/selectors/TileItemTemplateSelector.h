#pragma once
// The template of a directory entry in a tile grid, by the entry's kind, its custom style and the
// device family, with the tile's spans and margin.

#include "TileChoice.h"
#include "model/enums/ApplicationEnums.h"

namespace Wavoret::Shared::Templates {

class TileItemTemplateSelector {
public:
    struct Margins {
        QMarginsF desktop;
        QMarginsF xbox;
        QMarginsF phone;
    };

    // The margins are taken once: a later change of the caller's values is not seen.
    explicit TileItemTemplateSelector(const Margins &margins);

    // The working mode matters only to the spans of a "recordinghome" tile on a phone.
    TileChoice SelectTemplateCore(const QObject *item, Common::DeviceFamily family, Common::AppWorkingMode mode) const;

private:
    const QMarginsF tileDesktopMargin;
    const QMarginsF tileXboxMargin;
    const QMarginsF tilePhoneMargin;
};

} // namespace Wavoret::Shared::Templates
