#pragma once
// The converters that the markup creates by name, registered with the QML module "Wavoret".

namespace Wavoret::Shared::Converters {

// Before the first markup loads; later calls do nothing.
void RegisterQmlTypes();

} // namespace Wavoret::Shared::Converters
