/*
 * Runs two kinds of work on the ring of one stream. For a boundary, a window around the announced
 * point goes into a slice file, silence detection may move the point, and the point is reported
 * with the bytes found there. For a realigned song, the range is found and checked, copied into a
 * temporary file, and renamed once it is whole. The ring and its positions are used under
 * recordLock, which is released before each co_await, because a coroutine may resume on another
 * thread. Both actions share isReady and the cached folder, so they must not overlap.
 */
#include "StreamXmppWorker.h"

#include "engine/EngineLog.h"
#include "engine/state/ControllerStatusUpdater.h"
#include "engine/tags/ID3Helper.h"

#include "common/Helper.h"
#include "common/NameCleaner.h"
#include "common/PoolWork.h"
#include "common/ResumeContext.h"
#include "common/settings/ApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace Wavoret::Controller::Stream::Streaming {

using Engine::EngineLog;

namespace {

const QString LINE = QStringLiteral("=============================================================");

// A missing position counts as 0, so callers need no null check of their own.
std::int64_t BytecountOf(const std::shared_ptr<Types::Xmpp::XmppPosition> &position)
{
    return position ? position->bytecount() : 0;
}

// A cut report with its own sender, so that it may run on after a stop stopped waiting for it.
QCoro::Task<> ReportCut(Api::BroadcastStream::StreamRequests requests, bool end, QString server, QString session,
                        QString streamId, QString song, std::int32_t level, QString sequence, QString bytecount,
                        QString time)
{
    const QString quality = QStringLiteral("silence");
    const QString offset = QStringLiteral("0");
    if (end) {
        co_await requests.TrackCutEnd(server, session, streamId, song, level, quality, sequence, offset, bytecount,
                                      time);
    } else {
        co_await requests.TrackCutBegin(server, session, streamId, song, level, quality, sequence, offset, bytecount,
                                        time);
    }
}

} // namespace

// The initialisers follow the order of the members in the class: eventQueue stands before
// ringPositionFinder, which gets a reference to it, and cutBufferSize stands before cutBytes,
// which is sized by it. Reordering the members would size the buffer from a value not yet set.
StreamXmppWorker::StreamXmppWorker(StreamInfoBox &infoBox, StreamObjects &streamObjects,
                                   StreamFilesHolder &streamFiles, std::mutex &recordLock)
    : recordLock(recordLock),
      infoBox(infoBox),
      eventQueue(infoBox),
      ringPositionFinder(infoBox, streamObjects, recordLock, eventQueue),
      streamObjects(streamObjects),
      streamFiles(streamFiles),
      cutBufferSize(CutBufferSizeFor(infoBox.MetaInt())),
      cutBytes(cutBufferSize, '\0'),
      sequenceBytes(2 * SEQUENCE_LENGTH, '\0')
{
    status = Common::XmppWorkerState::STARTING;
    // A direct connection runs the handler on the emitting thread, at once, so events are queued
    // without waiting for this object's own event loop.
    connect(&Api::Events::XmppManager::Instance(), &Api::Events::XmppManager::OnMessageStreamReceived, this,
            &StreamXmppWorker::XmppManager_OnMessageStreamReceived, Qt::DirectConnection);
    status = Common::XmppWorkerState::STARTED;
}

StreamXmppWorker::~StreamXmppWorker()
{
    // Nothing but the subscription is undone here. After StopXmppWorker() it is already gone, and
    // disconnecting again does no harm.
    disconnect(&Api::Events::XmppManager::Instance(), nullptr, this, nullptr);
}

// The known metadata intervals get a buffer that divides them evenly: 16384 is 2 buffers of 8192,
// 32768 is 4, and 16000 is 2 of 8000. Any other interval, 0 included, gets 4096.
std::int32_t StreamXmppWorker::CutBufferSizeFor(std::int32_t metaInt)
{
    switch (metaInt) {
    case 8192:
    case 16384:
    case 32768:
        return 8192;
    case 16000:
        return 8000;
    default:
        return 4096;
    }
}

