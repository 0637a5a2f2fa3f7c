#pragma once
// Configuration values of the package, by key: the [WavoretConfig] section of the installation's
// configuration file.

#include <QString>

namespace Wavoret::Common {

class AppConfig {
public:
    enum class keys { HockeyAppId = 0 };

    static AppConfig &Instance();

    // Empty text when the package holds no value under the key's name.
    QString getString(keys key) const;

private:
    AppConfig() = default;
};

} // namespace Wavoret::Common
