import QtQuick
import Wavoret

// A page whose states follow its triggers, as the pages' markup declares them: the play button's
// state by the bound player state, the menu's layout by the window's width.
Item {
    id: page
    property int playerState: 200

    PlaybackStateDataTrigger {
        id: playing
        dataValue: page.playerState
        triggerValue: "PLAYING"
    }
    VisualSize_Desktop_Menu_Inline { id: menuInline }
    VisualSize_Desktop_Menu_CompactInline { id: menuCompactInline }
    VisualSize_Desktop_Menu_CompactOverlay { id: menuCompactOverlay }
    VisualSize_Desktop_Menu_Overlay { id: menuOverlay }
    VisualSize_Phone_Menu_Trigger { id: menuPhone }

    Item {
        id: playButton
        objectName: "playButton"
        states: State {
            name: "Playing"
            when: playing.active
        }
    }
    Item {
        id: menu
        objectName: "menu"
        states: [
            State { name: "Inline"; when: menuInline.active },
            State { name: "CompactInline"; when: menuCompactInline.active },
            State { name: "CompactOverlay"; when: menuCompactOverlay.active },
            State { name: "Overlay"; when: menuOverlay.active },
            State { name: "Phone"; when: menuPhone.active }
        ]
    }
}
