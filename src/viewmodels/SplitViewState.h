#pragma once
// The split view of the main page: how its menu pane shows (the display mode, which the views set
// by window size and device) and whether the pane is open, with the footer's left margin that
// follows the pane in the inline modes. The views bind the split view and the footer to it.

#include "model/Record.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {

class SplitViewState : public Wavoret::Model::Record {
    Q_OBJECT

public:
    // Numbered as the platform's split-view display modes.
    enum class SplitViewDisplayMode : qint32 { Overlay = 0, Inline = 1, CompactOverlay = 2, CompactInline = 3 };
    Q_ENUM(SplitViewDisplayMode)

    // the footer's left margin beside an open and a closed pane
    static constexpr double OPEN_PANE_FOOTER_MARGIN = 270;
    static constexpr double CLOSED_PANE_FOOTER_MARGIN = 48;

    WAVORET_RECORD(SplitViewState, Wavoret::Model::Record, "Wavoret.Shared.ViewModel",
        notifying(Wavoret::Shared::ViewModel::SplitViewState::SplitViewDisplayMode, DisplayMode,
                  SplitViewDisplayMode::Overlay),
        notifying(bool, IsPaneOpen, false),
        notifying(double, FooterMarginLeft, CLOSED_PANE_FOOTER_MARGIN))

    // The menu-toggle button: opens or closes the pane, and the footer follows it in the inline modes.
    Q_INVOKABLE void TogglePane();
    // After a size change: in the inline modes the footer takes the margin of the pane's state; in
    // the overlay modes the pane covers the content and the footer stays where it is.
    Q_INVOKABLE void UpdateFooterMargin();
    // After a navigation: an overlaying pane gets out of the way; inline and compact panes keep their state.
    void ClosePaneInOverlayMode();
};

} // namespace Wavoret::Shared::ViewModel
