/*
 * Opens and closes the menu pane and, in the inline modes, sets the footer margin to match.
 */
#include "SplitViewState.h"

namespace Wavoret::Shared::ViewModel {

void SplitViewState::TogglePane()
{
    set_IsPaneOpen(!IsPaneOpen());
    // After the flip, since the margin is taken from the new state.
    UpdateFooterMargin();
}

void SplitViewState::UpdateFooterMargin()
{
    if (DisplayMode() == SplitViewDisplayMode::Inline || DisplayMode() == SplitViewDisplayMode::CompactInline)
        set_FooterMarginLeft(IsPaneOpen() ? OPEN_PANE_FOOTER_MARGIN : CLOSED_PANE_FOOTER_MARGIN);
}

void SplitViewState::ClosePaneInOverlayMode()
{
    if (DisplayMode() == SplitViewDisplayMode::Overlay)
        set_IsPaneOpen(false);
}

} // namespace Wavoret::Shared::ViewModel
