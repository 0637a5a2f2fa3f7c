import QtQuick
import QtQuick.Controls
import Wavoret
import Wavoret.Model

// What a unit's playback is doing while a start is under way: a progress ring and the state's text
// while it connects or buffers, nothing once it plays, pauses or stops.
//
//     HeaderPlaybackStatusControll { status: root.unit?.UnitStatus ?? null }
Item {
    id: root
    objectName: "headerPlaybackStatusControll"
    property ControllerStatus status: null
    readonly property FromPlaybackStateToValueConverter stateOf: FromPlaybackStateToValueConverter {
        valueForStopped: "HidenState"
        valueForConnecting: "ConnectingState"
        valueForBuffering: "BufferingState"
        valueForPlaying: "PlayingState"
        valueForPaused: "PausedState"
    }
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    visible: false

    Row {
        id: row
        spacing: 8

        BusyIndicator {
            id: progressRing
            objectName: "progressRing"
            width: 24
            height: 24
            running: false
            visible: running
        }
        Label {
            id: statusTextBlock
            objectName: "statusTextBlock"
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.8
        }
    }

    StateGroup {
        objectName: "TriggeredStates"
        state: root.stateOf.convert(root.status?.PlayerStateIndex) ?? "HidenState"
        states: [
            State { name: "HidenState" },
            State {
                name: "ConnectingState"
                PropertyChanges { target: root; visible: true }
                PropertyChanges { target: progressRing; running: true }
                PropertyChanges { target: statusTextBlock; text: Strings.get("player_connecting") }
            },
            State {
                name: "BufferingState"
                PropertyChanges { target: root; visible: true }
                PropertyChanges { target: progressRing; running: true }
                PropertyChanges { target: statusTextBlock; text: Strings.get("player_buffering") }
            },
            State { name: "PlayingState" },
            State { name: "PausedState" }
        ]
    }
}
