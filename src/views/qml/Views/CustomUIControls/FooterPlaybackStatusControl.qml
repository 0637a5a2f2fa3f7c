import QtQuick

// The footer's playback status: the header's control, named for the footer.
//
//     FooterPlaybackStatusControl { status: root.unit?.UnitStatus ?? null }
HeaderPlaybackStatusControll {
    objectName: "footerPlaybackStatusControl"
}
