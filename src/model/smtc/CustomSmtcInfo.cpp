/*
 * Fills the media-control record from a station, an episode or a local file. Those three fills set
 * the playback type, keep the record passed in and null the other two sources, so no more than one
 * of the three is set afterwards. A fourth fill refreshes only the song texts from a station's
 * list entry.
 */
#include "CustomSmtcInfo.h"

namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC {

namespace {
// The controls show an absent text as an empty one.
QString Shown(const QString &text)
{
    // Qt compares a null string and an empty one as equal, so only isNull() tells them apart.
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

void CustomSmtcInfo::FillCustomRadioSMTC(const StationView &singleStationEntity)
{
    if (!singleStationEntity) {
        return;
    }
    // Each getter locks just for its own read, so a reader that needs several matching fields has
    // to hold lockObject() across them.
    QMutexLocker locker(&m_lockObject);
    set_PlaybackType(Common::PlaybackType::RADIO);
    set_LatestRadioSingleView(singleStationEntity);
    set_LatestEpisodeDownloadData(nullptr);
    set_LatestLocalSingleView(nullptr);
    const auto data = singleStationEntity->data();
    if (data && data->stream()) {
        set_ItemUid(Shown(data->stream()->streamUID()));
        // A stream without song data gets three empty texts, so the former song does not stay on
        // show.
        const auto playing = data->currentlyPlaying();
        set_Title(playing ? Shown(playing->title()) : QStringLiteral(""));
        set_Artist(playing ? Shown(playing->artist()) : QStringLiteral(""));
        set_CoverUrl(playing ? Shown(playing->coverURL()) : QStringLiteral(""));
    }
    set_IsPreviousEnabled(singleStationEntity->isPreviousEnabled());
    set_IsNextEnabled(singleStationEntity->isNextEnabled());
}

void CustomSmtcInfo::FillCustomRadioSMTC(const StationItem &radioListItem)
{
    if (!radioListItem) {
        return;
    }
    QMutexLocker locker(&m_lockObject);
    // The entry is not compared with ItemUid, so the caller must pass that of the playing station.
    const auto playing = radioListItem->currentlyPlaying();
    set_Title(playing ? Shown(playing->title()) : QStringLiteral(""));
    set_Artist(playing ? Shown(playing->artist()) : QStringLiteral(""));
    set_CoverUrl(playing ? Shown(playing->coverURL()) : QStringLiteral(""));
}

void CustomSmtcInfo::FillCustomEpisodeSMTC(const EpisodeDownload &episodeDownloadData)
{
    if (!episodeDownloadData) {
        return;
    }
    QMutexLocker locker(&m_lockObject);
    set_PlaybackType(Common::PlaybackType::EPISODE);
    set_LatestEpisodeDownloadData(episodeDownloadData);
    set_LatestRadioSingleView(nullptr);
    set_LatestLocalSingleView(nullptr);
    set_ItemUid(Shown(episodeDownloadData->episodeUID()));
    set_Title(Shown(episodeDownloadData->displayPubDate()));
    set_Artist(Shown(episodeDownloadData->episodeName()));
    set_CoverUrl(Shown(episodeDownloadData->logo()));
    // Written as false rather than skipped, because an earlier station or file may have left them
    // true.
    set_IsPreviousEnabled(false);
    set_IsNextEnabled(false);
}

void CustomSmtcInfo::FillCustomLocalSMTC(const LocalView &singleLocalView)
{
    if (!singleLocalView) {
        return;
    }
    QMutexLocker locker(&m_lockObject);
    set_PlaybackType(Common::PlaybackType::LOCAL);
    set_LatestLocalSingleView(singleLocalView);
    set_LatestRadioSingleView(nullptr);
    set_LatestEpisodeDownloadData(nullptr);
    const auto file = singleLocalView->file();
    set_ItemUid(file ? Shown(file->fileUID()) : QStringLiteral(""));
    set_Title(file ? Shown(file->displayName()) : QStringLiteral(""));
    // Cleared so that an earlier item's artist does not remain.
    set_Artist(QStringLiteral(""));
    set_CoverUrl(file ? Shown(file->cover()) : QStringLiteral(""));
    set_IsPreviousEnabled(singleLocalView->isPreviousEnabled());
    set_IsNextEnabled(singleLocalView->isNextEnabled());
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC
