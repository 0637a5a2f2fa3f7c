#pragma once
// A root view model whose navigation module's view models send their requests to a fake service:
// each request is recorded, and answered by the next queued answer (none when the queue is empty).
// The frame is a fake one with a page for every name.

#include "FakeFrame.h"
#include "TaskRunner.h"
#include "TempHome.h"

#include "viewmodels/WavoretViewModel.h"
#include "viewmodels/navigation/PageNavigationViewModel.h"
#include "viewmodels/navigation/RadioNavigationViewModel.h"

#include "modules/model/ActivePageKeeper.h"
#include "modules/navigation/ItemsViewNavigationViewModel.h"

#include "common/ActionLocker.h"
#include "model/requests/CommonParameters.h"

#include <QCoro/QCoroTimer>
#include <QQueue>

namespace Wavoret::Testing {

struct SentRequest {
    QString path;
    QString commandType;
    QString resourceType;
    std::shared_ptr<Types::Requests::CommonParameters> parameters; // common requests only
    QString broadcastType;
};

class NavigationFixture : public TempHomeTest {
protected:
    using Answer = Shared::ViewModel::NavigationLinks::Answer;

    void SetUp() override
    {
        TempHomeTest::SetUp();
        Shared::ViewModel::PageTypes pages;
        for (int name = 0; name <= static_cast<int>(Common::FrameName::PROFILE); ++name)
            pages.insert(static_cast<Common::FrameName>(name), QStringLiteral("page-%1").arg(name));
        root.FrameNavigator()->ActivateModule(&frame, nullptr, pages);
        Shared::Model::ActivePageKeeper::Instance().set_ActivePage(Common::FrameName::NONE);
        Common::ActionLocker::Instance().UnlockActions();
        Activate();
    }

    void TearDown() override
    {
        Common::ActionLocker::Instance().UnlockActions();
        TempHomeTest::TearDown();
    }

    // New view models with these links and the fake requests.
    void Activate(Shared::ViewModel::NavigationLinks links = {})
    {
        links.SendItemRequest = [this](QString path, QString command, QString broadcast, QString resource,
                                       int) -> QCoro::Task<Answer> {
            sent.append({path, command, resource, nullptr, broadcast});
            if (answerDelay > 0ms)
                co_await QCoro::sleepFor(answerDelay);
            co_return NextAnswer();
        };
        links.SendCommonRequest = [this](Api::Broadcast::Parameters parameters) -> QCoro::Task<Answer> {
            sent.append({{}, {}, parameters->Resource(), parameters, {}});
            co_return NextAnswer();
        };
        root.NavigationController()->SetLinks(std::move(links));
        root.NavigationController()->ActivateModule(root);
    }

    Answer NextAnswer() { return answers.isEmpty() ? Answer{} : answers.dequeue(); }

    Shared::ViewModel::RadioNavigationViewModel &Radio() { return *root.NavigationController()->RadioNavigation(); }
    Shared::ViewModel::PageNavigationViewModel &Page() { return *root.NavigationController()->PageNavigation(); }
    Shared::ViewModel::ItemsViewNavigationViewModel &Items() { return *root.NavigationController()->ItemsViewNavigation(); }

    FakeFrame frame;
    Shared::ViewModel::WavoretViewModel root;
    QQueue<Answer> answers;
    QList<SentRequest> sent;
    // how long a directory request takes to answer
    std::chrono::milliseconds answerDelay{0};
};

} // namespace Wavoret::Testing
