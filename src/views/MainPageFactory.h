#pragma once
// Which main page a device family gets: MainPageXbox on the console (XBOX), MainPage on every other
// family; both show their dialogs through the dialog service.

#include "IMainPage.h"
#include "model/enums/ApplicationEnums.h"

#include <memory>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class MainPageFactory {
public:
    static std::unique_ptr<IMainPage> Create(Common::DeviceFamily family, QQmlEngine &engine);
};

} // namespace Wavoret::Shared::Views
