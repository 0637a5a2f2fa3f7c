/*
 * Writes station data delivered in replace events into list items and playback units that already
 * exist. Both paths look the station up with FindStation but settle duplicates differently: a unit
 * stops at the first event that has its station, while a list item goes through the events to the
 * end. The header and the footer first narrow the events by resource; the playing unit and the
 * lists take them as given. ReplaceUnit holds the copying that the three units share, and a
 * TrackStep adds what one of them needs beyond it.
 */
#include "StationReplaceUpdater.h"

#include "viewmodels/playback/BrimvaleUpdater.h"
#include "viewmodels/playback/ViewUnit.h"

#include "model/radio/BroadcastRadioListItem.h"

#include <functional>

namespace Wavoret::Shared::ViewModel {

using Types::Base::BroadcastCurrentPlaying;
using Types::Radio::BroadcastRadioListItem;
using Types::Radio::BroadcastRadioStream;
using Types::Xmpp::XmppReplace::XmppReplaceStreamListItemEvent;

namespace {

using Element = std::shared_ptr<BroadcastRadioListItem>;
using TrackStep = std::function<void(const BroadcastCurrentPlaying &track, const BroadcastRadioStream &stream)>;

QString StreamUid(const BroadcastRadioListItem &item)
{
    // An item without a stream gets an empty uid, which FindStation refuses, so such an item is
    // never matched.
    return item.stream() ? item.stream()->streamUID() : QString();
}

// The event's first element of that station; none for an empty uid, so that two stations the
// service left without a uid are never taken for one another.
Element FindStation(const XmppReplaceStreamListItemEvent &event, const QString &streamUid)
{
    if (streamUid.isEmpty() || !event.data())
        return nullptr;
    for (const auto &element : *event.data()) {
        if (element && StreamUid(*element) == streamUid)
            return element;
    }
    return nullptr;
}

// "artist - title"; only the one that is known, without a dangling separator.
QString TrackText(const BroadcastCurrentPlaying &track)
{
    // With one part empty the sum is the other part: artist "Nova" and no title give "Nova". With
    // both empty the text is empty.
    if (track.Artist().isEmpty() || track.Title().isEmpty())
        return track.Artist() + track.Title();
    return track.Artist() + QStringLiteral(" - ") + track.Title();
}

// The first element of the unit's station: its track (and what else the unit takes of it), then
// the marks, which the unit announces only when they change.
void ReplaceUnit(Playback::ViewUnit &unit, const StationReplaceUpdater::Events &events, const TrackStep &alsoTake = {})
{
    Element element;
    for (const auto &event : events) {
        // A null event counts as one without the station. If the first event has the station
        // unmarked and the second has it as a favourite, the unit ends unmarked, while a list item
        // given the same events ends as a favourite.
        element = event ? FindStation(*event, unit.ItemUid()) : nullptr;
        if (element)
            break;
    }
    if (!element)
        return;
    if (const auto &track = element->currentlyPlaying()) {
        // The stream needs no null test: the element matched a non-empty uid, and StreamUid gives
        // one only when there is a stream.
        const BroadcastRadioStream &stream = *element->stream();
        unit.SetImages(track->CoverURL(), stream.logo());
        // The track's age is passed on as it is; nothing is subtracted from it.
        unit.set_RemainingTime(track->Age());
        unit.set_UnitDetail3(TrackText(*track));
        // An empty std::function tests as false, so the footer, which passes none, skips this
        // step. Without a track the step does not run either, and the header keeps its artist uid.
        if (alsoTake)
            alsoTake(*track, stream);
    }
    // The marks belong to the element, not to its track, so they are taken even when nothing is
    // known to be playing.
    unit.set_IsFavorite(element->isFavorite());
    unit.set_IsPinned(element->isPinned());
}

} // namespace

StationReplaceUpdater::Events StationReplaceUpdater::GetByNeededResources(const Events &itemsForReplace,
                                                                          const QString &targetResource)
{
    Events result;
    for (const auto &event : itemsForReplace) {
        // Null events are dropped here, but the playing unit and the lists do not pass through
        // this filter, so the loops that read events test for null again.
        if (event && event->resource() == targetResource)
            result.append(event);
    }
    return result;
}

void StationReplaceUpdater::CheckListViewForItemReplacing(const ListView &broadcastListView,
                                                          const Events &itemsForReplace)
{
    if (itemsForReplace.isEmpty() || !broadcastListView || !broadcastListView->Data())
        return;
    for (const auto &entry : *broadcastListView->Data()) {
        // The list can hold other kinds of entries; the cast gives null for those and for null
        // entries.
        const auto item = std::dynamic_pointer_cast<BroadcastRadioListItem>(entry);
        if (!item)
            continue;
        // Read once, as the loop below changes the track and the marks but not the stream.
        const QString uid = StreamUid(*item);
        // a later event for the station overwrites an earlier one
        for (const auto &event : itemsForReplace) {
            const Element element = event ? FindStation(*event, uid) : nullptr;
            if (!element)
                continue;
            const auto &shown = item->currentlyPlaying();
            // The fields are written into the item's own record, so whatever observes that record
            // sees the change. Both records must exist: an item without one does not gain one, and
            // when the fresh one is missing the old track stays while the marks below are still
            // copied.
            if (const auto &fresh = element->currentlyPlaying(); shown && fresh) {
                shown->set_Title(fresh->Title());
                shown->set_Artist(fresh->Artist());
                shown->set_CoverURL(fresh->CoverURL());
                shown->set_Age(fresh->Age());
            }
            item->set_IsFavorite(element->isFavorite());
            item->set_IsPinned(element->isPinned());
        }
    }
}

void StationReplaceUpdater::CheckHeaderForItemReplacing(ViewUnit &headerUnit, const Events &itemsForReplace)
{
    // The more-info panel's station tab reloads here too once that panel's view model exists.
    ReplaceUnit(headerUnit, GetByNeededResources(itemsForReplace, QStringLiteral("radio")),
                [&headerUnit](const BroadcastCurrentPlaying &track, const BroadcastRadioStream &) {
                    // ReplaceUnit calls this before it returns, so the captured reference does not
                    // outlive the unit.
                    headerUnit.set_ArtistUid(track.artistUID());
                });
}

void StationReplaceUpdater::CheckFooterForItemReplacing(ViewUnit &footerUnit, const Events &itemsForReplace)
{
    ReplaceUnit(footerUnit, GetByNeededResources(itemsForReplace, QStringLiteral("footer")));
}

void StationReplaceUpdater::CheckPlaybackControllerForItemReplacing(ViewUnit &playingUnit,
                                                                    Playback::BrimvaleUpdater *brimvale,
                                                                    const Events &itemsForReplace)
{
    // The events are not narrowed by resource, so one meant for the header or the footer can
    // update the playing unit as well.
    ReplaceUnit(playingUnit, itemsForReplace,
                [brimvale](const BroadcastCurrentPlaying &track, const BroadcastRadioStream &stream) {
                    // With a null pointer only the covers are passed over; the unit itself is
                    // still updated.
                    if (brimvale != nullptr)
                        brimvale->SetCovers(track.CoverURL(), stream.logo());
                });
}

} // namespace Wavoret::Shared::ViewModel
