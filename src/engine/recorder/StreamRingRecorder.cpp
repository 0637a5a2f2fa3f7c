/*
 * Writes each pack into a ring file of fixed length and, in the two recording types, into a
 * continuous file as well. SwitchRecordingType opens and closes these files; RecordBytes advances
 * the counters through StoreTheProgress and then writes. When a continuous file reaches its
 * maximum length, packs are kept in memory while the next one opens on this object's thread, and
 * ContinueFileOpeningEnded wakes whoever waits for that. The file objects and ring counters are
 * changed under recordLock, which is released before each await. ProcessStoredFiles finally gives
 * the temporary files their result names.
 */
#include "StreamRingRecorder.h"

#include "engine/EngineLog.h"
#include "engine/state/ControllerStatusUpdater.h"

#include "common/Helper.h"
#include "common/NameCleaner.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace Wavoret::Controller::Stream::Streaming {

using Common::ShadowRecorderState;
using Engine::EngineLog;

namespace {

const QString RADIO = QStringLiteral("radio");

} // namespace

StreamRingRecorder::StreamRingRecorder(StreamInfoBox &infoBox, StreamObjects &streamObjects,
                                       StreamFilesHolder &streamFiles, std::mutex &recordLock)
    : recordLock(recordLock), streamObjects(streamObjects), streamFiles(streamFiles), infoBox(infoBox)
{
}

// Files are opened before the type changes and outside the lock, because opening awaits. Packs
// recorded meanwhile still follow the old type.
QCoro::Task<> StreamRingRecorder::SwitchRecordingType(Common::ShadowRecorderState newState)
{
    try {
        switch (newState) {
        case ShadowRecorderState::STOPPED:
            co_await DestroyRecordingStreams();
            break;
        case ShadowRecorderState::IDLINGRECORDING:
            // The ring is opened only when coming from STOPPED. Going from recording back to
            // idling keeps the open ring, whose content a new opening would truncate.
            if (recordType == ShadowRecorderState::STOPPED) {
                co_await OpenStreamForRingRecording();
            }
            break;
        case ShadowRecorderState::RECORD_WAIT:
        case ShadowRecorderState::RECORDING:
            co_await OpenStreamForContinueRecording();
            break;
        default:
            break;
        }
        std::lock_guard lock(recordLock);
        // This tests the old type, so it must stand before the assignment below, after which it
        // could never be true.
        if (newState == ShadowRecorderState::IDLINGRECORDING && IsRecordingContinuously()) {
            CloseContinueStream();
        }
        recordType = newState;
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamRingRecorder: SwitchRecordingType() : EXCEPTION "));
    }
}

QCoro::Task<> StreamRingRecorder::OpenStreamForRingRecording()
{
    try {
        const QString format = QStringLiteral("individual");
        const QString folder = co_await folderWorker.GetFolderForRecording(RADIO, format);
        if (folder.isEmpty()) {
            EngineLog::Add(QStringLiteral("StreamRingRecorder: OpenStreamForRingRecording() : Error"),
                           QStringLiteral("no folder for recorded songs"));
            co_return;
        }
        const QString path =
            QDir(folder).filePath(recordHelper.GetTempFileName(QStringLiteral("IDLING"), infoBox.RecorderGuid(), {}));
        auto ring = std::make_unique<QFile>(path);
        // Unbuffered: the worker reads the ring through this same file between our writes.
        if (!ring->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
            EngineLog::Add(QStringLiteral("StreamRingRecorder: OpenStreamForRingRecording() : Error"),
                           ring->errorString());
            co_return;
        }
        // The members change only once the file is open, so a failed opening leaves them as they
        // were. The path is kept because DestroyRecordingStreams needs it to delete the file.
        std::lock_guard lock(recordLock);
        destinationIdlingFolder = folder;
        destinationIdlingFile = path;
        streamObjects.idlingStream = std::move(ring);
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamRingRecorder: OpenStreamForRingRecording() : EXCEPTION "));
    }
}

