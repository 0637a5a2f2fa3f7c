// The stream format that directory requests send, from the two format switches.

#include "api/requests/ApiRequestsSettings.h"

#include <gtest/gtest.h>

namespace {

using Wavoret::Api::Requests::ApiRequestsSettings;

TEST(ApiRequestsSettings, StreamFormatFollowsTheTwoSwitches)
{
    struct Case {
        QString mp3, aac, format;
    };
    // With both switches off the format is the same as with both on, and an MP3 switch set to a
    // null string counts as on.
    const Case cases[] = {
        {"1", "1", "mp3,aac"}, {"1", "0", "mp3"}, {"0", "1", "aac"}, {"0", "0", "mp3,aac"}, {QString(), "1", "mp3,aac"},
    };
    for (const Case &c : cases) {
        // The settings are static and outlast a row, so both are written before each reading.
        ApiRequestsSettings::SetMp3StreamFormatState(c.mp3);
        ApiRequestsSettings::SetAacStreamFormatState(c.aac);
        EXPECT_EQ(ApiRequestsSettings::GetStreamFormat().toStdString(), c.format.toStdString())
            << c.mp3.toStdString() << "/" << c.aac.toStdString();
    }
}

} // namespace
