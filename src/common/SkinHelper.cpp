/*
 * Reads a JSON array of skins on first use and keeps it, with the chosen default, in process-wide
 * state under one lock. Lookups load the list when it is absent and then answer from memory. A
 * file that cannot be read still leaves a loaded, empty list, so lookups do not try it again until
 * LoadSkins or UseSkinsFile is called.
 */
#include "SkinHelper.h"

#include "JsonParts.h"
#include "ObjectConverter.h"
#include "common/logs/ImprovedLogger.h"
#include "common/settings/LocalSettings.h"

#include <QFile>

#include <mutex>
#include <optional>

namespace Wavoret::Shared {

namespace {

// The lock also covers the tests for a loaded list, so no reader sees a half-made one.
std::recursive_mutex readFileLock;
QString skinsFile = QStringLiteral(":/Skins.json");
std::optional<QList<std::shared_ptr<SkinHelper::Skin>>> skinList;
std::shared_ptr<SkinHelper::Skin> defaultSkin;

void LogError(const QString &fullText)
{
    Common::Logs::ImprovedLogger::Instance().AddToLog({QStringLiteral("SkinHelper : ReadFromDefaultFile : Error"), fullText});
}

} // namespace

std::shared_ptr<SkinHelper::Skin> SkinHelper::GetSkin(const QString &appThemeStyle)
{
    std::lock_guard lk(readFileLock);
    if (!skinList)
        LoadSkins();
    for (const auto &skin : *skinList) {
        if (skin->key() == appThemeStyle)
            return skin;
    }
    return defaultSkin;
}

std::shared_ptr<SkinHelper::Skin> SkinHelper::GetDefaultSkin()
{
    std::lock_guard lk(readFileLock);
    if (!skinList)
        LoadSkins();
    return defaultSkin;
}

void SkinHelper::LoadSkins()
{
    // GetSkin and GetDefaultSkin call this with the lock already held, which is why the mutex is
    // recursive.
    std::lock_guard lk(readFileLock);
    skinList = ReadFromDefaultFile(skinsFile);
    defaultSkin = nullptr;
    for (const auto &skin : *skinList) {
        if (skin->isDefault()) {
            defaultSkin = skin;
            break;
        }
    }
    // The theme and the setting need a skin even when none is marked.
    if (!defaultSkin && !skinList->isEmpty())
        defaultSkin = skinList->first();
}

QList<std::shared_ptr<SkinHelper::Skin>> SkinHelper::ReadFromDefaultFile(const QString &fileName)
{
    QList<std::shared_ptr<Skin>> skins;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LogError(fileName + QStringLiteral(": ") + file.errorString());
        return skins;
    }
    const auto elements = Common::JsonParts::ParseArray(QString::fromUtf8(file.readAll()));
    if (!elements) {
        LogError(fileName + QStringLiteral(": not a JSON array"));
        return skins;
    }
    for (const auto &element : elements->Parts()) {
        auto skin = Common::ObjectConverter::Deserialize<Skin>(element.text);
        // Stopping here keeps null pointers out of the list, which the lookups dereference
        // untested. If the third of five elements is unreadable, the first two are kept.
        if (!skin)
            break;
        skins.append(std::move(skin));
    }
    return skins;
}

QUrl SkinHelper::GetResourceDirectory(const QString &appThemeStyle)
{
    GetSkin(appThemeStyle);
    if (appThemeStyle == QLatin1String("Dark") || appThemeStyle == QLatin1String("Light"))
        return {};
    const QString path = QStringLiteral("/Skins/") + appThemeStyle + QStringLiteral("Free.qml");
    // QFile wants the resource path with a leading colon, the returned address the qrc scheme: for
    // a key "Blue" the test is on ":/Skins/BlueFree.qml" and the result is
    // "qrc:/Skins/BlueFree.qml".
    if (!QFile::exists(QLatin1Char(':') + path))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(path);
    return url;
}

ApplicationTheme SkinHelper::GetApplicationTheme(const std::shared_ptr<Skin> &skin)
{
    // A null skin and any requested theme other than exactly "Light" count as dark.
    return skin && skin->requestedTheme() == QLatin1String("Light") ? ApplicationTheme::Light : ApplicationTheme::Dark;
}

void SkinHelper::ConnectThemeSettingDefault()
{
    Common::Settings::LocalSettings::SetDefaultSkinKeySource([] {
        const auto skin = GetDefaultSkin();
        return skin ? skin->key() : QString();
    });
}

void SkinHelper::UseSkinsFile(const QString &fileName)
{
    // Skins already handed out stay valid, since their holders share ownership.
    std::lock_guard lk(readFileLock);
    skinsFile = fileName;
    skinList.reset();
    defaultSkin = nullptr;
}

} // namespace Wavoret::Shared
