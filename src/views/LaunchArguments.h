#pragma once
// The item a start of the program names on its command line, as a station's or a podcast's tile
// names it: "wavoret --radio=ID" or "wavoret --podcast=ID" (or with the id as the next argument). The
// id is outside input: it is checked
// here and percent-encoded by the service client where it enters a request path.

#include "ActivationArguments.h"
#include "model/living/LaunchParameters.h"
#include "platform/DesktopLaunchers.h"

#include <QStringList>

#include <memory>

namespace Wavoret::Shared::Views {

class LaunchArguments {
public:
    // The longest id accepted.
    static constexpr int MAX_ID_LENGTH = Platform::DesktopLaunchers::MAX_ID_LENGTH;

    // Kind "radio" or "podcast" and the id given with it (--radio wins when both are); both empty
    // when neither is given. Everything else on the command line is left to Qt.
    static LaunchActivatedEventArgs FromCommandLine(const QStringList &arguments);

    // The launch parameters when both the kind and the id are given; null for a plain start. Null too,
    // with the reason in problem, for an unknown kind or an id that no item can have.
    static std::shared_ptr<Types::LivingItems::LaunchParameters> ToLaunchParameters(const LaunchActivatedEventArgs &e,
                                                                                   QString *problem);

    // Letters and digits of ASCII, "-", "_" and ".", at most MAX_ID_LENGTH, not dots alone, not
    // starting with "-".
    static bool IsValidId(const QString &id);
};

} // namespace Wavoret::Shared::Views
