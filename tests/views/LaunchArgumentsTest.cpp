// The item a command line names: read from the options, and its id checked before it can reach a
// request path or the log.

#include "TempHome.h"
#include "views/LaunchArguments.h"

namespace Wavoret::Testing {
namespace {

using Shared::Views::LaunchActivatedEventArgs;
using Shared::Views::LaunchArguments;

// Sends whole command lines through FromCommandLine and on to ToLaunchParameters, then compares
// the kind, the id and whether a problem was reported. The problem flag tells an item that was not
// given from one that was refused, as both yield no parameters. The second test skips the command
// line and builds the arguments itself, to pass a kind that the cases here never produce.
TEST(LaunchArgumentsTest, OnlyAKnownKindWithAnIdOfIdCharactersBecomesLaunchParameters)
{
    struct Case {
        QStringList commandLine;
        QString kind;   // of the launch parameters; empty: none
        QString id;
        bool problem;   // reported for the log
    };
    // The limit is inclusive: an id of exactly this length is accepted, and one more character is
    // refused.
    const QString longest(LaunchArguments::MAX_ID_LENGTH, u'a');
    // A missing or empty id counts as nothing given, without a problem. Letters, digits, "-", "_"
    // and "." are accepted, yet ".." and a leading "-" are refused. An unknown option is passed
    // over, and radio is the one used when a podcast follows it.
    const Case cases[] = {
        {{"wavoret"}, "", "", false},
        {{"wavoret", "--radio", "station-01"}, "radio", "station-01", false},
        {{"wavoret", "--podcast=pod_noise.2"}, "podcast", "pod_noise.2", false},
        {{"wavoret", "--radio=st-01"}, "radio", "st-01", false},
        {{"wavoret", "--radio", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"}, "radio",
         "3f2504e0-4f89-41d3-9a0c-0305e82c3301", false},
        {{"wavoret", "--radio", longest}, "radio", longest, false},
        {{"wavoret", "--unknown", "--radio", "st-01"}, "radio", "st-01", false},
        {{"wavoret", "--radio", "st-01", "--podcast", "pod-1"}, "radio", "st-01", false},
        {{"wavoret", "--radio", ""}, "", "", false},
        {{"wavoret", "--radio"}, "", "", false},
        {{"wavoret", "--radio", longest + u'a'}, "", "", true},
        {{"wavoret", "--radio", "../../session/new"}, "", "", true},
        {{"wavoret", "--radio", ".."}, "", "", true},
        {{"wavoret", "--radio", "st 01"}, "", "", true},
        {{"wavoret", "--radio", "st%2F01"}, "", "", true},
        {{"wavoret", "--radio", "st-01?resource=x"}, "", "", true},
        {{"wavoret", "--radio", "st-01\r\n[2017-01-01]: forged entry"}, "", "", true},
        {{"wavoret", "--podcast", QStringLiteral("подкаст")}, "", "", true},
        {{"wavoret", "--radio=-reverse"}, "", "", true},
        {{"wavoret", "--radio", "-reverse"}, "", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.commandLine.join(u' ').toStdString());
        QString problem;
        const auto parameters = LaunchArguments::ToLaunchParameters(LaunchArguments::FromCommandLine(c.commandLine), &problem);
        // A null result is mapped to empty texts, which is how the table writes "none".
        EXPECT_EQ(parameters ? parameters->Arguments() : QString(), c.kind);
        EXPECT_EQ(parameters ? parameters->TileId() : QString(), c.id);
        EXPECT_EQ(!problem.isEmpty(), c.problem) << problem.toStdString();
        // What the log shows of outside text stays on one line.
        EXPECT_FALSE(problem.contains(u'\n') || problem.contains(u'\r'));
    }
}

TEST(LaunchArgumentsTest, AKindThatNoTileGivesIsReported)
{
    QString problem;
    // The id is made of accepted characters, so the kind alone must cause the refusal.
    EXPECT_EQ(LaunchArguments::ToLaunchParameters(LaunchActivatedEventArgs{"episode", "ep-1"}, &problem), nullptr);
    EXPECT_FALSE(problem.isEmpty());
}

} // namespace
} // namespace Wavoret::Testing
