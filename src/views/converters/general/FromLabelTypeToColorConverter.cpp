/*
 * Looks the label's text up in a fixed table and resolves the brush key it finds through Resource;
 * an unlisted label passes through as it came.
 */
#include "FromLabelTypeToColorConverter.h"

#include <QHash>

namespace Wavoret::Shared::Converters::General {

QVariant FromLabelTypeToColorConverter::Convert(const QVariant &value, const QVariant &) const
{
    static const QHash<QString, QString> brushes{
        {QStringLiteral("radiohome"), QStringLiteral("Brush_NavigationMenu_radio_Background")},
        {QStringLiteral("podcasthome"), QStringLiteral("Brush_NavigationMenu_podcasts_Background")},
        {QStringLiteral("recordinghome"), QStringLiteral("Brush_NavigationMenu_music_Background")},
        {QStringLiteral("signinhome"), QStringLiteral("Brush_NavigationMenu_login_Background")},
    };
    const QString key = brushes.value(ConverterInput::Text(value).value_or(QString()));
    // An empty key means the lookup missed, since no entry has an empty name.
    return key.isEmpty() ? value : Resource(key);
}

} // namespace Wavoret::Shared::Converters::General
