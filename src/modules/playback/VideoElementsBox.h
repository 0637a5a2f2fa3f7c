#pragma once
// Where a video element exists: in the footer, on the episode page or on the local file page, each of
// which hands in an item (its grid) to host one. An element is made in a grid while a video plays there
// and taken out when it does not; the last place that got one is remembered, which blocks a second add
// there until a removal. Full window turns the element's transport controls on (without stop, fast
// forward, rewind, rate and volume); a change of the window's size leaves full window.
//
// Used on the user interface thread.

#include "model/enums/ApplicationEnums.h"
#include "model/enums/DirectoryEnums.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;

namespace Wavoret::Shared::ViewModel::Modules::Playback {

class VideoElementsBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    enum class MediaPlayerLocation : qint32 { UNLOCATED = 0, FOOTER = 1, EPISODE = 2, SINGLE_LOCAL = 3 };

    // Makes an element (a QQuickItem) in the grid, with the media player's video attached; null on failure.
    using ElementFactory = std::function<QQuickItem *(QQuickItem *grid)>;

    explicit VideoElementsBox(ElementFactory createElement = {});

    // Each forgets that place's element; its exists flag stays as it is.
    void SetEpisoderVideoGridContainer(QQuickItem *videoGridContainer);
    void SetLocalVideoGridContainer(QQuickItem *videoGridContainer);
    void SetFooterVideoGridContainer(QQuickItem *videoGridContainer);

    void ManageMediaPlayerElements(bool isSomethingPlaying, Common::MediaType mediaType, bool isFooterVisible,
                                   Common::FrameName activePageName);

    // The new exists flag.
    bool AddMediaPlayerElement(QQuickItem *grid, MediaPlayerLocation mediaPlayerLocation, bool isMediaPlayerElementExist);
    // Always false; the element stays referenced.
    bool RemoveMediaPlayerElement(QQuickItem *grid, MediaPlayerLocation mediaPlayerLocation,
                                  bool isMediaPlayerElementExist);
    void SetMediaPlayerDueToLocation(MediaPlayerLocation mediaPlayerLocation, QQuickItem *mediaPlayerElement);
    QQuickItem *GetMediaPlayerDueToLocation(MediaPlayerLocation mediaPlayerLocation) const;

    // On an element: "AreTransportControlsEnabled" and, when enabled, the hidden buttons' flags.
    static void SetTransportControls(QQuickItem *mediaPlayerElement, bool enabled);
    void SwitchTheFullWindowForFooter(bool enabled) { SwitchTheFullWindow(MediaPlayerLocation::FOOTER, enabled); }
    void SwitchTheFullWindowForLocal(bool enabled) { SwitchTheFullWindow(MediaPlayerLocation::SINGLE_LOCAL, enabled); }
    void SwitchTheFullWindowForEpisode(bool enabled) { SwitchTheFullWindow(MediaPlayerLocation::EPISODE, enabled); }

    bool IsEpisodeMediaPlayerElementExist() const { return isEpisodeMediaPlayerElementExist; }
    bool IsLocalMediaPlayerElementExist() const { return isLocalMediaPlayerElementExist; }
    bool IsFooterMediaPlayerElementExist() const { return isFooterMediaPlayerElementExist; }
    MediaPlayerLocation CurrentMediaPlayerLocation() const { return currentMediaPlayerLocation; }

public slots:
    void OnWindowSizeChanged();

private:
    void SwitchTheFullWindow(MediaPlayerLocation location, bool enabled);
    static bool IsFullWindow(const QQuickItem *element);
    // The window the grid shows in reports its size changes here, once per window.
    void FollowWindowOf(QQuickItem *grid);
    // Removes when nothing should be there, else adds; the place's new exists flag.
    bool Place(QQuickItem *grid, MediaPlayerLocation location, bool exists, bool wanted);

    // The items are kept as objects: a pointer to an incomplete item type cannot be guarded.
    ElementFactory createElement;
    QPointer<QObject> episodeVideoGridContainer;
    QPointer<QObject> episodeMediaPlayerElement;
    bool isEpisodeMediaPlayerElementExist = false;
    QPointer<QObject> localVideoGridContainer;
    QPointer<QObject> localMediaPlayerElement;
    bool isLocalMediaPlayerElementExist = false;
    QPointer<QObject> footerVideoGridContainer;
    QPointer<QObject> footerMediaPlayerElement;
    bool isFooterMediaPlayerElementExist = false;
    MediaPlayerLocation currentMediaPlayerLocation = MediaPlayerLocation::UNLOCATED;
    QList<QPointer<QObject>> followedWindows;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
