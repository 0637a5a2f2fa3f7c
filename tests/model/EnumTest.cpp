// The helpers over the enumerations: state texts and the device family of a stored text.

#include "model/enums/DeviceFamilies.h"
#include "model/enums/StateTexts.h"

#include <gtest/gtest.h>

using namespace Wavoret::Common;

namespace {

// The type of the argument decides the prefix, so like-named states of controller, player,
// recorder and downloader give different texts. The result is an optional, and callers have to
// expect it to be empty.
TEST(Enums, StateTexts)
{
    EXPECT_EQ(StateText(ControllerState::STOPPED), QStringLiteral("CONTROLLER_STOPPED"));
    EXPECT_EQ(StateText(ControllerState::MANUAL), QStringLiteral("CONTROLLER_MANUAL"));
    EXPECT_EQ(StateText(ShadowPlayerState::PLAYING), QStringLiteral("PLAYER_PLAYING"));
    EXPECT_EQ(StateText(ShadowRecorderState::IDLINGRECORDING), QStringLiteral("RECORDER_IDLINGRECORDING"));
    EXPECT_EQ(StateText(ShadowRecorderState::RECORD_WAIT), QStringLiteral("RECORDER_RECORD_WAIT"));
    EXPECT_EQ(StateText(ShadowDownloaderState::INACTIVE), QStringLiteral("DOWNLOADER_INACTIVE"));
    // The text cannot be built from the enumerator's name: CANCELED gives the text of a stopped
    // downloader.
    EXPECT_EQ(StateText(ShadowDownloaderState::CANCELED), QStringLiteral("DOWNLOADER_STOPPED"));

    // these states leave the text as it was
    EXPECT_EQ(StateText(ControllerState::NONE), std::nullopt);
    EXPECT_EQ(StateText(ControllerState::TERMINATED), std::nullopt);
    EXPECT_EQ(StateText(ShadowDownloaderState::TAGGING), std::nullopt);
    // 0 names no member of ControllerState, and such a number gives no text either.
    EXPECT_EQ(StateText(ControllerState(0)), std::nullopt);
}

// The whole text has to match, case included: Windows.Desktop gives DESKTOP, windows.desktop gives
// UNKNOWN. A text without a family and a null QString end in UNKNOWN as well, so there is no
// separate failure to handle.
TEST(Enums, DeviceFamilyFromStoredText)
{
    const std::vector<std::pair<QString, DeviceFamily>> cases = {
        {QStringLiteral("Windows.Mobile"), DeviceFamily::MOBILE},
        {QStringLiteral("Windows.Desktop"), DeviceFamily::DESKTOP},
        {QStringLiteral("Windows.IoT"), DeviceFamily::IOT},
        {QStringLiteral("Windows.Xbox"), DeviceFamily::XBOX},
        {QStringLiteral("Windows.Tablet"), DeviceFamily::TABLET},
        {QStringLiteral("Windows.SurfaceHub"), DeviceFamily::SURFACEHUB},
        {QStringLiteral("Windows.Team"), DeviceFamily::UNKNOWN},
        {QStringLiteral("Windows.Holographic"), DeviceFamily::UNKNOWN},
        {QStringLiteral("windows.desktop"), DeviceFamily::UNKNOWN},
        {QString(), DeviceFamily::UNKNOWN},
    };
    for (const auto &[text, family] : cases)
        EXPECT_EQ(DeviceFamilyFromText(text), family) << text.toStdString();
}

} // namespace
