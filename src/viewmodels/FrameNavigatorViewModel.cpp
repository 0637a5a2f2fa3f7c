/*
 * Turns a page name or a text key into a page type and shows it in the content frame. Keys are
 * first mapped to names, so both ways end in NavigateTo, which decides between a new page and
 * fresh data for the one in front.
 */
#include "FrameNavigatorViewModel.h"

#include "SplitViewState.h"

#include "common/settings/LocalSettings.h"

#include <QHash>

namespace Wavoret::Shared::ViewModel {

using Common::DeviceFamily;
using Common::FrameName;

namespace {

// A name missing here never navigates, even if the activated page types hold an entry for it; a
// new page needs both.
bool HasPage(FrameName name)
{
    switch (name) {
    case FrameName::DASHBOARD:
    case FrameName::RADIO:
    case FrameName::PODCAST:
    case FrameName::SINGLE_RADIO:
    case FrameName::EPISODE:
    case FrameName::RECORD:
    case FrameName::SINGLE_LOCAL:
    case FrameName::SETTING:
    case FrameName::SIGNIN:
    case FrameName::PROFILE:
        return true;
    default:
        return false;
    }
}

} // namespace

void FrameNavigatorViewModel::ActivateModule(IFrame *frame, SplitViewState *splitView, PageTypes pageTypes)
{
    this->frame = frame;
    this->splitView = splitView;
    this->pageTypes = std::move(pageTypes);
}

void FrameNavigatorViewModel::NavigateTo(FrameName sourceFrame, const NavigationTriple &parameter)
{
    const QString pageType = HasPage(sourceFrame) ? pageTypes.value(sourceFrame) : QString();
    if (pageType.isEmpty() || frame == nullptr)
        return;
    // The console branch comes before the look at the current page, so even a page that takes new
    // data is replaced, and the split view is not touched.
    if (Common::Settings::LocalSettings::DeviceFamily() == DeviceFamily::XBOX) {
        frame->Navigate(pageType, parameter);
        return;
    }
    IFramePage *current = frame->CurrentPage();
    // Reuse needs the same page type as well as support for new data. It returns early, so no
    // navigation takes place and the pane stays as it is.
    if (current != nullptr && current->SupportsSetNavigationData() && current->PageType() == pageType) {
        current->SetNavigationData(parameter);
        return;
    }
    frame->Navigate(pageType, parameter);
    if (splitView != nullptr)
        splitView->ClosePaneInOverlayMode();
}

bool FrameNavigatorViewModel::NavigateByPageKey(const NavigationTriple &result)
{
    // Built once, on the first call. Keys match exactly, including case: "Play" leads to
    // SINGLE_RADIO, "play" to nothing.
    static const QHash<QString, FrameName> pages{
        {QStringLiteral("Radio"), FrameName::RADIO},
        {QStringLiteral("Play"), FrameName::SINGLE_RADIO},
        {QStringLiteral("Podcast"), FrameName::PODCAST},
        {QStringLiteral("Episode"), FrameName::EPISODE},
        {QStringLiteral("RecordPage"), FrameName::RECORD},
        {QStringLiteral("ProfilePage"), FrameName::PROFILE},
        {QStringLiteral("SigninPage"), FrameName::SIGNIN},
        {QStringLiteral("SingleLocalPage"), FrameName::SINGLE_LOCAL},
    };
    const auto page = pages.constFind(result.PageKey);
    if (page == pages.constEnd())
        return false;
    NavigateTo(*page, result);
    // True means that the key is known; NavigateTo may still have done nothing, for instance
    // before activation.
    return true;
}

} // namespace Wavoret::Shared::ViewModel
