/*
 * Playback state reaches this code through ManageMediaPlayerElements, which settles the footer
 * first and then the active page. For both, Place picks adding or removing, and its result is
 * stored as that place's exists flag. The element itself is kept apart from the flag, in a guarded
 * pointer that the location getter and setter map to a place. Full window switching looks the
 * element up the same way, so it does nothing for a place that has none. A grid has to be handed
 * in before its place can host an element.
 */
#include "VideoElementsBox.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::ViewModel::Modules::Playback {

using Common::FrameName;

namespace {

// Null covers three cases at once: nothing was set, the object has been destroyed, or it is not a
// QQuickItem. Callers therefore need one null test.
QQuickItem *Item(const QPointer<QObject> &object)
{
    return qobject_cast<QQuickItem *>(object.data());
}

} // namespace
using Common::MediaType;

VideoElementsBox::VideoElementsBox(ElementFactory createElement) : createElement(std::move(createElement)) {}

void VideoElementsBox::SetEpisoderVideoGridContainer(QQuickItem *videoGridContainer)
{
    episodeVideoGridContainer = videoGridContainer;
    // The old element belonged to the former grid. Until the next add, full window calls for this
    // place find nothing and return.
    episodeMediaPlayerElement = nullptr;
    FollowWindowOf(videoGridContainer);
}

void VideoElementsBox::SetLocalVideoGridContainer(QQuickItem *videoGridContainer)
{
    localVideoGridContainer = videoGridContainer;
    localMediaPlayerElement = nullptr;
    FollowWindowOf(videoGridContainer);
}

void VideoElementsBox::SetFooterVideoGridContainer(QQuickItem *videoGridContainer)
{
    footerVideoGridContainer = videoGridContainer;
    footerMediaPlayerElement = nullptr;
    FollowWindowOf(videoGridContainer);
}

void VideoElementsBox::FollowWindowOf(QQuickItem *grid)
{
    QQuickWindow *window = grid != nullptr ? grid->window() : nullptr;
    // A grid that is not in a window yet is skipped, so it must already be in one when handed in
    // for size changes to be followed. The list check prevents a second connection when two grids
    // share a window. Entries of destroyed windows turn null, so a new window at the same address
    // is not taken for a known one.
    if (window == nullptr || followedWindows.contains(window))
        return;
    followedWindows.append(window);
    connect(window, &QWindow::widthChanged, this, &VideoElementsBox::OnWindowSizeChanged);
    connect(window, &QWindow::heightChanged, this, &VideoElementsBox::OnWindowSizeChanged);
}

bool VideoElementsBox::Place(QQuickItem *grid, MediaPlayerLocation location, bool exists, bool wanted)
{
    return wanted ? AddMediaPlayerElement(grid, location, exists) : RemoveMediaPlayerElement(grid, location, exists);
}

// The footer is settled on every call, whatever page is active. For example, on a first call with
// a video playing, the footer hidden and EPISODE active, the footer gets wanted = false and the
// episode grid wanted = true, so the element is made there. For audio both get false.
void VideoElementsBox::ManageMediaPlayerElements(bool isSomethingPlaying, MediaType mediaType, bool isFooterVisible,
                                                 FrameName activePageName)
{
    const bool video = mediaType == MediaType::VIDEO;
    isFooterMediaPlayerElementExist = Place(Item(footerVideoGridContainer), MediaPlayerLocation::FOOTER,
                                            isFooterMediaPlayerElementExist,
                                            isSomethingPlaying && isFooterVisible && video);
    // On its own page the video shows there unless the footer has taken it.
    const bool onPage = isSomethingPlaying && !isFooterVisible && video;
    // Only the active page is touched. On another page, the flags and elements of both pages stay
    // as they were.
    if (activePageName == FrameName::EPISODE) {
        isEpisodeMediaPlayerElementExist = Place(Item(episodeVideoGridContainer), MediaPlayerLocation::EPISODE,
                                                 isEpisodeMediaPlayerElementExist, onPage);
    } else if (activePageName == FrameName::SINGLE_LOCAL) {
        isLocalMediaPlayerElementExist = Place(Item(localVideoGridContainer), MediaPlayerLocation::SINGLE_LOCAL,
                                               isLocalMediaPlayerElementExist, onPage);
    }
}

