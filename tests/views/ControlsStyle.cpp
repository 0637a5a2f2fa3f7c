// Every test of this program sees the controls in the program's own style and icons: Qt fixes the
// style at the first load of a control, so it is set before any test runs.

#include "views/App.h"

#include <QQuickStyle>

#include <gtest/gtest.h>

namespace {

class ControlsStyle : public ::testing::Environment {
public:
    void SetUp() override
    {
        QQuickStyle::setStyle(QLatin1String(Wavoret::Shared::Views::App::CONTROLS_STYLE));
        Wavoret::Shared::Views::App::UseIconTheme();
    }
};

[[maybe_unused]] ::testing::Environment *const style = ::testing::AddGlobalTestEnvironment(new ControlsStyle);

} // namespace
