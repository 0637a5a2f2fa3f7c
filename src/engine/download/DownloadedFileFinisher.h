#pragma once
// Names the files of episode downloads and turns a completed in-progress file into its final
// file: an audio episode is tagged and ends in ".mp3", any other episode ends in ".mp4".

#include "model/living/DownloadingItem.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace Wavoret::Downloader {

class DownloadedFileFinisher {
public:
    static constexpr auto AUDIO_MARKER = "bXAzZG93bmxvYWRpbmc=";
    static constexpr auto VIDEO_MARKER = "bXA0ZG93bmxvYWRpbmc=";
    static constexpr auto TAGGING_PREFIX = "aWQzdGFnZ2luZw==";

    // "<podcast> - <episode>" with the characters a file name may not hold made "_".
    static QString CoreName(const QString &podcastName, const QString &episodeName);
    // The in-progress name for a new download into folder: the core name, or the core name with
    // "_2", "_3", … when a file of that display name is there already, followed by the marker.
    // The core name is cut so that the whole, also as the downloader's part-file, fits a file name.
    static QString InProgressName(const QString &folder, const QString &coreName, const QString &marker);

    // The final file of a completed transfer; empty when renaming or tagging failed, in which case
    // the in-progress file is gone too. A file with no marker in its name is left as it is.
    static QCoro::Task<QString> Finish(QString resultFile, std::shared_ptr<Types::LivingItems::DownloadingItem> entry);
};

} // namespace Wavoret::Downloader