void StreamXmppWorker::XmppManager_OnMessageStreamReceived(const Api::Events::StreamEvents &events)
{
    // PutMessage() queues the whole message before the first signal goes out, so a listener that
    // looks into the queue finds all of it. The loop emits one signal for each track end queued; a
    // message with none emits nothing and leaves waitingFoNextSong as it was.
    for (int ends = eventQueue.PutMessage(events); ends > 0; --ends) {
        emit OnXmppRecordingStateChangedEventCome();
        // Set after the emit, so a directly connected slot still sees the previous value during
        // the first track end after a start or a stop.
        waitingFoNextSong = false;
    }
}

QString StreamXmppWorker::CharacteristicSequenceEnd() const
{
    // The pack path assigns this string while other threads may ask for it; the copy is made under
    // the lock because a QString must not be read during an assignment.
    std::lock_guard lock(sequenceLock);
    return characteristicSequenceEnd;
}

QString StreamXmppWorker::CharacteristicSequenceBegin() const
{
    std::lock_guard lock(sequenceLock);
    return characteristicSequenceBegin;
}

void StreamXmppWorker::StopXmppWorker()
{
    status = Common::XmppWorkerState::STOPPING;
    waitingFoNextSong = true;
    // The subscription ends before the queue is emptied; the other way round, a message coming in
    // between would leave events behind in a stopped worker.
    disconnect(&Api::Events::XmppManager::Instance(), nullptr, this, nullptr);
    SetXmppWorkerToZeroState();
    status = Common::XmppWorkerState::STOPPED;
}

// The folder is asked for once and then kept for the life of the worker. An empty answer is not
// kept in effect: the next call asks again.
QCoro::Task<QString> StreamXmppWorker::DestinationFolder()
{
    if (destinationIdlingFolder.isEmpty()) {
        const QString content = QStringLiteral("radio");
        const QString format = QStringLiteral("individual");
        destinationIdlingFolder = co_await folderWorker.GetFolderForRecording(content, format);
    }
    co_return destinationIdlingFolder;
}

// Copies the bytes from SearchWindowLeftInBytes before the point to SearchWindowRightInBytes after
// it. An empty path means that the ring does not hold the whole window; a failed copy throws
// instead. The caller owns the returned file and has to delete it.
QCoro::Task<QString> StreamXmppWorker::GetPartForSilenceDetection(std::int64_t point)
{
    const StreamSilenceParameters &silence = infoBox.SilenceParameters();
    const std::int64_t from = point - silence.SearchWindowLeftInBytes;
    const std::int64_t to = point + silence.SearchWindowRightInBytes;
    {
        std::lock_guard lock(recordLock);
        const StreamRingParameters &ring = infoBox.RingParameters();
        // Both edges must lie within the ring. With a point of 1,000,000 and 80,000 bytes to the
        // left, from is 920,000; if the ring now starts at 950,000, the left part has been
        // overwritten and the boundary is given up.
        if (from < ring.CurrentMinPosition || to > ring.CurrentMaxPosition) {
            co_return QString();
        }
    }
    const QString folder = co_await DestinationFolder();
    const QString path =
        QDir(folder).filePath(recordHelper.GetTempFileName(QStringLiteral("MP3"), infoBox.RecorderGuid(), {}));
    QFile slice(path);
    if (!slice.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error(slice.errorString().toStdString());
    }
    // The lock was released while the folder and the file were prepared, so idlingStream is
    // checked again. It is then held for the whole copy, which also protects cutBytes, the buffer
    // shared with the song copy.
    auto copy = [&] {
        std::lock_guard lock(recordLock);
        return streamObjects.idlingStream
               && recordHelper.CopyStreams(*streamObjects.idlingStream, slice, from, to - from,
                                           infoBox.RingParameters().RingLengthInByteCount, cutBytes);
    };
    // The copy runs on the pool to keep file work off the calling thread. The lambda refers to
    // locals of this coroutine, which stay alive in its frame until the co_await is over.
    const bool copied = co_await Common::PoolWork::Run(std::move(copy));
    slice.close();
    if (!copied) {
        // A partial slice is removed before the throw, since the caller never learns its path.
        QFile::remove(path);
        throw std::runtime_error("the slice could not be copied out of the ring");
    }
    co_return path;
}