QCoro::Task<> StreamRingRecorder::OpenStreamForContinueRecording()
{
    try {
        const QString format = QStringLiteral("continual");
        const QString folder = co_await folderWorker.GetFolderForRecording(RADIO, format);
        if (folder.isEmpty()) {
            // Thrown rather than returned, so that the handler at the end clears
            // continueFileOpening. Otherwise packs would go on collecting in memory for a file
            // that never opens.
            throw std::runtime_error("no folder for continuous recordings");
        }
        QString baseName = icyAnalyzer.GetIcyNameForContinueSaving(infoBox.StationName());
        // One character replaces one character, so the length stays the same and the split by the
        // station name's size below still falls in the right place: "Radio.One" and "Radio_One"
        // both have 9.
        baseName.replace(QLatin1Char('.'), QLatin1Char('_'));
        // The name begins with the station's (already clean) name; when the whole is too long for a
        // file, that part is cut, never the time behind it.
        const QString station = baseName.left(infoBox.StationName().size());
        const QString time = baseName.mid(station.size());
        // Two files of one station and second would share their temporary name: the second takes
        // the name its result would get anyway, so that neither replaces the other.
        QString resultName;
        QString tempPath;
        // The empty path forces a first pass, which adds no number. If that file exists, copy
        // becomes 2 and " (2)" is put between the time and the extension, and so on until a path
        // is free.
        for (int copy = 1; tempPath.isEmpty() || QFileInfo::exists(tempPath); ++copy) {
            const QString ending = (copy == 1 ? time : time + QStringLiteral(" (%1)").arg(copy))
                                   + infoBox.StreamFileExtensionType();
            resultName = Common::NameCleaner::GetFileName(station, QString(), ending);
            tempPath = QDir(folder).filePath(recordHelper.GetTempFileName(
                QStringLiteral("CONTINUE"), infoBox.RecorderGuid(), Common::Helper::ConvertFromTextToBase64(resultName)));
        }
        const QString tempName = QFileInfo(tempPath).fileName();
        {
            // Created empty and closed again at the end of this block, so that the tag writer can
            // work on the file by its path.
            QFile created(tempPath);
            if (!created.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                throw std::runtime_error(created.errorString().toStdString());
            }
        }
        if (infoBox.StreamFileExtensionType() == QLatin1String(".mp3")) {
            Common::ShoutCast::ID3Items items;
            items.Title = QFileInfo(resultName).completeBaseName();
            items.Artist = QLatin1String("");
            items.Album = QLatin1String("");
            items.FileTakenFromResource = infoBox.StationName();
            items.CoverURL = infoBox.StationCover();
            co_await id3Helper.WriteTags(tempPath, items);
        }
        // Append: audio goes behind the whole tag, never over its last byte. Unbuffered: a write that
        // fails (a full disk) must fail at its own pack, not later at a flush.
        auto stream = std::make_unique<QFile>(tempPath);
        if (!stream->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            throw std::runtime_error(stream->errorString().toStdString());
        }
        auto stored = std::make_shared<StoredFile>();
        stored->set_ResultFileName(resultName);
        stored->set_TempFileName(tempName);
        stored->set_Title(baseName);
        stored->set_Artist(QLatin1String(""));
        stored->set_Album(QLatin1String(""));
        stored->set_FileTakenFromResource(infoBox.StationName());
        stored->set_CoverURL(infoBox.StationCover());
        {
            std::lock_guard lock(recordLock);
            // The old file is closed and the new one installed under one lock, so no pack falls
            // between them. Closing must come first: it computes the old file's length from the
            // counter and from the record in file, and both are replaced just below.
            CloseContinueStream();
            destinationContinueFolder = folder;
            streamObjects.continueStream = std::move(stream);
            file = stored;
            StreamRingParameters &ring = infoBox.RingParameters();
            ring.ContinueStreamLengthInBytes = 0;
            // Cleared before the loop, because WriteToContinueStream would otherwise append each
            // pack to the very list being walked.
            continueFileOpening = false;
            for (const QByteArray &pack : std::as_const(packsForNextContinueFile)) {
                WriteToContinueStream(pack);
                // StoreTheProgress has already counted these packs while the file was opening, but
                // the counter was set to 0 above, so they are counted again here: three held packs
                // of 16000 bytes give 48000.
                ring.ContinueStreamLengthInBytes += pack.size();
            }
            packsForNextContinueFile.clear();
            if (infoBox.ByteRate() > 0) {
                stored->set_FileLengthInSeconds(ring.ContinueStreamLengthInBytes / infoBox.ByteRate());
            }
        }
        // Added only after everything succeeded, so a failed opening leaves no entry for
        // ProcessStoredFiles to rename.
        streamFiles.StreamContinueFiles().AddFile(stored);
    } catch (...) {
        EngineLog::AddCurrentException(
            QStringLiteral("StreamRingRecorder: OpenStreamForContinueRecording() : EXCEPTION "));
        std::lock_guard lock(recordLock);
        // The held packs are given up, and later ones are no longer collected. They still reach
        // the ring.
        continueFileOpening = false;
        packsForNextContinueFile.clear();
    }
}

