/*
 * Turns the name of the markup's visual state into a display mode, and derives the pane's width
 * and the content's left inset from that mode and the open flag. Both live in the split view state
 * of the view model's pane shell, so a toggle, a state change or an activation changes them there,
 * and PaneLayoutChanged then tells the markup to read the two lengths again. Only the state's name
 * is kept here.
 */
#include "MainPage.h"

#include "PageFactory.h"

namespace Wavoret::Shared::Views {

using Common::FrameName;
using DisplayMode = ViewModel::SplitViewState::SplitViewDisplayMode;

// The open pane, and the strip the compact modes leave of a closed one: where the footer starts.
constexpr double OPEN_PANE_LENGTH = ViewModel::SplitViewState::OPEN_PANE_FOOTER_MARGIN;
constexpr double COMPACT_PANE_LENGTH = ViewModel::SplitViewState::CLOSED_PANE_FOOTER_MARGIN;

namespace {

// The split view's display mode in each visual state of the markup.
DisplayMode DisplayModeOf(const QString &visualState)
{
    if (visualState == QLatin1String("VisualSize_Desktop_Menu_Inline")) {
        return DisplayMode::Inline;
    }
    if (visualState == QLatin1String("VisualSize_Desktop_Menu_CompactInline")) {
        return DisplayMode::CompactInline;
    }
    if (visualState == QLatin1String("VisualSize_Desktop_Menu_CompactOverlay")) {
        return DisplayMode::CompactOverlay;
    }
    // Any other name ends here, the empty one before the first state change included, so a state
    // renamed in the markup falls back to a fully hidden pane without an error.
    return DisplayMode::Overlay;
}

bool IsCompact(DisplayMode mode)
{
    return mode == DisplayMode::CompactOverlay || mode == DisplayMode::CompactInline;
}

} // namespace

MainPage::MainPage(QQmlEngine &engine, std::shared_ptr<IDialogService> dialogs)
    : MainPageBase(engine, QStringLiteral("Views/MainPage.qml"), std::move(dialogs))
{
    // The base constructor has already made the view model, so its split view can be reached here.
    // Connecting before the markup is made keeps changes raised during loading from being missed.
    ViewModel::SplitViewState &splitView = SplitView();
    connect(&splitView, &ViewModel::SplitViewState::DisplayModeChanged, this, &MainPage::PaneLayoutChanged);
    connect(&splitView, &ViewModel::SplitViewState::IsPaneOpenChanged, this, &MainPage::PaneLayoutChanged);
    InitializeComponent();
}

ViewModel::SplitViewState &MainPage::SplitView() const
{
    return ViewModel()->PaneShell()->SplitView();
}

void MainPage::ActivateNavigation()
{
    ViewModel::WavoretViewModel *vm = ViewModel();
    // The two lists differ: the navigator also knows the single station, local and episode pages,
    // the menu the two pages that only it opens.
    vm->FrameNavigator()->ActivateModule(Frame(), &SplitView(), NavigatorPages());
    vm->PaneShell()->ActivateMenu(Frame(), vm,
                                  PageFactory::TypesOf({FrameName::DASHBOARD, FrameName::RADIO, FrameName::PODCAST,
                                                        FrameName::RECORD, FrameName::ADPAGE, FrameName::GET_QUILLON,
                                                        FrameName::SIGNIN, FrameName::PROFILE, FrameName::SETTING}));
}

void MainPage::NavigateFromMenu(FrameName page, const char *handler)
{
    Q_UNUSED(handler);
    ViewModel()->PaneShell()->NavigateFromMenu(page);
}

void MainPage::hamburgerButton_Click()
{
    SplitView().TogglePane();
}

void MainPage::mainPage_SizeChanged()
{
    SplitView().UpdateFooterMargin();
}

void MainPage::mainPage_StateChanged(const QString &state)
{
    visualState = state;
    const DisplayMode mode = DisplayModeOf(visualState);
    SplitView().set_DisplayMode(mode);
    // The order matters: ContentInset below reads both the mode and the open flag. Entering the
    // inline state gives OPEN_PANE_LENGTH, either compact state COMPACT_PANE_LENGTH, and the
    // overlay state 0.
    SplitView().set_IsPaneOpen(mode == DisplayMode::Inline);
    // Entering a state the footer starts where the content does; in the overlay modes it then stays.
    SplitView().set_FooterMarginLeft(ContentInset());
    Q_EMIT VisualStateChanged();
}

QString MainPage::VisualState() const
{
    return visualState;
}

double MainPage::PaneLength() const
{
    const ViewModel::SplitViewState &splitView = SplitView();
    if (splitView.IsPaneOpen()) {
        return OPEN_PANE_LENGTH;
    }
    return IsCompact(splitView.DisplayMode()) ? COMPACT_PANE_LENGTH : 0;
}

double MainPage::ContentInset() const
{
    const DisplayMode mode = SplitView().DisplayMode();
    // Inline panes push the content aside, so the inset follows the pane as it opens and closes.
    // In compact overlay an open pane covers the content, and the inset stays at the strip's
    // width.
    if (mode == DisplayMode::Inline || mode == DisplayMode::CompactInline) {
        return PaneLength();
    }
    return IsCompact(mode) ? COMPACT_PANE_LENGTH : 0;
}

void MainPage::SplitView_Pane_PointerEntered()
{
    ViewModel()->PaneShell()->set_IsParentPanelFocused(true);
}

void MainPage::SplitView_Pane_PointerExited()
{
    ViewModel()->PaneShell()->set_IsParentPanelFocused(false);
}

void MainPage::OnOnlineModulesActivated()
{
    SplitView().ClosePaneInOverlayMode();
}

void MainPage::OnClientInfoSent()
{
    ViewModel()->PaneShell()->set_IsQuillonItemVisible(true);
}

} // namespace Wavoret::Shared::Views
