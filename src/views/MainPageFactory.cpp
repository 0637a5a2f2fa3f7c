/*
 * Picks the main page variant by device family and gives it a new dialog service built on the same
 * QML engine, whose ownership passes to the page.
 */
#include "MainPageFactory.h"

#include "DialogService.h"
#include "MainPage.h"
#include "MainPageXbox.h"

namespace Wavoret::Shared::Views {

std::unique_ptr<IMainPage> MainPageFactory::Create(Common::DeviceFamily family, QQmlEngine &engine)
{
    auto dialogs = std::make_shared<DialogService>(engine);
    if (family == Common::DeviceFamily::XBOX) {
        return std::make_unique<MainPageXbox>(engine, std::move(dialogs));
    }
    return std::make_unique<MainPage>(engine, std::move(dialogs));
}

} // namespace Wavoret::Shared::Views
