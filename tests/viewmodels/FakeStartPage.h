#pragma once
// A main page as the start sequence sees it: notes in a trace what the start asks of it ("navigation",
// "show 2", "prompt <text>", ...); its frame shows the last page it was told to show.

#include "viewmodels/IStartPage.h"

#include <QStringList>

namespace Wavoret::Testing {

class FakeStartPage : public Shared::ViewModel::IStartPage {
public:
    using FrameName = Common::FrameName;
    using INotificationsHolder = Shared::ViewModel::Modules::Notification::INotificationsHolder;

    explicit FakeStartPage(QStringList &trace) : trace(trace) {}

    static QString Shown(FrameName page) { return QStringLiteral("show %1").arg(int(page)); }

    QString PageName() const override { return QStringLiteral("FakeStartPage"); }
    void ActivateNavigation() override { trace << QStringLiteral("navigation"); }
    void NavigateContentFrame(FrameName page) override
    {
        trace << Shown(page);
        shown = page;
    }
    bool IsShowing(FrameName page) const override { return shown == page; }
    QCoro::Task<QString> PromptMessage(const QString &, const QString &message) override
    {
        trace << QStringLiteral("prompt ") + message;
        co_return QString();
    }
    INotificationsHolder *NotificationsHolder() const override { return holder; }
    void ShowFooterDialog(const Shared::ViewModel::Modules::Session::SessionControllerModule &,
                          std::shared_ptr<Types::ClientInfo::DialogInfo>, Common::DeviceFamily) override
    {
        trace << QStringLiteral("footer dialog");
    }
    void OnOnlineModulesActivated() override { trace << QStringLiteral("modules activated"); }
    void OnClientInfoSent() override { trace << QStringLiteral("client info"); }

    INotificationsHolder *holder = nullptr;

private:
    QStringList &trace;
    FrameName shown = FrameName::NONE;
};

} // namespace Wavoret::Testing