// Wraps the real work so that isReady becomes true again on every way out. A failure is logged and
// goes no further, so one bad boundary does not end the recording.
QCoro::Task<> StreamXmppWorker::MakeEndBeginAction(EventsPool pair)
{
    isReady = false;
    try {
        co_await DoEndBeginAction(std::move(pair));
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamXmppWorker: MakeEndBeginAction() : EXCEPTION "));
    }
    isReady = true;
}

QCoro::Task<> StreamXmppWorker::DoEndBeginAction(EventsPool pair)
{
    // A pair without its track end has no point to measure and is dropped quietly, as is a null
    // pair.
    const EndEvent end = pair ? pair->endEvent() : nullptr;
    if (!end) {
        co_return;
    }
    std::int64_t point = BytecountOf(end->positionEnd());
    const QString slice = co_await GetPartForSilenceDetection(point);
    if (slice.isEmpty()) {
        co_return;
    }
    const QString folder = co_await DestinationFolder();
    const QString wav = QStringLiteral("WAV");
    const QString wavName = recordHelper.GetTempFileName(wav, infoBox.RecorderGuid(), {});
    const auto silence = co_await silenceDetector.GetSilenceCharacteristic(slice, wav, wavName, folder);
    // The slice has served its purpose once the detector has answered, and goes before the result
    // is looked at, so that the early return below leaves none behind.
    QFile::remove(slice);
    if (!silence) {
        co_return;
    }
    // The detector counts whole seconds from the start of the slice, which lies
    // SearchWindowLeftInBytes before the announced point; -1 keeps the announced point. With a
    // point of 1,000,000, 16,000 bytes per second, a left window of 80,000 and 7 seconds, the new
    // point is 1,000,000 + 112,000 - 80,000 = 1,032,000. The seconds are widened first, so the
    // product is computed in 64 bits.
    if (silence->SecondsToPoint != -1) {
        point = point + std::int64_t{silence->SecondsToPoint} * infoBox.ByteRate()
                - infoBox.SilenceParameters().SearchWindowLeftInBytes;
    }
    QString sequenceEnd;
    QString sequenceBegin;
    {
        std::lock_guard lock(recordLock);
        // The ring may have been closed during the detection, so the stream is checked again under
        // the lock. The read starts at the corrected point and fills sequenceBytes, which holds
        // both sequences one after the other.
        if (!streamObjects.idlingStream
            || !recordHelper.GetSequenceBytes(*streamObjects.idlingStream, point,
                                              infoBox.RingParameters().RingLengthInByteCount, sequenceBytes)) {
            throw std::runtime_error("the bytes at the point could not be read");
        }
        sequenceEnd = QString::fromLatin1(sequenceBytes.left(SEQUENCE_LENGTH).toBase64());
        sequenceBegin = QString::fromLatin1(sequenceBytes.mid(SEQUENCE_LENGTH, SEQUENCE_LENGTH).toBase64());
    }
    {
        // Both strings are ready before this lock is taken, so it is held only for the two
        // assignments and never together with recordLock.
        std::lock_guard lock(sequenceLock);
        characteristicSequenceEnd = sequenceEnd;
        characteristicSequenceBegin = sequenceBegin;
    }
    const QString server = infoBox.WavoretServer();
    const QString session = infoBox.SessionId();
    const QString streamId = infoBox.StreamId();
    const QString bytecount = QString::number(point);
    const std::int32_t level = silence->SilenceThresholdLevel;
    // The boundary is one point, so both reports carry the same bytecount and level; they differ
    // in song and sequence. The end of the old song is sent first, and the begin of the new one
    // only after its answer or a stop.
    auto endReport = ReportCut(streamRequests, true, server, session, streamId, end->songID(), level, sequenceEnd,
                               bytecount, timeUtils.getCurrentZuluTime());
    co_await stopping.Unless(std::move(endReport));
    // A track end may have no track begin with it; then only the end is reported.
    if (const BeginEvent begin = pair->beginEvent()) {
        auto beginReport = ReportCut(streamRequests, false, server, session, streamId, begin->songID(), level,
                                     sequenceBegin, bytecount, timeUtils.getCurrentZuluTime());
        co_await stopping.Unless(std::move(beginReport));
    }
}

