#pragma once
// The colour skins of the package's skins list: which skin a key names, which one is the default,
// and where a skin's own resources lie. The list is read once, on first use.

#include "model/skins/Skin.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace Wavoret::Shared {

enum class ApplicationTheme { Light, Dark };

class SkinHelper {
public:
    using Skin = Common::Skins::Skin;

    // The skin with exactly that key, else the default skin.
    static std::shared_ptr<Skin> GetSkin(const QString &appThemeStyle);
    // The first skin marked default, else the first skin; nothing only when the list has no skin.
    static std::shared_ptr<Skin> GetDefaultSkin();
    static void LoadSkins();
    // The skins of a JSON array in file order, up to the first element that is no skin.
    static QList<std::shared_ptr<Skin>> ReadFromDefaultFile(const QString &fileName);
    // The skin's resource file, if the package has one; the built-in "Dark" and "Light" need none.
    static QUrl GetResourceDirectory(const QString &appThemeStyle);
    static ApplicationTheme GetApplicationTheme(const std::shared_ptr<Skin> &skin);

    // Makes the default skin's key the first value of the theme setting; start-up calls it once,
    // before anything reads that setting.
    static void ConnectThemeSettingDefault();

    // For tests: forgets the list; the next use reads this file instead of the package's.
    static void UseSkinsFile(const QString &fileName);
};

} // namespace Wavoret::Shared
