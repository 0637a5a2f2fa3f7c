import QtQuick
import Wavoret

// An icon shown only while playing, through a converter that answers "not set" for states that are
// none of the player's: those leave the icon as it was declared.
Item {
    id: page
    property var playerState: null

    FromPlaybackStateToVisibilityConverter {
        id: playingOnly
        valueForStopped: false
        valueForConnecting: false
        valueForBuffering: false
        valueForPlaying: true
        valueForPaused: false
    }

    Item {
        id: playingIcon
        objectName: "playingIcon"
        visible: true
    }
    Binding {
        target: playingIcon
        property: "visible"
        value: playingOnly.convert(page.playerState)
        when: playingOnly.convert(page.playerState) !== undefined
    }
}
