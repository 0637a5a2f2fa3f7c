/*
 * Looks up a transfer's status number in a fixed table of resource keys and localises the key it
 * finds.
 */
#include "DownloadTextStateContentConverter.h"

#include <QHash>

namespace Wavoret::Shared::Converters::Downloading {

QVariant DownloadTextStateContentConverter::Convert(const QVariant &value, const QVariant &) const
{
    static const QHash<qint32, QString> keys{
        {1, QStringLiteral("downloadState_Downloading")},
        {2, QStringLiteral("downloadState_PausedByApplication")},
        {3, QStringLiteral("downloadState_PausedCostedNetwork")},
        {4, QStringLiteral("downloadState_PausedNoNetwork")},
        {5, QStringLiteral("downloadState_Completed")},
        {6, QStringLiteral("downloadState_Canceled")},
        {7, QStringLiteral("downloadState_Error")},
        {32, QStringLiteral("downloadState_PausedSystemPolicy")},
    };
    // Int32 is called without Read, so an unreadable value is not logged. Like an absent one it
    // becomes 0, which has no entry and gives an empty key.
    const QString key = keys.value(ConverterInput::Int32(value).value_or(0));
    return key.isEmpty() ? QString() : Text(key);
}

} // namespace Wavoret::Shared::Converters::Downloading
