#pragma once
// Small text helpers shared by the requests, the recorder and the views.

#include <QString>

#include <chrono>

namespace Wavoret::Common {

class Helper {
public:
    // Empty text when the layout setting is "List", otherwise "normal".
    static QString GetTilemodeStatus();
    // Whether the main window is in landscape orientation (wider than tall); true until the views
    // say otherwise. Any thread.
    static bool IsLandscapeOrientation();
    static void SetLandscapeOrientation(bool isLandscape);
    // Standard base64 of the text's UTF-8 bytes.
    static QString ConvertFromTextToBase64(const QString &inputText);
    // "" for 0, "1 " + wordForSingle for 1, else the count, a blank and wordForMultiple.
    static QString GetFormatedWordsForTime(int timeCount, const QString &wordForSingle, const QString &wordForMultiple);
    // A duration in words: its hours and then its minutes, else its minutes, else its seconds; days are
    // not shown, and less than a second (or a negative duration) is the empty text.
    static QString GetTimeInFormatedWords(std::chrono::seconds time);
};

} // namespace Wavoret::Common