QString StreamXmppWorker::PlaceSong(const QString &source, const QString &folder, const QString &resultName)
{
    // Another station may be giving the same song its name right now: look for a free name again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString candidate = Common::NameCleaner::FreePath(QDir(folder).filePath(resultName));
        // QFile::rename() does not overwrite an existing file. If another song takes the candidate
        // name between the two calls, the rename fails, the source stays where it is and the next
        // attempt picks a new name.
        if (QFile::rename(source, candidate)) {
            return candidate;
        }
    }
    return QString();
}

// Reads the finished record, so it is called only after the file has its final name and the record
// is marked finished.
void StreamXmppWorker::AnnounceSong(const StoredFile &stored, const QString &stationName)
{
    ControllerStatusUpdater::Instance().NotifyAboutNewFileCreated(Common::ControllerType::RADIO, false);
    ControllerStatusUpdater::Instance().NotifyAboutNewSongRecorded(stationName, stored.CoverURL(), stored.Artist(),
                                                                   stored.Title(), stored.FileLengthInSeconds());
}

// Static and fed by value, because it runs on after DoRealignmentAction() has returned and the
// worker may no longer exist. It owns both temporary files: one of them becomes the song and the
// other is deleted. Exceptions are caught here, since there is no caller waiting to receive them.
QCoro::Task<> StreamXmppWorker::TagAndPlaceSong(std::shared_ptr<StoredFile> stored, QString folder, QString cutPath,
                                                QString taggedPath, Common::ShoutCast::ID3Items items,
                                                QString stationName)
{
    try {
        // The tag goes into a copy: a tagging that fails half-way (a full disk) spoils only the copy,
        // and the song is then kept untagged.
        QString source = cutPath;
        // Creates the empty target file, which is closed again at once as the temporary QFile
        // ends. If even this fails, tagging is skipped and the untagged cut is used.
        bool tagged = QFile(taggedPath).open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (tagged) {
            Common::ShoutCast::ID3Helper helper;
            tagged = co_await helper.WriteTags(cutPath, taggedPath, items);
        }
        if (tagged) {
            // The untagged cut is deleted only after the tags are written, so until then the song
            // exists in at least one whole file.
            QFile::remove(cutPath);
            source = taggedPath;
        } else {
            QFile::remove(taggedPath);
        }
        const QString resultPath = PlaceSong(source, folder, stored->ResultFileName());
        if (resultPath.isEmpty()) {
            EngineLog::Add(QStringLiteral("StreamXmppWorker: MakeRealignmentAction() : Error"),
                           QStringLiteral("the song could not get its name: ") + source);
            co_return;
        }
        // The name given may differ from the one wished for when that was already taken, so the
        // record gets the real one before it is marked finished.
        stored->set_ResultFileName(QFileInfo(resultPath).fileName());
        stored->set_IsFinished(true);
        AnnounceSong(*stored, stationName);
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamXmppWorker: WriteTags() : EXCEPTION "));
    }
}

