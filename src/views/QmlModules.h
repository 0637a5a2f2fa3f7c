#pragma once
// The QML modules of the application's libraries: the records (Wavoret.Model), the modules and view
// models (Wavoret.ViewModel) and the views (Wavoret), whose classes declare themselves in their headers.
// The libraries are static, so nothing registers them by itself.

namespace Wavoret::Shared::Views {

class QmlModules {
public:
    // Before any markup loads and before code asks the engine about one of the types; later calls do
    // nothing.
    static void Register();
};

} // namespace Wavoret::Shared::Views
