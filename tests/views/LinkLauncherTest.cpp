// Links reach the desktop's browser only when they are http or https.

#include "LinkCatcher.h"
#include "ProcessLogTest.h"
#include "views/LinkLauncher.h"

namespace Wavoret::Testing {
namespace {

using Shared::Views::LinkLauncher;

// Gives each link to LaunchUri and checks the result in three places: the returned value, the
// links caught, and the refusals in the log, which LogText of the base class reads.
class LinkLauncherTest : public ProcessLogTest {};

TEST_F(LinkLauncherTest, OnlyHttpAndHttpsLinksWithAHostAreOpened)
{
    struct Case {
        QString link;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/news?id=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/file", false},
        {"smb://example.org/share", false},
        {"https:no-host", false},
        {"https://", false},
        {"/home/user/file.mp3", false},
        {"", false},
    };
    // The refused schemes are caught too, so a link opened by mistake fails the test instead of
    // reaching the desktop.
    LinkCatcher links({"http", "https", "file", "javascript", "mailto", "ftp", "smb"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        links.opened.clear();
        // The log grows from case to case, so only the difference counts: one more line for a
        // refused link, none for an opened one.
        const qsizetype logged = LogText().count(QStringLiteral("LinkLauncher : LaunchUri : refused"));
        EXPECT_EQ(LinkLauncher::LaunchUri(QUrl(c.link)), c.opened);
        EXPECT_EQ(links.opened.size(), c.opened ? 1 : 0);
        EXPECT_EQ(LogText().count(QStringLiteral("LinkLauncher : LaunchUri : refused")), logged + (c.opened ? 0 : 1));
    }
}

} // namespace
} // namespace Wavoret::Testing
