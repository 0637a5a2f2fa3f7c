/*
 * Turns counts and durations into short texts and holds one process-wide orientation flag.
 * GetTimeInFormatedWords splits a duration into parts and passes those it shows through
 * GetFormatedWordsForTime, with the singular and plural words looked up in Localization by key.
 * The flag is atomic, so reads and writes on different threads need no lock.
 */
#include "Helper.h"

#include "Localization.h"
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

QString Helper::GetTimeInFormatedWords(std::chrono::seconds time)
{
    // Components as a duration has them: negative ones never reach 1.
    const auto hours = time.count() / 3600 % 24;
    // Each part is the remainder below the next larger unit: 3725 seconds give 1 hour, 2 minutes
    // and 5 seconds, of which the hour and minutes are shown. Exactly 86400 seconds give 0 for all
    // three parts and so the empty text.
    const auto minutes = time.count() / 60 % 60;
    const auto seconds = time.count() % 60;
    auto words = [](qint64 count, const char *single, const char *multiple) {
        return GetFormatedWordsForTime(int(count), Localization::GetString(QLatin1String(single)),
                                       Localization::GetString(QLatin1String(multiple)));
    };
    if (hours >= 1) {
        const QString hourWords = words(hours, "time_item_Hour", "time_item_Hours");
        // Zero minutes are left out here, because their empty words would leave a trailing blank
        // after the hours.
        return minutes > 0 ? hourWords + u' ' + words(minutes, "time_item_Minute", "time_item_Minutes") : hourWords;
    }
    if (minutes >= 1) {
        return words(minutes, "time_item_Minute", "time_item_Minutes");
    }
    return seconds >= 1 ? words(seconds, "time_item_Second", "time_item_Seconds") : QString();
}

} // namespace Wavoret::Common
