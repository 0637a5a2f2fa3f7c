/*
 * Fills and clears the message pane through its notifying properties. Each show restarts the clock
 * and raises a counter. A hide waits out the rest of the minimum time and then clears the pane,
 * unless the counter has moved.
 */
#include "MessageShowingViewModel.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

namespace Wavoret::Shared::ViewModel {

MessageShowingViewModel::MessageShowingViewModel(std::chrono::milliseconds minimumDisplayTime)
    : minimumDisplayTime(minimumDisplayTime)
{
}

void MessageShowingViewModel::ShowMessageProgress(const QString &message, bool blockUi)
{
    set_IsUiBlocked(blockUi);
    if (blockUi) {
        set_MessagePaneWidth(DEFAULT_WIDTH);
        set_MessagePaneHeight(DEFAULT_HEIGHT);
    }
    set_Message(message);
    set_RingActive(true);
    set_RingVisibility(true);
    set_GridVisibility(true);
    ++shows;
    shown.start();
}

QCoro::Task<> MessageShowingViewModel::HideMessageProgress()
{
    // With a minimum of 2500 ms and 900 ms elapsed, 1600 ms remain; at zero or below the pane is
    // cleared at once.
    const qint64 rest = shown.isValid() ? minimumDisplayTime.count() - shown.elapsed() : 0;
    if (rest > 0) {
        const quint64 showsBefore = shows;
        QPointer<MessageShowingViewModel> self(this);
        QTimer wait;
        // a coarse timer may fire early, and the time is a minimum
        wait.setTimerType(Qt::PreciseTimer);
        wait.setSingleShot(true);
        wait.start(static_cast<int>(rest));
        co_await qCoro(wait).waitForTimeout();
        // The null test comes first, as shows is a member of the object that may be gone.
        if (self.isNull() || shows != showsBefore)
            co_return;
    }
    set_IsUiBlocked(false);
    set_MessagePaneWidth(0);
    set_MessagePaneHeight(0);
    set_Message(QStringLiteral(""));
    set_RingActive(false);
    set_RingVisibility(false);
    set_GridVisibility(false);
}

QCoro::Task<> MessageShowingViewModel::ShowMessage(QString message)
{
    ShowMessageProgress(message, false);
    // Sized here, since a show without blockUi leaves the 0 of an earlier hide.
    set_MessagePaneWidth(DEFAULT_WIDTH);
    set_MessagePaneHeight(DEFAULT_HEIGHT);
    set_RingActive(false);
    set_RingVisibility(false);
    co_await HideMessageProgress();
}

} // namespace Wavoret::Shared::ViewModel
