#pragma once
// What the system media controls show about the playing item. The fill operations hold lockObject()
// across a whole fill; every accessor takes it too, so a reader on another thread never meets a value
// that is being replaced. A fill with a null record changes nothing.

#include "model/ForQml.h"
#include "model/Record.h"
#include "model/base/BroadcastBaseItem.h"
#include "model/enums/DirectoryEnums.h"
#include "model/episode/BroadcastPodcastEpisodeDownload.h"
#include "model/local/BroadcastLocalSingleFileEntity.h"
#include "model/radio/BroadcastRadioListItem.h"
#include "model/radio/BroadcastRadioSingleStationEntity.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC {

class CustomSmtcInfo : public Wavoret::Model::Record {
    Q_OBJECT
    Q_PROPERTY(Wavoret::Common::PlaybackType PlaybackType READ PlaybackType WRITE set_PlaybackType)
    Q_PROPERTY(Wavoret::Types::Base::BroadcastBaseItem *LatestBaseItem READ qml_LatestBaseItem)
    Q_PROPERTY(Wavoret::Types::Radio::BroadcastRadioSingleStationEntity *LatestRadioSingleView
                   READ qml_LatestRadioSingleView)
    Q_PROPERTY(Wavoret::Types::Podcast::Episode::BroadcastPodcastEpisodeDownload *LatestEpisodeDownloadData
                   READ qml_LatestEpisodeDownloadData)
    Q_PROPERTY(Wavoret::Types::Local::BroadcastLocalSingleFileEntity *LatestLocalSingleView
                   READ qml_LatestLocalSingleView)
    Q_PROPERTY(QString ItemUid READ ItemUid WRITE set_ItemUid)
    Q_PROPERTY(QString Artist READ Artist WRITE set_Artist)
    Q_PROPERTY(QString Title READ Title WRITE set_Title)
    Q_PROPERTY(QString CoverUrl READ CoverUrl WRITE set_CoverUrl)
    Q_PROPERTY(bool IsPreviousEnabled READ IsPreviousEnabled WRITE set_IsPreviousEnabled)
    Q_PROPERTY(bool IsNextEnabled READ IsNextEnabled WRITE set_IsNextEnabled)

public:
    using BaseItem = std::shared_ptr<Types::Base::BroadcastBaseItem>;
    using StationView = std::shared_ptr<Types::Radio::BroadcastRadioSingleStationEntity>;
    using EpisodeDownload = std::shared_ptr<Types::Podcast::Episode::BroadcastPodcastEpisodeDownload>;
    using LocalView = std::shared_ptr<Types::Local::BroadcastLocalSingleFileEntity>;

    using StationItem = std::shared_ptr<Types::Radio::BroadcastRadioListItem>;

    // The station that starts to play: what it plays now, its id and its previous and next.
    void FillCustomRadioSMTC(const StationView &singleStationEntity);
    // New current-song data of the station: only the title, artist and cover change.
    void FillCustomRadioSMTC(const StationItem &radioListItem);
    // An episode: its date on the title line, its name on the artist line, no previous or next.
    void FillCustomEpisodeSMTC(const EpisodeDownload &episodeDownloadData);
    // A local file: its display name on the title line and no artist.
    void FillCustomLocalSMTC(const LocalView &singleLocalView);

    // Recursive, so that a fill holding it can go through the setters.
    QRecursiveMutex &lockObject() const { return m_lockObject; }

    Common::PlaybackType PlaybackType() const { return Get(m_PlaybackType); }
    void set_PlaybackType(Common::PlaybackType value) { Put(m_PlaybackType, value); }
    BaseItem LatestBaseItem() const { return Get(m_LatestBaseItem); }
    void set_LatestBaseItem(BaseItem value) { Put(m_LatestBaseItem, std::move(value)); }
    StationView LatestRadioSingleView() const { return Get(m_LatestRadioSingleView); }
    void set_LatestRadioSingleView(StationView value) { Put(m_LatestRadioSingleView, std::move(value)); }
    EpisodeDownload LatestEpisodeDownloadData() const { return Get(m_LatestEpisodeDownloadData); }
    void set_LatestEpisodeDownloadData(EpisodeDownload value) { Put(m_LatestEpisodeDownloadData, std::move(value)); }
    LocalView LatestLocalSingleView() const { return Get(m_LatestLocalSingleView); }
    void set_LatestLocalSingleView(LocalView value) { Put(m_LatestLocalSingleView, std::move(value)); }
    QString ItemUid() const { return Get(m_ItemUid); }
    void set_ItemUid(QString value) { Put(m_ItemUid, std::move(value)); }
    QString Artist() const { return Get(m_Artist); }
    void set_Artist(QString value) { Put(m_Artist, std::move(value)); }
    QString Title() const { return Get(m_Title); }
    void set_Title(QString value) { Put(m_Title, std::move(value)); }
    QString CoverUrl() const { return Get(m_CoverUrl); }
    void set_CoverUrl(QString value) { Put(m_CoverUrl, std::move(value)); }
    bool IsPreviousEnabled() const { return Get(m_IsPreviousEnabled); }
    void set_IsPreviousEnabled(bool value) { Put(m_IsPreviousEnabled, value); }
    bool IsNextEnabled() const { return Get(m_IsNextEnabled); }
    void set_IsNextEnabled(bool value) { Put(m_IsNextEnabled, value); }

private:
    template <class T>
    T Get(const T &field) const
    {
        QMutexLocker locker(&m_lockObject);
        return field;
    }
    template <class T>
    void Put(T &field, T value)
    {
        QMutexLocker locker(&m_lockObject);
        std::swap(field, value); // the old value dies outside the lock
    }

    Types::Base::BroadcastBaseItem *qml_LatestBaseItem() const { return Wavoret::Model::ForQml(LatestBaseItem()); }
    Types::Radio::BroadcastRadioSingleStationEntity *qml_LatestRadioSingleView() const
    {
        return Wavoret::Model::ForQml(LatestRadioSingleView());
    }
    Types::Podcast::Episode::BroadcastPodcastEpisodeDownload *qml_LatestEpisodeDownloadData() const
    {
        return Wavoret::Model::ForQml(LatestEpisodeDownloadData());
    }
    Types::Local::BroadcastLocalSingleFileEntity *qml_LatestLocalSingleView() const
    {
        return Wavoret::Model::ForQml(LatestLocalSingleView());
    }

    mutable QRecursiveMutex m_lockObject;
    Common::PlaybackType m_PlaybackType = Common::PlaybackType::UNKNOWN;
    BaseItem m_LatestBaseItem;
    StationView m_LatestRadioSingleView;
    EpisodeDownload m_LatestEpisodeDownloadData;
    LocalView m_LatestLocalSingleView;
    QString m_ItemUid = QStringLiteral("");
    QString m_Artist = QStringLiteral("");
    QString m_Title = QStringLiteral("");
    QString m_CoverUrl = QStringLiteral("");
    bool m_IsPreviousEnabled = false;
    bool m_IsNextEnabled = false;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback::SMTC
