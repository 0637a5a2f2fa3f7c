#pragma once
// Active while the internet is reachable and ConnectionState is Connected, or it is not and
// ConnectionState is Disconnected. Decides when made, at each write, and after each change of
// connectivity, which may be told on another thread and is taken up on the trigger's own.

#include "ValueTriggerEnums.h"
#include "views/triggers/StateTriggerBase.h"

#include <memory>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Api::Requests {
class Connectivity;
}

namespace Wavoret::Shared::CustomStateTriggers {

class NetworkConnectionStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Wavoret::Shared::CustomStateTriggers::ConnectionState ConnectionState READ ConnectionState WRITE SetConnectionState)

public:
    explicit NetworkConnectionStateTrigger(std::shared_ptr<Api::Requests::Connectivity> connectivity,
                                           QObject *parent = nullptr);
    ~NetworkConnectionStateTrigger() override;

    CustomStateTriggers::ConnectionState ConnectionState() const { return connectionState; }
    void SetConnectionState(CustomStateTriggers::ConnectionState newValue);

private:
    void UpdateState();

    std::shared_ptr<Api::Requests::Connectivity> connectivity;
    CustomStateTriggers::ConnectionState connectionState = CustomStateTriggers::ConnectionState::Connected;
};

} // namespace Wavoret::Shared::CustomStateTriggers
