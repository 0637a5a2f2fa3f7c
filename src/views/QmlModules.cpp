/*
 * Registers the QML types of the three libraries in one call that can be repeated.
 */
#include "QmlModules.h"

#include <QtGlobal>

// Generated with each library's type table.
void qml_register_types_Wavoret();
void qml_register_types_Wavoret_Model();
void qml_register_types_Wavoret_ViewModel();

namespace Wavoret::Shared::Views {

void QmlModules::Register()
{
    // The static's initializer runs once, so repeated calls skip the registration.
    static const bool registered = [] {
        qml_register_types_Wavoret_Model();
        qml_register_types_Wavoret_ViewModel();
        qml_register_types_Wavoret();
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace Wavoret::Shared::Views
