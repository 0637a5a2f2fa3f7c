/*
 * Records calls instead of carrying them out: the fakes hold references to a string list that the
 * test owns, so the list must outlive them. The coroutines append their line and finish without
 * waiting, which keeps the lines of several fakes in call order. The playback fake hands its list
 * on to the player inside it, so calls made through Player() land in the same sequence. Stations
 * are reduced to their stream's id, and the station entry built here uses one id throughout, so a
 * test can predict the lines.
 */
#pragma once
// What the command tests put in place of the player, the playback module, the episode downloads and
// the radio recorder (each call is written into a shared trace as one line), and the station entry
// they run the commands with.

#include "modules/command/download/IEpisodeDownloader.h"
#include "modules/playback/IPlaybackControl.h"
#include "modules/recorder/RadioRecorder.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QStringList>

#include <memory>

namespace Wavoret::Testing {

using Trace = QStringList;

// Gives a line such as "play abc" for a station whose stream id is abc. A null station, one
// without data or one without a stream gives "play -", so a test can also expect a call that came
// without a station.
inline QString StationLine(const char *what, const Shared::ViewModel::Modules::Recorder::RadioRecorder::Station &station)
{
    const bool hasStream = station && station->data() && station->data()->stream();
    return QLatin1String(what) + QLatin1Char(' ') + (hasStream ? station->data()->stream()->streamUID() : QStringLiteral("-"));
}

// A station's list entry with its stream; it navigates to the station's own path.
inline std::shared_ptr<Types::Radio::BroadcastRadioListItem> StationItem(const QString &streamUid, int itemId = 7)
{
    // One id serves as stream id, text and last path segment: "abc" leads to
    // /broadcast/radio/station/abc/. Two entries made with different ids therefore differ in all
    // three, while the item id stays 7 unless given.
    auto stream = std::make_shared<Types::Radio::BroadcastRadioStream>();
    stream->set_streamUID(streamUid);
    auto item = std::make_shared<Types::Radio::BroadcastRadioListItem>();
    item->set_stream(stream);
    item->set_itemID(itemId);
    item->set_text(streamUid);
    item->set_navigationURL(QStringLiteral("/broadcast/radio/station/") + streamUid + u'/');
    return item;
}

// Writes the stations it is told to play or stop, with what they play now, and its repeat switches.
class TracingPlayer : public Shared::ViewModel::Modules::Playback::IPlayerComponent {
public:
    explicit TracingPlayer(Trace &trace) : trace(trace) {}
    QCoro::Task<> SwitchThePlayback(Common::PlaybackType, Common::PlaybackCommand command, Station station, Episode,
                                    LocalFile) override
    {
        // Every command other than PLAY is written as "stop".
        QString line = StationLine(command == Common::PlaybackCommand::PLAY ? "play" : "stop", station);
        // The title is added only when there is one, for example "play abc now 'Song'"; without it
        // the line ends after the id.
        if (station && station->data() && station->data()->CurrentlyPlaying() &&
            !station->data()->CurrentlyPlaying()->Title().isEmpty())
            line += QStringLiteral(" now '%1'").arg(station->data()->CurrentlyPlaying()->Title());
        trace << line;
        co_return;
    }
    // The state is fixed and the setters drop their values without a trace line, so a volume or
    // mute set through the player cannot be read back.
    int RepeatState() const override { return 0; }
    double Volume() const override { return 50; }
    void set_Volume(double) override {}
    bool IsPlayerMuted() const override { return false; }
    void SetPlayerMuted(bool) override {}
    void SwitchRepeatOption() override { trace << QStringLiteral("repeat"); }

private:
    Trace &trace;
};

class FakePlaybackControl : public Shared::ViewModel::Modules::Playback::IPlaybackControl {
public:
    // Both take the constructor's parameter, so the fake and its player write to the same list.
    explicit FakePlaybackControl(Trace &trace) : trace(trace), player(trace) {}

    QCoro::Task<> FooterPlayPauseStopButtonClick() override
    {
        trace << QStringLiteral("footer play/pause");
        co_return;
    }
    QCoro::Task<> ContextPlayPauseButtonClick(std::shared_ptr<Types::Base::BroadcastBaseItem> item) override
    {
        // A missing item is traced as "none" instead of being dereferenced.
        trace << QStringLiteral("play/pause ") + (item ? item->text() : QStringLiteral("none"));
        co_return;
    }
    QCoro::Task<> NavigateNextPreviouse(Common::RequestType direction, QString resource, bool callFromFooter,
                                        bool currentPageIsPlayPage, bool immediatelyStartToPlay) override
    {
        // The direction appears as its enum number and each flag as 0 or 1, for example "footer:1
        // play page:0 at once:1".
        trace << QStringLiteral("step %1 %2 footer:%3 play page:%4 at once:%5")
                     .arg(static_cast<int>(direction))
                     .arg(resource)
                     .arg(callFromFooter)
                     .arg(currentPageIsPlayPage)
                     .arg(immediatelyStartToPlay);
        co_return;
    }
    void MuteUnmutePlayback() override { trace << QStringLiteral("mute/unmute"); }
    Shared::ViewModel::Modules::Playback::IPlayerComponent *Player() const override
    {
        return &player;
    }

private:
    Trace &trace;
    // Mutable because Player() is const yet hands out a pointer through which the player can be
    // changed. The pointer is valid only as long as this fake.
    mutable TracingPlayer player;
};

class FakeEpisodeDownloader : public Shared::Command::Download::IEpisodeDownloader {
public:
    explicit FakeEpisodeDownloader(Trace &trace) : trace(trace) {}
    // The id is written as received, with nothing checked, so an empty one leaves just the prefix.
    QCoro::Task<> StartDownloadEpisode(QString episodeUid) override
    {
        trace << QStringLiteral("start download ") + episodeUid;
        co_return;
    }
    QCoro::Task<> CancelDownloadEpisode(QString episodeUid) override
    {
        trace << QStringLiteral("cancel download ") + episodeUid;
        co_return;
    }

private:
    Trace &trace;
};

// Derives from the real recorder, so it can stand wherever one is expected. The component goes to
// the base class, while both overrides leave the base version uncalled and therefore start or stop
// no recording.
class FakeRadioRecorder : public Shared::ViewModel::Modules::Recorder::RadioRecorder {
public:
    FakeRadioRecorder(std::shared_ptr<Shared::ViewModel::Modules::Recorder::RecorderComponent> component, Trace &trace)
        : RadioRecorder(std::move(component)), trace(trace)
    {
    }
    QCoro::Task<> StartRecordRadio(Station station) override
    {
        trace << StationLine("record", station);
        co_return;
    }
    QCoro::Task<> StopRecordRadio(Station station) override
    {
        trace << StationLine("stop recording", station);
        co_return;
    }

private:
    Trace &trace;
};

} // namespace Wavoret::Testing