QString StreamXmppWorker::ResultNameOf(const RealignmentEvent &event) const
{
    // Missing tags are treated like empty ones, so the name check below covers both cases.
    const auto tags = event->trackTags();
    const QString artist = Common::NameCleaner::GetNameWithoutWrongSymbols(tags ? tags->artist() : QString(), {});
    const QString title = Common::NameCleaner::GetNameWithoutWrongSymbols(tags ? tags->title() : QString(), {});
    // With neither artist nor title the song takes the station's name, not " - ".
    const QString base = Common::NameCleaner::HasNameLeft(artist + title) ? artist + QStringLiteral(" - ") + title
                                                                          : QString();
    return Common::NameCleaner::GetFileName(base, infoBox.StationName(), infoBox.StreamFileExtensionType());
}

// Keeps isReady false for the length of the cut and logs any failure, in the same way as
// MakeEndBeginAction().
QCoro::Task<> StreamXmppWorker::MakeRealignmentAction(RealignmentEvent event)
{
    isReady = false;
    try {
        co_await DoRealignmentAction(std::move(event));
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamXmppWorker: MakeRealignmentAction() : EXCEPTION "));
    }
    isReady = true;
}

QCoro::Task<> StreamXmppWorker::DoRealignmentAction(RealignmentEvent event)
{
    if (!event) {
        co_return;
    }
    // The search may read the whole ring: on the pool.
    auto find = [this, &event] {
        // The begin comes first because the search for the end needs it. Either search may throw,
        // which ends the action before a file has been created.
        const std::int64_t begin = FindNeededBeginPosition(event);
        return std::pair{begin, FindNeededEndPosition(event, begin)};
    };
    const auto [from, to] = co_await Common::PoolWork::Run(std::move(find));
    const std::int64_t length = to - from;
    std::int64_t ringFileLength = 0;
    {
        std::lock_guard lock(recordLock);
        const StreamRingParameters &ring = infoBox.RingParameters();
        // The search ran without holding recordLock throughout this action, so the range is
        // compared with the ring as it is now. An end at or before the begin is refused too: from
        // 5,000 to 5,000 gives a length of 0.
        if (length <= 0 || !recordHelper.CheckRange(from, to, ring.CurrentMinPosition, ring.CurrentMaxPosition)) {
            EngineLog::Add(QStringLiteral("StreamXmppWorker: MakeRealignmentAction() : Wrong ranges for realignment"));
            co_return;
        }
        ringFileLength = streamObjects.idlingStream ? streamObjects.idlingStream->size() : 0;
    }
    const QString resultName = ResultNameOf(event);
    // The temporary name carries the wished name in base64, so that characters of the song's name
    // cannot upset it.
    const QString tempName = recordHelper.GetTempFileName(QStringLiteral("CUT"), infoBox.RecorderGuid(),
                                                          Common::Helper::ConvertFromTextToBase64(resultName));
    const QString folder = co_await DestinationFolder();
    const QString tempPath = QDir(folder).filePath(tempName);
    QFile song(tempPath);
    if (!song.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        throw std::runtime_error(song.errorString().toStdString());
    }
    EngineLog::Add(QStringLiteral("StreamXmppWorker: MakeRealignmentAction(...) : "),
                   QStringList{LINE, QStringLiteral("StreamXmppWorker: MakeRealignmentAction(...) : "), QString(),
                               QStringLiteral("Cut song: ") + resultName,
                               QStringLiteral("          Cut begin position = ") + QString::number(from),
                               QStringLiteral("          Cut end position = ") + QString::number(to),
                               QStringLiteral("          Total length = ") + QString::number(length),
                               QStringLiteral("          Current total stream length = ")
                                   + QString::number(ringFileLength),
                               LINE}
                       .join(QLatin1Char('\n')));
    auto copy = [&] {
        std::lock_guard lock(recordLock);
        return streamObjects.idlingStream
               && recordHelper.CopyStreams(*streamObjects.idlingStream, song, from, length,
                                           infoBox.RingParameters().RingLengthInByteCount, cutBytes);
    };
    const bool copied = co_await Common::PoolWork::Run(std::move(copy));
    // QFile buffers its writes, so a full disk may show only at the flush; without it a truncated
    // song could pass as written.
    const bool written = copied && song.flush() && song.error() == QFileDevice::NoError;
    // The error text is saved before close(), which can reset the error state of the file.
    const QString songError = song.error() == QFileDevice::NoError ? QString() : song.errorString();
    song.close();
    if (!written) {
        QFile::remove(tempPath);
        // Only a failure of the song's own file counts as a write error. If the ring could not be
        // read, songError is empty and just this song is lost.
        if (!songError.isEmpty()) {
            // The song could not be written (a full disk): the recording ends there.
            std::lock_guard lock(recordLock);
            // The first error is kept; a later one does not replace it.
            if (streamObjects.writeError.isEmpty()) {
                streamObjects.writeError = songError;
            }
        }
        throw std::runtime_error("the song could not be copied out of the ring: " + songError.toStdString());
    }
    // Whole seconds, rounded down: 3,200,000 bytes at 16,000 per second are 200, and 479,999 bytes
    // are 29, too short for a minimum of 30. An unknown byte rate gives 0 rather than a division
    // by zero.
    const std::int64_t seconds = infoBox.ByteRate() > 0 ? length / infoBox.ByteRate() : 0;
    if (seconds < Common::Settings::ApplicationSettings::MinimumLengthOfRecordedSong().toInt()) {
        QFile::remove(tempPath);
        co_return;
    }
    // Empty tags stand in for missing ones, so the fields below can be read without checks.
    const auto tags = event->trackTags() ? event->trackTags() : std::make_shared<Types::Media::MediaTrackTags>();
    auto stored = std::make_shared<StoredFile>();
    stored->set_ResultFileName(resultName);
    stored->set_TempFileName(tempName);
    stored->set_Title(tags->title());
    stored->set_Artist(tags->artist());
    stored->set_Album(tags->album());
    stored->set_FileTakenFromResource(infoBox.StationName());
    stored->set_CoverURL(tags->coverURL());
    stored->set_FileLengthInSeconds(seconds);
    // The record joins the list while the file still has its temporary name. It is shared with the
    // tagging, which completes the same object later.
    streamFiles.StreamCutFiles().AddFile(stored);

    // Only MP3 files are tagged; files of other types skip to the rename below and are announced
    // before this action ends.
    if (infoBox.StreamFileExtensionType() == QLatin1String(".mp3")) {
        Common::ShoutCast::ID3Items items;
        items.Title = stored->Title();
        items.Artist = stored->Artist();
        items.Album = stored->Album();
        items.FileTakenFromResource = stored->FileTakenFromResource();
        items.CoverURL = stored->CoverURL();
        // A temporary name of its own, which a start after a crash clears away like the cut's.
        const QString taggedPath = QDir(folder).filePath(
            recordHelper.GetTempFileName(QStringLiteral("CUT"), infoBox.RecorderGuid() + QStringLiteral("-tagged"),
                                         Common::Helper::ConvertFromTextToBase64(resultName)));
        // Nobody awaits the tagging (it fetches the cover): started on the main loop, where its own
        // awaits finish. The song gets its name only once it is whole.
        Common::ResumeContext::MainLoop().Post([stored, folder, tempPath, taggedPath, items,
                                                station = infoBox.StationName()] {
            // The task is not awaited and runs on by itself. Its arguments are copied into its own
            // frame, so the posted lambda may be destroyed at the first suspension.
            TagAndPlaceSong(stored, folder, tempPath, taggedPath, items, station);
        });
        co_return;
    }
    const QString resultPath = PlaceSong(tempPath, folder, resultName);
    if (resultPath.isEmpty()) {
        throw std::runtime_error("the song could not get its name");
    }
    stored->set_ResultFileName(QFileInfo(resultPath).fileName());
    stored->set_IsFinished(true);
    AnnounceSong(*stored, infoBox.StationName());
}

} // namespace Wavoret::Controller::Stream::Streaming
