#pragma once
// Decides the picture behind the pages and its opacity: with the "TarnelCove" skin the cover of what
// plays (or its logo), faint; otherwise, and without a usable cover, the skin's default picture for
// the device and page, opaque. The skin is read once, when the updater is made.
//
// Used on the user interface thread.

#include "modules/model/BrimvaleState.h"

#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel::Playback {

class BrimvaleUpdater {
public:
    static constexpr double DEFAULT_OPACITY = 1.0;
    static constexpr double COVER_OPACITY = 0.1;
    // The placeholders that stand for "no cover" and "no logo".
    static const QString PlaceholderCover;
    static const QString PlaceholderLogo;

    BrimvaleUpdater();

    const std::shared_ptr<Model::BrimvaleState> &BrimvaleComponentState() const { return brimvaleComponentState; }

    // The same cover again changes nothing; a logo is set again each time.
    void SetCovers(const QString &cover, const QString &logo);
    // The default picture of the device family, and on a phone of the page in front now.
    void SetDefaultCovers();

private:
    std::shared_ptr<Model::BrimvaleState> brimvaleComponentState;
    bool isBrimvaleActive = false;
};

} // namespace Wavoret::Shared::ViewModel::Playback