QCoro::Task<> StreamRingRecorder::DestroyRecordingStreams()
{
    try {
        QString ringFile;
        {
            std::lock_guard lock(recordLock);
            if (streamObjects.idlingStream) {
                streamObjects.idlingStream->close();
                streamObjects.idlingStream.reset();
            }
            CloseContinueStream();
            ringFile = destinationIdlingFile;
        }
        // Deleted after its stream is closed, since Windows does not remove a file that is still
        // open, and outside the lock, so that nobody waits for the disk.
        if (!ringFile.isEmpty()) {
            QFile::remove(ringFile);
        }
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamRingRecorder: DestroyRecordingStreams() : EXCEPTION "));
    }
    // Nothing is awaited in this method; this statement is what makes it a coroutine that can
    // return a Task.
    co_return;
}

void StreamRingRecorder::RecordBytes(const QByteArray &pack)
{
    isReady = false;
    {
        std::lock_guard lock(recordLock);
        try {
            // After the first write error neither the counters nor the files move any more, so the
            // positions do not run ahead of what the ring holds.
            if (streamObjects.idlingStream && streamObjects.writeError.isEmpty()) {
                // Must run before the write: it seeks back to the start when the ring is full, and
                // it may close the continuous file that this pack no longer belongs to.
                StoreTheProgress();
                Write(*streamObjects.idlingStream, pack);
                if (IsRecordingContinuously()) {
                    WriteToContinueStream(pack);
                }
            }
        } catch (...) {
            EngineLog::AddCurrentException(QStringLiteral("StreamRingRecorder: RecordBytes() : EXCEPTION "));
        }
    }
    isReady = true;
}

void StreamRingRecorder::StoreTheProgress()
{
    StreamRingParameters &ring = infoBox.RingParameters();
    const std::int64_t metaInt = infoBox.MetaInt();
    // The wrap happens on the pack after the last slot. In a ring of 3 packs the fourth one raises
    // RingCounter to 1, seeks to 0, overwrites the oldest pack and leaves the step at 1.
    if (ring.RingMetaintStep == ring.RingLengthInMetaintCount) {
        ++ring.RingCounter;
        ring.RingMetaintStep = 0;
        streamObjects.idlingStream->seek(0);
    }
    ++ring.RingMetaintStep;
    ring.CurrentMaxPosition += metaInt;
    // Both positions count bytes of the whole stream, not of the file, and the minimum follows
    // once the ring is full. With packs of 16000 and a ring of 48000, the fourth pack moves the
    // maximum to 64000 and the minimum to 16000.
    if (ring.CurrentMaxPosition - ring.CurrentMinPosition > ring.RingLengthInByteCount) {
        ring.CurrentMinPosition = ring.CurrentMaxPosition - ring.RingLengthInByteCount;
    }
    // A maximum of 0 means no limit. The test comes before this pack is counted, so a file may
    // pass its limit by part of a pack: with a limit of 40000 and packs of 16000, the third pack
    // brings it to 48000 and the fourth goes to the next file.
    if (ring.MaxLengthForContinueRecordingInBytes > 0
        && ring.ContinueStreamLengthInBytes >= ring.MaxLengthForContinueRecordingInBytes) {
        // Closed before the counter is reset, because closing takes the file's final length from
        // it.
        CloseContinueStream();
        ring.ContinueStreamLengthInBytes = 0;
        StartNextContinueFile();
    }
    if (IsRecordingContinuously()) {
        ring.ContinueStreamLengthInBytes += metaInt;
        // While the next file opens, the record in file still belongs to the finished one, whose
        // length must not be overwritten with the new file's count.
        if (file && !continueFileOpening && infoBox.ByteRate() > 0) {
            file->set_FileLengthInSeconds(ring.ContinueStreamLengthInBytes / infoBox.ByteRate());
        }
    }
}

bool StreamRingRecorder::IsRecordingContinuously() const
{
    const ShadowRecorderState type = recordType;
    return type == ShadowRecorderState::RECORD_WAIT || type == ShadowRecorderState::RECORDING;
}

