/*
 * Turns the JSON of a radio reply into a single station or one of three list views, and stores it
 * in the answer together with the name of the view's type. For lists, the items are parsed first
 * and then handed to ListAnswer, which reads the view around them. The answer is written only
 * after every check has passed, so a failure never leaves it half filled. A view that cannot be
 * read gives an empty text and an untouched answer.
 */
#include "api/broadcast/radio/BroadcastRadioFactory.h"

#include "api/broadcast/BroadcastTypeNames.h"
#include "model/radio/BroadcastRadioListView.h"
#include "model/radio/BroadcastRadioSimpleListView.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"
#include "model/radio/BroadcastRadioTrackHistoryListView.h"

namespace Wavoret::Api::Broadcast::Radio {

using Common::JsonHelper;
using Common::JsonParts;
using Types::Base::BroadcastAnswer;
using Types::Radio::BroadcastRadioListView;
using Types::Radio::BroadcastRadioSimpleListView;
using Types::Radio::BroadcastRadioSingleStationEntity;
using Types::Radio::BroadcastRadioTrackHistoryListView;
namespace Names = TypeNames;

namespace {

// The type name of the view's own "TYPE"; empty when the table lacks it.
QString ViewTypeName(const QString &body, const Common::FlatDictionary &types)
{
    const auto object = JsonParts::ParseObject(body);
    // The number is handled as text. A body that is no object and an object without "TYPE" both
    // end up as "-1", which is then looked up like any other number.
    const QString number =
        object ? JsonHelper::GetNamedNumberValueFromJson(*object, QStringLiteral("TYPE"), -1) : QStringLiteral("-1");
    return BroadcastItemParser::TypeName(types, number);
}

QString ViewTypeError()
{
    return QStringLiteral("the view's own type is not in the \"TYPES\" table");
}

// The order of the checks decides what is reported: an item error comes first, then an unreadable
// view ends quietly, and only a readable view can lead to the type error. V must be named by the
// caller, as it occurs in no parameter.
template <class V>
QString ListAnswer(BroadcastAnswer &answer, const QString &body, const QString &server,
                   const Common::FlatDictionary &types, const ParsedItems &parsed, bool completeBreadcrumbs)
{
    if (!parsed.error.isEmpty())
        return parsed.error;
    auto view = BroadcastItemParser::ReadListView<V>(body, parsed);
    if (!view)
        return {};
    const QString type = ViewTypeName(body, types);
    if (type.isEmpty())
        return ViewTypeError();
    // Only the general station list asks for this. It has to precede the move below, which gives
    // the view away.
    if (completeBreadcrumbs)
        view->set_breadcrumbs(BroadcastHelper::ParseBreadcrumbData(server, view->breadcrumbs()));
    answer.set_BroadcastListViewAnswer(std::move(view));
    answer.set_TYPE(type);
    return {};
}

} // namespace

QString BroadcastRadioFactory::GetBroadcastRadioAnswer(BroadcastAnswer &answer, const QString &jsonText,
                                                       const QString &wavoretServer, const QString &broadcastType,
                                                       const Common::FlatDictionary &typesDictionary) const
{
    // Handled before the item parsing further down, which a single station does not need.
    if (broadcastType == Names::RadioSingleStation) {
        auto view = BroadcastItemParser::Read<BroadcastRadioSingleStationEntity>(jsonText);
        if (!view)
            return {};
        const QString type = ViewTypeName(jsonText, typesDictionary);
        if (type.isEmpty())
            return ViewTypeError();
        // an answer without its station is passed on as it came
        if (view->data() && view->data()->stream()) {
            const auto &stream = view->data()->stream();
            // Logo and flag are rewritten with the server's address while the view is still held
            // here; after the move into the answer it is out of reach.
            stream->set_logo(BroadcastHelper::SetIconSource(wavoretServer, stream->logo()));
            stream->set_flag(BroadcastHelper::SetIconSource(wavoretServer, stream->flag()));
        }
        answer.set_BroadcastSingleViewAnswer(std::move(view));
        answer.set_TYPE(type);
        return {};
    }
    const bool recording = broadcastType == Names::RadioRecording;
    // The items are parsed once, before the view class is chosen, because all list kinds share
    // this step. Only the recording flag changes how elements are read.
    const auto parsed = ParseBroadcastData(JsonHelper::GetPartFromJson(jsonText, QStringLiteral("data")),
                                           typesDictionary, wavoretServer, recording);
    if (broadcastType == Names::RadioSimple)
        return ListAnswer<BroadcastRadioSimpleListView>(answer, jsonText, wavoretServer, typesDictionary, parsed, false);
    if (broadcastType == Names::RadioTrackHistory)
        return ListAnswer<BroadcastRadioTrackHistoryListView>(answer, jsonText, wavoretServer, typesDictionary, parsed,
                                                              false);
    // Takes every type not matched above, the recording list included, so an unknown broadcast
    // type is read as a station list and not turned away.
    return ListAnswer<BroadcastRadioListView>(answer, jsonText, wavoretServer, typesDictionary, parsed, true);
}

ParsedItems BroadcastRadioFactory::ParseBroadcastData(const QString &jsonText,
                                                      const Common::FlatDictionary &typesDictionary,
                                                      const QString &wavoretServer, bool recordingList) const
{
    // In a recording list only stream list items are built and any other element gives null. For
    // example, a label there yields no item, whereas in other lists it goes to RadioKindItem. The
    // flag is captured by value, so the function does not depend on the parameter's lifetime.
    auto read = [recordingList](const ItemElement &element) -> std::shared_ptr<Types::Base::BroadcastBaseItem> {
        if (recordingList)
            return element.typeName == Names::StreamListItem ? BroadcastItemParser::StreamListItem(element) : nullptr;
        return BroadcastItemParser::RadioKindItem(element);
    };
    auto parsed = BroadcastItemParser::Parse(jsonText, typesDictionary, wavoretServer, read);
    // Marks the same parsing result as RECORD or RADIO according to the flag, so the flag must
    // match the one used while reading the elements.
    BroadcastItemParser::Finish(parsed, recordingList ? Common::BroadcastType::RECORD : Common::BroadcastType::RADIO);
    return parsed;
}

} // namespace Wavoret::Api::Broadcast::Radio
