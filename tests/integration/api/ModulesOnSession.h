#pragma once
// The session, request and registry modules as the application's start leaves them, over a session
// just opened at the stand-in: the session module holds it and its server, the request module and the
// registry are activated over it.

#include "StandinFixture.h"

#include "modules/controller/ControllersOperationModule.h"
#include "modules/request/RequestControllerModule.h"
#include "modules/session/SessionControllerModule.h"

namespace Wavoret::Testing {

inline void ActivateOnSession(const OpenedSession &opened,
                              Shared::ViewModel::Modules::Session::SessionControllerModule &session,
                              Shared::ViewModel::Modules::Request::RequestControllerModule &requests,
                              Shared::ViewModel::Modules::Controller::ControllersOperationModule &registry)
{
    session.SetEmptySession();
    session.SessionData()->set_session_id(opened.Id());
    session.SessionData()->set_isSessionReal(true);
    session.DiscoveredServers()->set_server(std::make_shared<QList<QString>>(QList<QString>{opened.server}));
    requests.ActivateModule(session);
    registry.ActivateModule(session, requests, nullptr);
}

} // namespace Wavoret::Testing
