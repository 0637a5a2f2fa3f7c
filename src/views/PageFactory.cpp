/*
 * Links page names to page type strings and those strings to page objects. TypeOf is the single
 * source of the strings: Create compares against it and TypesOf builds its map from it, so a
 * renamed type stays consistent in all three. More names have a type than have a page that can be
 * created.
 */
#include "PageFactory.h"

#include "DashboardPage.h"
#include "RadioPage.h"
#include "RecordPage.h"
#include "SingleRadioPage.h"

namespace Wavoret::Shared::Views {

using Common::FrameName;

// Compares the type with each page in turn and builds a new one on every call, owned by the
// caller. SETTING, for example, maps to "SettingsPage", which matches no branch, so the result is
// null; callers must check for that.
std::unique_ptr<WavoretPage> PageFactory::Create(const QString &pageType, QQmlEngine &engine)
{
    if (pageType == TypeOf(FrameName::DASHBOARD)) {
        return std::make_unique<DashboardPage>(engine);
    }
    if (pageType == TypeOf(FrameName::RADIO)) {
        return std::make_unique<RadioPage>(engine);
    }
    if (pageType == TypeOf(FrameName::SINGLE_RADIO)) {
        return std::make_unique<SingleRadioPage>(engine);
    }
    if (pageType == TypeOf(FrameName::RECORD)) {
        return std::make_unique<RecordPage>(engine);
    }
    return nullptr;
}

QString PageFactory::TypeOf(FrameName name)
{
    switch (name) {
    case FrameName::DASHBOARD:
        return QStringLiteral("DashboardPage");
    case FrameName::RADIO:
        return QStringLiteral("RadioPage");
    case FrameName::PODCAST:
        return QStringLiteral("PodcastPage");
    case FrameName::SINGLE_RADIO:
        return QStringLiteral("SingleRadioPage");
    case FrameName::EPISODE:
        return QStringLiteral("EpisodePage");
    case FrameName::RECORD:
        return QStringLiteral("RecordPage");
    case FrameName::SINGLE_LOCAL:
        return QStringLiteral("SingleLocalPage");
    case FrameName::ADPAGE:
        return QStringLiteral("AdPage");
    case FrameName::SETTING:
        return QStringLiteral("SettingsPage");
    case FrameName::DEBUG:
        return QStringLiteral("DebugPage");
    case FrameName::REGISTER:
        return QStringLiteral("RegisterPage");
    case FrameName::SIGNIN:
        return QStringLiteral("SigninPage");
    case FrameName::GET_QUILLON:
        return QStringLiteral("GetQuillonPage");
    case FrameName::TOSPAGE:
        return QStringLiteral("TOSPage");
    case FrameName::PROFILE:
        return QStringLiteral("ProfilePage");
    // Listed without a default label, so that a compiler can warn when a new name is left out of
    // the switch.
    case FrameName::NONE:
    case FrameName::MAIN:
        break;
    }
    return {};
}

ViewModel::PageTypes PageFactory::TypesOf(std::initializer_list<FrameName> names)
{
    ViewModel::PageTypes types;
    for (const FrameName name : names) {
        // A repeated name simply overwrites its own entry; NONE or MAIN would be stored with an
        // empty type.
        types.insert(name, TypeOf(name));
    }
    return types;
}

} // namespace Wavoret::Shared::Views
