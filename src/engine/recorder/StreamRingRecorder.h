#pragma once
// Writes every pack of a station into the ring file (the last 30 minutes, which songs are cut
// from) and, while the user records, into the continuous file, which is split every hour. Opens
// and closes those files when the recording type changes and finishes the continuous files when
// the recording ends.
//
// Packs arrive on pool threads, type switches and the finishing on the user-interface thread: the
// open files and the ring positions change only under the record lock, which is never held across
// an await.

#include "engine/box/StoredFile.h"
#include "engine/box/StreamFilesHolder.h"
#include "engine/box/StreamInfoBox.h"
#include "engine/box/StreamObjects.h"
#include "engine/connection/IcyAnalyzer.h"
#include "engine/recording/RecordHelper.h"
#include "engine/tags/ID3Helper.h"

#include "common/FolderWorker.h"
#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace Wavoret::Controller::Stream::Streaming {

class StreamRingRecorder : public QObject {
    Q_OBJECT

public:
    StreamRingRecorder(StreamInfoBox &infoBox, StreamObjects &streamObjects, StreamFilesHolder &streamFiles,
                       std::mutex &recordLock);

    QCoro::Task<> SwitchRecordingType(Common::ShadowRecorderState newState);
    // A fresh, empty ring file; no ring when it cannot be made.
    QCoro::Task<> OpenStreamForRingRecording();
    // A new continuous file under its temporary name (tagged first for MP3) and its stored file.
    QCoro::Task<> OpenStreamForContinueRecording();
    // Closes both files and deletes the ring file.
    QCoro::Task<> DestroyRecordingStreams();
    // One pack into the ring and, while recording, into the continuous file. After a failed write
    // nothing more is written: WriteError() tells why.
    void RecordBytes(const QByteArray &pack);
    // Ends the recording where it stands: the continuous file is closed and kept, the ring is kept
    // until the recorder stops, and nothing more is written.
    void EndRecording();
    // The first write into the recording's files that failed; empty while all went well.
    QString WriteError() const;
    // Positions count from 0 again; the ring file is written over from its start.
    void SetIdlingStreamToZeroState();
    // The stream position of the first pack the ring is to get (a whole number of packs), for a
    // stream of which packs were read before the recording began.
    void SetStreamStartPosition(std::int64_t position);
    // SAVE_CONTINUE gives every continuous file that is to be kept its result name.
    QCoro::Task<> ProcessStoredFiles(Common::FinishRecordType finishRecordType);
    QCoro::Task<> StopRingRecorder();

    Common::RingRecorderState Status() const { return status; }
    bool IsReady() const { return isReady; }
    Common::ShadowRecorderState RecordType() const { return recordType; }
    // Where the ring file is; empty before it is opened.
    QString RingFilePath() const;

Q_SIGNALS:
    // The next hourly file has opened (or failed to), on the main loop.
    void ContinueFileOpeningEnded();

private:
    QCoro::Task<> FinishContinueFiles(Common::FinishRecordType finishRecordType);
    // The next hourly file may still be opening on the main loop: it works on this recorder and holds
    // packs of the recording.
    QCoro::Task<> ContinueFileOpened();
    void StoreTheProgress();
    bool IsRecordingContinuously() const;
    void WriteToContinueStream(const QByteArray &pack);
    void StartNextContinueFile();
    QCoro::Task<> OpenNextContinueFile();
    // Notes the first failure as the recording's write error.
    void Write(QFile &file, const QByteArray &pack);
    void CloseContinueStream();

    std::mutex &recordLock;
    Common::IcyAnalyzer::IcyAnalyzer icyAnalyzer;
    Common::ShoutCast::RecordHelper recordHelper;
    Common::FolderWorker folderWorker;
    QString destinationIdlingFolder;
    QString destinationIdlingFile;
    QString destinationContinueFolder;
    StreamObjects &streamObjects;
    StreamFilesHolder &streamFiles;
    StreamInfoBox &infoBox;
    std::atomic<Common::ShadowRecorderState> recordType = Common::ShadowRecorderState::STOPPED;
    std::atomic<bool> isReady = true;
    Common::ShoutCast::ID3Helper id3Helper;
    std::shared_ptr<StoredFile> file;
    std::atomic<Common::RingRecorderState> status = Common::RingRecorderState::NONE;

    // While the next hourly file opens, its packs wait here instead of being lost.
    bool continueFileOpening = false;
    QList<QByteArray> packsForNextContinueFile;

};

} // namespace Wavoret::Controller::Stream::Streaming
