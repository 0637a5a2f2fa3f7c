#include "Helper.h"

#include "settings/ApplicationSettings.h"

#include <atomic>

namespace Wavoret::Common {

namespace {

std::atomic<bool> landscapeOrientation{true};

} // namespace

QString Helper::GetTilemodeStatus()
{
    return Settings::ApplicationSettings::LayoutStyle() == QLatin1String("List") ? QString() : QStringLiteral("normal");
}

bool Helper::IsLandscapeOrientation()
{
    return landscapeOrientation.load();
}

void Helper::SetLandscapeOrientation(bool isLandscape)
{
    landscapeOrientation.store(isLandscape);
}

QString Helper::ConvertFromTextToBase64(const QString &inputText)
{
    return QString::fromLatin1(inputText.toUtf8().toBase64());
}

QString Helper::GetFormatedWordsForTime(int timeCount, const QString &wordForSingle, const QString &wordForMultiple)
{
    if (timeCount == 0) {
        return {};
    }
    return QString::number(timeCount) + u' ' + (timeCount == 1 ? wordForSingle : wordForMultiple);
}

} // namespace Wavoret::Common
