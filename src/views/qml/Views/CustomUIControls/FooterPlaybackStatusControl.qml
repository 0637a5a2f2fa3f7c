import QtQuick
import Wavoret.Model

// The footer's playback status: the header's control, named for the footer.
//
//     FooterPlaybackStatusControl { status: root.unit?.UnitStatus ?? null }
HeaderPlaybackStatusControll {
    objectName: "footerPlaybackStatusControl"
}
