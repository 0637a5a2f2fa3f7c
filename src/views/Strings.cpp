/*
 * Gives the markup its texts by passing each key straight to the localisation lookup.
 */
#include "Strings.h"

#include "common/Localization.h"

namespace Wavoret::Shared::Views {

Strings::Strings(QObject *parent) : QObject(parent) {}

QString Strings::get(const QString &key) const
{
    return Common::Localization::GetString(key);
}

} // namespace Wavoret::Shared::Views
