/*
 * Reaches the attached values of an element from C++, either creating them on demand or falling
 * back to shared defaults.
 */
#include "WavoretAP.h"

#include "views/QmlModules.h"

namespace Wavoret::Shared::AttachedProperty {

const QString WavoretAP::DEFAULT_ICON_PATH = QStringLiteral(
    "M156.887,65.1362 C154.085,106.459 177.198,103.658 177.198,103.658 L186.303,77.0429 L182.801,56.7318 z");

WavoretAP::WavoretAP(QObject *parent) : QObject(parent) {}

WavoretAP *WavoretAP::On(QObject *element)
{
    // The engine looks attached values up through the registered type; so does this.
    Views::QmlModules::Register();
    return qobject_cast<WavoretAP *>(qmlAttachedPropertiesObject<WavoretAP>(element, true));
}

const WavoretAP &WavoretAP::Of(const QObject *element)
{
    Views::QmlModules::Register();
    // Reading creates nothing on the element: the false below yields null where no values were
    // attached, and all such elements share this one default object.
    static const WavoretAP defaults;
    const auto *values = qobject_cast<const WavoretAP *>(qmlAttachedPropertiesObject<WavoretAP>(element, false));
    return values != nullptr ? *values : defaults;
}

} // namespace Wavoret::Shared::AttachedProperty
