#pragma once
// What every navigation hands the page it shows: the root view model, the directory answer that led
// there (or none) and the page key, a text naming the page ("Radio", "Play", "Podcast", "Episode",
// "Dashboard", "RecordPage", "ProfilePage", "SigninPage", "SingleLocalPage"; empty from the menu and
// the start). The page view models return the same triple as the result of an item navigation.

#include "model/base/BroadcastAnswer.h"

#include <QMetaType>
#include <QString>

#include <memory>

namespace Wavoret::Shared::ViewModel {

class WavoretViewModel;

struct NavigationTriple {
    // not owned: the root view model outlives every page
    WavoretViewModel *ViewModel = nullptr;
    std::shared_ptr<Types::Base::BroadcastAnswer> Answer;
    QString PageKey;
};

} // namespace Wavoret::Shared::ViewModel

Q_DECLARE_METATYPE(Wavoret::Shared::ViewModel::NavigationTriple)
