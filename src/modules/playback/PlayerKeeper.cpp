#include "PlayerKeeper.h"

namespace Wavoret::Common {

PlayerKeeper &PlayerKeeper::Instance()
{
    // never destroyed: the media backend must not be torn down after the application object
    static auto *keeper = new PlayerKeeper;
    return *keeper;
}

PlayerKeeper::PlayerKeeper()
{
    player.setAudioOutput(&audioOutput);
}

} // namespace Wavoret::Common
