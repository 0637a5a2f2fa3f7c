/*
 * Pins C++ ownership on an object before QML receives it.
 */
#include "ForQml.h"

#include <QJSEngine>

namespace Wavoret::Model {

void KeepOwnedByCpp(QObject *object)
{
    if (object) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    }
}

} // namespace Wavoret::Model