void StreamRingRecorder::WriteToContinueStream(const QByteArray &pack)
{
    // The held packs keep their order and are written to the new file as soon as it is installed.
    if (continueFileOpening) {
        packsForNextContinueFile.append(pack);
        return;
    }
    // There is no stream after a failed opening; the pack then stays in the ring only.
    if (streamObjects.continueStream) {
        Write(*streamObjects.continueStream, pack);
    }
}

void StreamRingRecorder::Write(QFile &file, const QByteArray &pack)
{
    // Fewer bytes than asked for, or -1, counts as a failure. Only the first error is kept and
    // logged; it stops RecordBytes and is what WriteError hands to the module.
    if (file.write(pack) != pack.size() && streamObjects.writeError.isEmpty()) {
        EngineLog::Add(QStringLiteral("StreamRingRecorder: RecordBytes() : Error"),
                       file.fileName() + QStringLiteral(": ") + file.errorString());
        streamObjects.writeError = file.errorString();
    }
}

void StreamRingRecorder::StartNextContinueFile()
{
    // Set while the caller holds recordLock, so that the pack being recorded right now is already
    // held for the next file. The opening is queued rather than called because it takes the same
    // lock, which cannot be locked twice by one thread.
    continueFileOpening = true;
    // Started on the main loop, nobody awaits it: its own awaits must finish where it runs.
    QMetaObject::invokeMethod(this, [this] { OpenNextContinueFile(); }, Qt::QueuedConnection);
}

QCoro::Task<> StreamRingRecorder::OpenNextContinueFile()
{
    co_await OpenStreamForContinueRecording();
    // OpenStreamForContinueRecording catches its own exceptions, so the signal also comes after a
    // failed opening and no waiter is left hanging.
    emit ContinueFileOpeningEnded();
}

// Closes both files without an await and without deleting the ring, unlike
// DestroyRecordingStreams.
void StreamRingRecorder::EndRecording()
{
    std::lock_guard lock(recordLock);
    CloseContinueStream();
    if (streamObjects.idlingStream) {
        streamObjects.idlingStream->close();
        streamObjects.idlingStream.reset();
    }
    // An hourly file still opening goes on: it holds packs of this recording, and the stop waits for it.
    recordType = ShadowRecorderState::STOPPED;
}

QString StreamRingRecorder::WriteError() const
{
    std::lock_guard lock(recordLock);
    return streamObjects.writeError;
}

void StreamRingRecorder::CloseContinueStream()
{
    // Makes repeated calls harmless. It also protects a file closed at its limit: when the next
    // one is installed, this method runs again, and the counter by then no longer describes the
    // old file.
    if (!streamObjects.continueStream) {
        return;
    }
    streamObjects.continueStream->flush();
    streamObjects.continueStream->close();
    streamObjects.continueStream.reset();
    if (file && infoBox.ByteRate() > 0) {
        file->set_FileLengthInSeconds(infoBox.RingParameters().ContinueStreamLengthInBytes / infoBox.ByteRate());
    }
}

void StreamRingRecorder::SetIdlingStreamToZeroState()
{
    std::lock_guard lock(recordLock);
    if (!streamObjects.idlingStream) {
        return;
    }
    streamObjects.idlingStream->seek(0);
    // The file is not truncated. Equal minimum and maximum positions mark the ring as empty, and
    // new packs overwrite the old bytes from the start.
    StreamRingParameters &ring = infoBox.RingParameters();
    ring.RingCounter = 0;
    ring.RingMetaintStep = 0;
    ring.CurrentMinPosition = 0;
    ring.CurrentMaxPosition = 0;
}

void StreamRingRecorder::SetStreamStartPosition(std::int64_t position)
{
    std::lock_guard lock(recordLock);
    StreamRingParameters &ring = infoBox.RingParameters();
    const std::int64_t metaInt = infoBox.MetaInt();
    // Both lengths are divisors below, so neither may be zero.
    if (!streamObjects.idlingStream || metaInt <= 0 || ring.RingLengthInMetaintCount <= 0 || position < 0) {
        return;
    }
    // Rounded down to whole packs. With packs of 16000 and a ring of 3, position 80000 gives 5
    // packs: counter 1, step 2, both positions 80000 and a seek to byte 32000, the slot where the
    // sixth pack of the stream belongs.
    const std::int64_t packs = position / metaInt;
    ring.RingCounter = static_cast<std::int32_t>(packs / ring.RingLengthInMetaintCount);
    ring.RingMetaintStep = packs % ring.RingLengthInMetaintCount;
    ring.CurrentMinPosition = packs * metaInt;
    ring.CurrentMaxPosition = packs * metaInt;
    streamObjects.idlingStream->seek(ring.RingMetaintStep * metaInt);
}

