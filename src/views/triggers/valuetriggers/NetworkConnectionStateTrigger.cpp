/*
 * Compares the reported internet access with the wanted state, once at construction and again
 * after each write or reported change.
 */
#include "NetworkConnectionStateTrigger.h"

#include "api/requests/Connectivity.h"

namespace Wavoret::Shared::CustomStateTriggers {

NetworkConnectionStateTrigger::NetworkConnectionStateTrigger(std::shared_ptr<Api::Requests::Connectivity> connectivity,
                                                             QObject *parent)
    : StateTriggerBase(parent), connectivity(std::move(connectivity))
{
    // Needs this->, because the parameter of the same name hides the member and was emptied by the
    // move.
    connect(this->connectivity.get(), &Api::Requests::Connectivity::InternetAccessChanged, this,
            &NetworkConnectionStateTrigger::UpdateState, Qt::QueuedConnection);
    // Connecting before this first reading means that a change in between is not missed.
    UpdateState();
}

NetworkConnectionStateTrigger::~NetworkConnectionStateTrigger() = default;

void NetworkConnectionStateTrigger::SetConnectionState(CustomStateTriggers::ConnectionState newValue)
{
    connectionState = newValue;
    UpdateState();
}

void NetworkConnectionStateTrigger::UpdateState()
{
    const bool connected = connectivity->HasInternetAccess();
    // No access with Disconnected wanted gives false == false, so active.
    SetActive(connected == (connectionState == CustomStateTriggers::ConnectionState::Connected));
}

} // namespace Wavoret::Shared::CustomStateTriggers