bool VideoElementsBox::AddMediaPlayerElement(QQuickItem *grid, MediaPlayerLocation location, bool exists)
{
    // The factory is tested because calling an empty std::function throws, and the constructor's
    // default argument is an empty one.
    if (grid == nullptr || exists || location == currentMediaPlayerLocation || !createElement)
        return false;
    QQuickItem *element = createElement(grid);
    if (element == nullptr)
        return false;
    // Qt Quick draws an item through its parent item, which is separate from the QObject parent.
    // The place is recorded only after the factory succeeded, so a failure leaves the current
    // location unchanged.
    element->setParentItem(grid);
    SetMediaPlayerDueToLocation(location, element);
    currentMediaPlayerLocation = location;
    return true;
}

bool VideoElementsBox::RemoveMediaPlayerElement(QQuickItem *grid, MediaPlayerLocation location, bool exists)
{
    QQuickItem *element = GetMediaPlayerDueToLocation(location);
    if (grid != nullptr && exists && element != nullptr) {
        currentMediaPlayerLocation = MediaPlayerLocation::UNLOCATED;
        // An element that has meanwhile moved to another parent is left there. Clearing the parent
        // item takes the element off the scene but does not delete it.
        if (element->parentItem() == grid)
            element->setParentItem(nullptr);
    }
    return false;
}

void VideoElementsBox::SetMediaPlayerDueToLocation(MediaPlayerLocation location, QQuickItem *element)
{
    switch (location) {
    case MediaPlayerLocation::FOOTER:
        footerMediaPlayerElement = element;
        break;
    case MediaPlayerLocation::EPISODE:
        episodeMediaPlayerElement = element;
        break;
    case MediaPlayerLocation::SINGLE_LOCAL:
        localMediaPlayerElement = element;
        break;
    case MediaPlayerLocation::UNLOCATED:
        break;
    }
}

QQuickItem *VideoElementsBox::GetMediaPlayerDueToLocation(MediaPlayerLocation location) const
{
    switch (location) {
    case MediaPlayerLocation::FOOTER:
        return Item(footerMediaPlayerElement);
    case MediaPlayerLocation::EPISODE:
        return Item(episodeMediaPlayerElement);
    case MediaPlayerLocation::SINGLE_LOCAL:
        return Item(localMediaPlayerElement);
    case MediaPlayerLocation::UNLOCATED:
        break;
    }
    return nullptr;
}

void VideoElementsBox::SetTransportControls(QQuickItem *element, bool enabled)
{
    if (element == nullptr)
        return;
    element->setProperty("AreTransportControlsEnabled", enabled);
    // Switching off writes only the main flag; the button flags keep the false they got when the
    // controls were last switched on.
    if (!enabled)
        return;
    for (const char *flag : {"IsStopButtonVisible", "IsStopEnabled", "IsTextScaleFactorEnabled", "IsPlaybackRateEnabled",
                             "IsPlaybackRateButtonVisible", "IsFastForwardButtonVisible", "IsFastForwardEnabled",
                             "IsFastRewindButtonVisible", "IsFastRewindEnabled", "IsVolumeButtonVisible",
                             "IsVolumeEnabled"}) {
        element->setProperty(flag, false);
    }
}

bool VideoElementsBox::IsFullWindow(const QQuickItem *element)
{
    // An element without this property gives an invalid variant, which reads as false.
    return element->property("IsFullWindow").toBool();
}

void VideoElementsBox::SwitchTheFullWindow(MediaPlayerLocation location, bool enabled)
{
    QQuickItem *element = GetMediaPlayerDueToLocation(location);
    if (element == nullptr)
        return;
    // The property is written only when it changes, but the transport controls are set in either
    // case. OnWindowSizeChanged relies on this.
    if (IsFullWindow(element) != enabled)
        element->setProperty("IsFullWindow", enabled);
    SetTransportControls(element, enabled);
}

// An element that is not in full window gets its transport controls switched off; one in full
// window is left alone. The local element is looked at only when the episode branch does not
// apply.
void VideoElementsBox::OnWindowSizeChanged()
{
    QQuickItem *episodeElement = Item(episodeMediaPlayerElement);
    QQuickItem *localElement = Item(localMediaPlayerElement);
    if (isEpisodeMediaPlayerElementExist && episodeElement && !IsFullWindow(episodeElement))
        SwitchTheFullWindowForEpisode(false);
    else if (isLocalMediaPlayerElementExist && localElement && !IsFullWindow(localElement))
        SwitchTheFullWindowForLocal(false);
}

} // namespace Wavoret::Shared::ViewModel::Modules::Playback
