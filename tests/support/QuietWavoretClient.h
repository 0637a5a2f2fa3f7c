/*
 * Stands in for the page in tests that need a client but no user interface: the plain calls do
 * nothing, and each coroutine reaches its co_return without a co_await, so it never suspends and
 * its answer is ready when the call returns.
 */
#pragma once
// A page that shows nothing and answers every prompt empty; tests override what they watch.

#include "common/IWavoretClient.h"

namespace Wavoret::Testing {

class QuietWavoretClient : public Common::IWavoretClient {
public:
    void UpdateSessionUI(const QString &, const QString &,
                         const std::shared_ptr<Types::Session::SessionDataModel> &) override
    {
    }
    void BlockUI(const QString &) override {}
    void UnblockUI() override {}
    QCoro::Task<> ShowWindowsLibraryError() override { co_return; }
    // The answer is a null QString, so both isNull() and isEmpty() hold for it.
    QCoro::Task<QString> PromptPasswordInput(const QString &, const QString &) override { co_return QString(); }
    QCoro::Task<QString> PromptInput(const QString &, const QString &) override { co_return QString(); }
    QCoro::Task<QString> PromptMessage(const QString &, const QString &) override { co_return QString(); }
    QCoro::Task<bool> StartWavoret(Common::AppStartTrigger, bool, const QString &, const QString &,
                                   Common::FrameName) override
    {
        co_return false;
    }
};

} // namespace Wavoret::Testing
