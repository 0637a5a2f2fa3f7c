#pragma once
// Turns input on the pages' item lists into actions: a tap or click waits the double-tap interval and
// then asks the page's navigation view model for the item's answer and shows the page it calls for; a
// double tap plays the item at once; holding and a right tap after a pointer press ask for the item's
// context menu; game-pad keys on the console. While one handler runs, list input is ignored through
// the process-wide action lock, which every handler releases on every exit.
//
// The pages resolve the list's selected item, the element's tag and positions; used on the user
// interface thread. The navigation module creates one per activation.

#include "viewmodels/NavigationTriple.h"
#include "viewmodels/navigation/NavigationLinks.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;

class ItemsViewNavigationViewModel : public QObject, public std::enable_shared_from_this<ItemsViewNavigationViewModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;
    using Group = std::shared_ptr<Types::Base::BroadcastHomeGroupStructure>;

    // One input on a list: the list's selected item (null: none), the tag text of the element the
    // input began on, and the input's position in the window.
    struct ItemInput {
        Item SelectedItem;
        QString SourceTag;
        QPointF Position;
    };
    // The focused element on the console: a list or grid entry's item, or a group header's group,
    // with its top-left corner in the window.
    struct FocusedElement {
        Item Content;
        Group HeaderContent;
        QPointF TopLeft;
    };

    static constexpr int GAMEPAD_A = 195;
    static constexpr int GAMEPAD_MENU = 207;

    // The interval is 0 on phones and the console, 300 ms elsewhere (LocalSettings' device family).
    ItemsViewNavigationViewModel(WavoretViewModel &wavoretViewModel, NavigationLinks links);

    bool SingleTap() const;
    void set_SingleTap(bool value);
    std::chrono::milliseconds TimeoutForDoubleTapped() const { return timeoutForDoubleTapped; }
    void SetTimeoutForDoubleTapped(std::chrono::milliseconds value) { timeoutForDoubleTapped = value; }

    // Any non-empty tag stops a click; a tap stops only on the play button's area. Tapped and
    // DoubleTapped always take the event.
    QCoro::Task<bool> ItemClick(ItemInput e, Common::FrameName sourceFrame);
    QCoro::Task<bool> Tapped(ItemInput e, Common::FrameName sourceFrame);
    QCoro::Task<bool> SelectionChanged(ItemInput e, Common::FrameName sourceFrame);
    QCoro::Task<> DoubleTapped(ItemInput e, Common::FrameName sourceFrame);
    // group: the data context of the header's button (or the focused header's content on the console).
    QCoro::Task<bool> HeaderGridClick(Group group, Common::FrameName sourceFrame);
    QCoro::Task<bool> XboxHeaderGridClick(Group group, Common::FrameName sourceFrame);
    QCoro::Task<bool> KeyDown(int virtualKey, std::optional<FocusedElement> focusedElement, Common::FrameName sourceFrame);
    bool XboxContextMenuClicked(const FocusedElement &focusedElement, Common::FrameName sourceFrame);
    bool CommandContextMenuClicked(const Item &broadcastBaseItem, QPointF topLeft, Common::FrameName sourceFrame);
    // Both return whether the event is taken.
    bool Holding(const ItemInput &e, Common::FrameName sourceFrame);
    bool RightTapped(const ItemInput &e, Common::FrameName sourceFrame);
    void PointerPressed();
    void SetZeroState();

    // Shows the page the answer calls for; true only for a radio or podcast list on the narrowest
    // layout, which stays on the page in front.
    bool NavigationParametersProcessing(const std::optional<NavigationTriple> &parameters, Common::FrameName sourceFrame);

Q_SIGNALS:
    // The page opens the item's context menu at the position (window coordinates); its entries come
    // with the item commands.
    void OnContextMenuRequested(std::shared_ptr<Wavoret::Types::Base::BroadcastBaseItem> item, QPointF position,
                                Wavoret::Common::FrameName sourceFrame);

private:
    QCoro::Task<bool> WaitAndNavigate(ItemInput e, Common::FrameName sourceFrame, bool isTap);
    QCoro::Task<std::optional<NavigationTriple>> NavigationStep(Item item, Common::FrameName sourceFrame, bool isTap,
                                                                bool isSelection);
    bool IsNarrowestLayout() const;

    WavoretViewModel &wavoretViewModel;
    NavigationLinks links;
    mutable std::mutex lockObject;
    bool isPointerPressed = false;
    bool singleTap = false;
    std::chrono::milliseconds timeoutForDoubleTapped;
};

} // namespace Wavoret::Shared::ViewModel
