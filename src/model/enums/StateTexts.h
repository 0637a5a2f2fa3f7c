#pragma once
// The text that a controller status stores beside each state index. States that keep the text they
// found (and numbers that name no state) give none.

#include "model/enums/DirectoryEnums.h"

#include <QString>

#include <optional>

namespace Wavoret::Common {

std::optional<QString> StateText(ControllerState state);
std::optional<QString> StateText(ShadowPlayerState state);
std::optional<QString> StateText(ShadowRecorderState state);
std::optional<QString> StateText(ShadowDownloaderState state);

} // namespace Wavoret::Common
