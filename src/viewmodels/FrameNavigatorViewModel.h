#pragma once
// Navigation of the content frame by page name: the view models ask it for a page and hand the
// page its navigation data; a page in front that takes new data gets it instead of a new page.
// Usable once the main page has activated it with its frame and its page types.
//
// Used on the user interface thread.

#include "IFrame.h"
#include "NavigationTriple.h"

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel {

class SplitViewState;

class FrameNavigatorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    // frame: the content frame; splitView: the main page's split view, whose overlaying pane closes
    // after a navigation (null on the console). Neither is owned; both outlive the navigator.
    // pageTypes: the page of each name it navigates to (DASHBOARD, RADIO, PODCAST, SINGLE_RADIO,
    // EPISODE, RECORD, SINGLE_LOCAL, SETTING, SIGNIN, PROFILE); other names never navigate.
    void ActivateModule(IFrame *frame, SplitViewState *splitView, PageTypes pageTypes);

    // Nothing for a name without a page, and nothing before ActivateModule. On the console the
    // frame always shows a new page.
    void NavigateTo(Common::FrameName sourceFrame, const NavigationTriple &parameter);
    // Navigates to the page the result's key names ("Play" is the single station page); false for
    // "Dashboard" and any other key, which leave the page in front as it is.
    bool NavigateByPageKey(const NavigationTriple &result);

private:
    IFrame *frame = nullptr;
    SplitViewState *splitView = nullptr;
    PageTypes pageTypes;
};

} // namespace Wavoret::Shared::ViewModel
