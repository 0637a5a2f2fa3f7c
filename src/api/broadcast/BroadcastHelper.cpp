/*
 * Small static steps without state of their own. The logo functions return a new text, while the
 * breadcrumb and numbering functions change the records they are given, so every other holder of
 * those records sees the change.
 */
#include "api/broadcast/BroadcastHelper.h"

namespace Wavoret::Api::Broadcast {

using Types::Base::BroadcastBaseItem;
using Types::Base::BroadcastBreadcrumb;

QString BroadcastHelper::SetIconSource(const QString &wavoretServer, const QString &logo)
{
    // The scheme is looked for anywhere in the text, in lower case, not just at its start.
    if (logo.isEmpty() || logo.contains(QLatin1String("http://")) || logo.contains(QLatin1String("https://")))
        return logo;
    if (logo.startsWith(QLatin1Char('/')))
        return QStringLiteral("https://") + wavoretServer + logo;
    return QStringLiteral("https://") + wavoretServer + QLatin1Char('/') + logo;
}

QString BroadcastHelper::SetIconSourceForTrackHistory(const QString &wavoretServer, const QString &logo)
{
    // True for null as well as for empty text, so neither reaches SetIconSource, which would hand
    // it back unchanged.
    if (logo.isEmpty())
        return QStringLiteral("ms-appx:///Images/defaultcover_black.png");
    return SetIconSource(wavoretServer, logo);
}

Model::RecordList<BroadcastBreadcrumb> BroadcastHelper::ParseBreadcrumbData(
    const QString &wavoretServer, const Model::RecordList<BroadcastBreadcrumb> &inputBreadcrumb)
{
    if (!inputBreadcrumb)
        return nullptr;
    auto result = Model::NewRecordList<BroadcastBreadcrumb>();
    for (const auto &breadcrumb : *inputBreadcrumb) {
        if (breadcrumb && !breadcrumb->logo().isNull())
            breadcrumb->set_logo(SetIconSource(wavoretServer, breadcrumb->logo()));
        result->append(breadcrumb);
    }
    return result;
}

// Marks each entry by its place and returns the same list. The entries must not be null.
Model::RecordList<BroadcastBaseItem> BroadcastHelper::NumerateTheItems(const Model::RecordList<BroadcastBaseItem> &broadcastItems)
{
    using Common::ItemPositionInArray;
    if (!broadcastItems || broadcastItems->isEmpty())
        return broadcastItems;
    const qsizetype count = broadcastItems->size();
    // The loop below would call a single entry FIRST, so it is handled apart. Two entries give
    // FIRST, LAST; three give FIRST, MIDDLE, LAST.
    if (count == 1) {
        broadcastItems->first()->set_itemPositionInArray(ItemPositionInArray::ALONE);
        return broadcastItems;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const auto position = i == 0           ? ItemPositionInArray::FIRST
                              : i == count - 1 ? ItemPositionInArray::LAST
                                               : ItemPositionInArray::MIDDLE;
        (*broadcastItems)[i]->set_itemPositionInArray(position);
    }
    return broadcastItems;
}

} // namespace Wavoret::Api::Broadcast
