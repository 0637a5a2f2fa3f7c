#pragma once
// The triggers that the markup creates by name, registered with the QML module "Wavoret": the data
// triggers and the five menu triggers. The page-band and value triggers are for code only.

namespace Wavoret::Shared::Views::Triggers {

// Before the first markup loads; later calls do nothing.
void RegisterQmlTypes();

} // namespace Wavoret::Shared::Views::Triggers
