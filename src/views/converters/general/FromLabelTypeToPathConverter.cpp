/*
 * Maps a label's text to an icon key through a fixed table and hands the key to Resource.
 */
#include "FromLabelTypeToPathConverter.h"

#include <QHash>

namespace Wavoret::Shared::Converters::General {

QVariant FromLabelTypeToPathConverter::Convert(const QVariant &value, const QVariant &) const
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("radiohome"), QStringLiteral("ic_tab_radio")},
        {QStringLiteral("podcasthome"), QStringLiteral("ic_tab_podcasts")},
        {QStringLiteral("recordinghome"), QStringLiteral("ic_tab_recordings")},
        {QStringLiteral("signinhome"), QStringLiteral("ic_login")},
    };
    // A value that yields no text takes the same route as an unlisted label: the lookup misses and
    // the value returns unchanged.
    const QString key = icons.value(ConverterInput::Text(value).value_or(QString()));
    return key.isEmpty() ? value : Resource(key);
}

} // namespace Wavoret::Shared::Converters::General