QCoro::Task<> StreamRingRecorder::ProcessStoredFiles(Common::FinishRecordType finishRecordType)
{
    // While this is false, DistributorActions drops arriving packs instead of queueing them. It is
    // set back after an exception too, or recording would never resume.
    isReady = false;
    try {
        co_await FinishContinueFiles(finishRecordType);
    } catch (...) {
        EngineLog::AddCurrentException(QStringLiteral("StreamRingRecorder: ProcessStoredFiles() : EXCEPTION "));
    }
    isReady = true;
}

QCoro::Task<> StreamRingRecorder::FinishContinueFiles(Common::FinishRecordType finishRecordType)
{
    if (finishRecordType == Common::FinishRecordType::SAVE_CONTINUE) {
        // A file still opening joins the holder only at the end of its opening. Waiting here lets
        // it be renamed with the others and keeps the list from growing during the loop.
        co_await ContinueFileOpened();
        FilesHolder &holder = streamFiles.StreamContinueFiles();
        if (holder.TotalStoredFilesCount() > 0) {
            QString folder;
            {
                std::lock_guard lock(recordLock);
                folder = destinationContinueFolder;
            }
            // No continuous file has been opened by this recorder yet, so the folder is asked for
            // again.
            if (folder.isEmpty()) {
                const QString format = QStringLiteral("continual");
                folder = co_await folderWorker.GetFolderForRecording(RADIO, format);
            }
            bool renamed = false;
            for (const auto &stored : holder.StoredFiles()) {
                // Skipping finished entries lets this run more than once: their temporary names no
                // longer exist.
                if (!stored || !stored->ShouldBeSaved() || stored->IsFinished()) {
                    continue;
                }
                const QString tempPath = QDir(folder).filePath(stored->TempFileName());
                const QString resultPath =
                    Common::NameCleaner::FreePath(QDir(folder).filePath(stored->ResultFileName()));
                // One failure does not end the loop. The entry stays unfinished, so a later call
                // tries it again.
                if (!QFileInfo(tempPath).isFile() || !QFile::rename(tempPath, resultPath)) {
                    EngineLog::Add(QStringLiteral("StreamRingRecorder: ProcessStoredFiles() : Error"), tempPath);
                    continue;
                }
                // FreePath may have chosen another name to avoid an existing file, so the record
                // takes the name really used.
                stored->set_ResultFileName(QFileInfo(resultPath).fileName());
                stored->set_IsFinished(true);
                renamed = true;
            }
            // One notice covers the whole batch, and none is sent when nothing was renamed.
            if (renamed) {
                ControllerStatusUpdater::Instance().NotifyAboutNewFileCreated(Common::ControllerType::RADIO, false);
            }
        } else {
            EngineLog::Add(QStringLiteral("StreamRingRecorder: ProcessStoredFiles() : Some objects are not exists"));
        }
    }
}

QCoro::Task<> StreamRingRecorder::StopRingRecorder()
{
    status = Common::RingRecorderState::STOPPING;
    // Without this wait, a late opening could install a new stream after the switch to STOPPED had
    // closed everything.
    co_await ContinueFileOpened();
    co_await SwitchRecordingType(ShadowRecorderState::STOPPED);
    status = Common::RingRecorderState::STOPPED;
}

QCoro::Task<> StreamRingRecorder::ContinueFileOpened()
{
    const auto opening = [this] {
        std::lock_guard lock(recordLock);
        return continueFileOpening;
    };
    // With no opening under way there would be no signal to wait for, so the method returns at
    // once. The lambda releases recordLock before the await; the opening needs that lock to
    // finish.
    if (opening()) {
        co_await qCoro(this, &StreamRingRecorder::ContinueFileOpeningEnded);
    }
}

QString StreamRingRecorder::RingFilePath() const
{
    std::lock_guard lock(recordLock);
    return destinationIdlingFile;
}

} // namespace Wavoret::Controller::Stream::Streaming
