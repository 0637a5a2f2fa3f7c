#pragma once
// The main page's message pane: a short text with a progress ring over the page while a long
// operation runs, optionally blocking input, and two flags of the shell (hamburger menu enabled,
// pane menu closed). A shown message stays at least TIME_TO_WAIT on screen, so that it can be read;
// hiding waits for the rest of that time without holding up the user interface thread.
//
// Used on the user interface thread.

#include "model/Record.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace Wavoret::Shared::ViewModel {

class MessageShowingViewModel : public Wavoret::Model::Record {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds TIME_TO_WAIT{2500};
    static constexpr int DEFAULT_WIDTH = 200;
    static constexpr int DEFAULT_HEIGHT = 128;

    // Every setter raises its notification, also when the value did not change.
    WAVORET_RECORD(MessageShowingViewModel, Wavoret::Model::Record, "Wavoret.Shared.ViewModel",
        notifying(bool, IsUiBlocked, false),
        notifying(bool, IsHamburgerMenuEnabled, true),
        notifying(bool, IsPaneMenuClosed, false),
        notifying(QString, Message, QStringLiteral("")),
        notifying(int, MessagePaneWidth, DEFAULT_WIDTH),
        notifying(int, MessagePaneHeight, DEFAULT_HEIGHT),
        notifying(bool, GridVisibility, false),
        notifying(bool, RingVisibility, false),
        notifying(bool, RingActive, false))

    // minimumDisplayTime: TIME_TO_WAIT but in tests.
    explicit MessageShowingViewModel(std::chrono::milliseconds minimumDisplayTime = TIME_TO_WAIT);

    // Shows the text with the ring; a shown message is replaced and its display time starts anew.
    // With blockUi the pane gets its default size; without it keeps the size it has.
    void ShowMessageProgress(const QString &message, bool blockUi);
    // Hides the message once it has been shown for the minimum time. A message shown while the
    // hide waits is left to its own hide.
    QCoro::Task<> HideMessageProgress();
    // A message with no work behind it: no ring and no blocked input; it goes after the minimum time.
    QCoro::Task<> ShowMessage(QString message);

private:
    std::chrono::milliseconds minimumDisplayTime;
    // invalid until the first show: a hide without a show does not wait
    QElapsedTimer shown;
    quint64 shows = 0;
};

} // namespace Wavoret::Shared::ViewModel
