// The desktop launchers: which ids become files, what a launcher holds, how the desktop's own reader
// (gio) starts it, and writes that cannot happen.

#include "platform/DesktopLaunchers.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Wavoret::Platform {
namespace {

using Launcher = DesktopLaunchers::Launcher;

// Starts each test with no launchers' folder. SetUp removes twice because either thing may stand
// at that path: removeRecursively clears a folder but does nothing for a plain file, which is what
// AWriteThatCannotHappenIsAFailure leaves there.
class DesktopLaunchersTest : public Testing::TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        QDir(DesktopLaunchers::Folder()).removeRecursively();
        QFile::remove(DesktopLaunchers::Folder());
    }

    // Comes back sorted by name, QDir's default order, so tests can compare it with a fixed list.
    // A missing folder gives an empty list.
    static QStringList Launchers() { return QDir(DesktopLaunchers::Folder()).entryList(QDir::Files); }
};

TEST_F(DesktopLaunchersTest, OnlyPlainIdsNameALauncher)
{
    const struct {
        QString id;
        bool plain;
    } rows[] = {
        {QStringLiteral("s-1.a_B9"), true},
        {QString(DesktopLaunchers::MAX_ID_LENGTH, u'a'), true},
        {QString(DesktopLaunchers::MAX_ID_LENGTH + 1, u'a'), false},
        {QString(), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../../.bashrc"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a b"), false},
        {QStringLiteral("a;rm -rf ~"), false},
        {QStringLiteral("%u"), false},
        {QStringLiteral("st\u00e4tion"), false},
        {QStringLiteral("line\nbreak"), false},
        {QStringLiteral("-reverse"), false},
        {QStringLiteral("-"), false},
    };
    // Each id is tried twice, in the check alone and in a real write, so the two cannot drift
    // apart. The longest allowed id passes and one character more is refused.
    for (const auto &row : rows) {
        EXPECT_EQ(DesktopLaunchers::IsPlainId(row.id), row.plain) << row.id.toStdString();
        EXPECT_EQ(DesktopLaunchers::Write({QStringLiteral("radio"), row.id, QStringLiteral("Name"), {}}), row.plain)
            << row.id.toStdString();
    }
    // The id and the name are fine here, so only the kind can be the reason for the refusal.
    EXPECT_FALSE(DesktopLaunchers::Write({QStringLiteral("episode"), QStringLiteral("e1"), QStringLiteral("Name"), {}}))
        << "an unknown kind";
    // Just the two plain rows may have left files. They stand in sorted order, the id of repeated
    // a before s-1.a_B9, not in the order they were written.
    const QStringList written{QStringLiteral("wavoret-radio-%1.desktop").arg(QString(DesktopLaunchers::MAX_ID_LENGTH, u'a')),
                              QStringLiteral("wavoret-radio-s-1.a_B9.desktop")};
    EXPECT_EQ(Launchers(), written);
    // The listing covers the launchers' folder alone, so an id with parent steps is also looked
    // for in the home folder.
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/.bashrc.desktop")));
    EXPECT_FALSE(QFileInfo::exists(QDir(DesktopLaunchers::Folder()).filePath(QStringLiteral("../wavoret-radio-.."))));
}

TEST_F(DesktopLaunchersTest, ALauncherStartsTheProgramOnItsItemUnderTheItemsName)
{
    // The name holds what the format must escape: a backslash becomes two, and a line break and a
    // tab become \n and \t, so the name stays on one line. The %u stays as it is, since field
    // codes count in Exec and not in Name.
    ASSERT_TRUE(DesktopLaunchers::Write({QStringLiteral("podcast"), QStringLiteral("p-7"),
                                         QStringLiteral("Night \\ Day\nTalk\t%u"), QStringLiteral("/logos/p-7.png")}));
    // The test program is no wavoret binary: the launcher names the one on PATH.
    EXPECT_EQ(QString::fromUtf8(Testing::ReadBytes(DesktopLaunchers::Folder() + QStringLiteral("/wavoret-podcast-p-7.desktop"))),
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.5\n"
                             "Name=Night \\\\ Day\\nTalk\\t%u\n"
                             "Exec=wavoret --podcast=p-7\n"
                             "Terminal=false\n"
                             "Icon=/logos/p-7.png\n"));
    EXPECT_TRUE(DesktopLaunchers::Exists(QStringLiteral("podcast"), QStringLiteral("p-7")));
    // The same id under another kind is another launcher, so kind and id together decide the file.
    EXPECT_FALSE(DesktopLaunchers::Exists(QStringLiteral("radio"), QStringLiteral("p-7")));
}

TEST_F(DesktopLaunchersTest, TheDesktopsReaderStartsTheProgramWithTheLaunchArguments)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty()) << "scripts/setup installs libglib2.0-bin";
    // A program whose path needs quoting, which writes the arguments it got.
    QTemporaryDir place;
    // The space, double quotes, dollar sign and backslash each have a meaning in an Exec line, so
    // the program is found only if Content quotes and escapes the path rightly.
    const QString folder = place.filePath(QStringLiteral("my \"radio\" $apps\\"));
    const QString program = folder + QStringLiteral("/wavoret");
    const QString arguments = place.filePath(QStringLiteral("arguments.txt"));
    // printf repeats its format for each argument, so the file gets one line per argument and
    // shows how the command line was split.
    Testing::WriteText(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments.toUtf8() + "'\n");
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString entry = place.filePath(QStringLiteral("entry.desktop"));
    // Content is given the script's path, so the entry starts it and not a wavoret from PATH.
    Testing::WriteText(entry, DesktopLaunchers::Content({QStringLiteral("radio"), QStringLiteral("st-1.x"),
                                                         QStringLiteral("Station"), QStringLiteral("multimedia-player")},
                                                        program));

    QProcess launch;
    launch.start(gio, {QStringLiteral("launch"), entry});
    ASSERT_TRUE(launch.waitForFinished(10000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    // gio may exit before the started program has written, so the file is awaited. A new QFileInfo
    // each time avoids a cached size, and a file not there yet counts as 0.
    ASSERT_TRUE(Testing::WaitUntil([&] { return QFileInfo(arguments).size() > 0; }));
    // The whole file is compared, so an argument that was split or added fails too.
    EXPECT_EQ(QString::fromUtf8(Testing::ReadBytes(arguments)), QStringLiteral("--radio=st-1.x\n"));
}

TEST_F(DesktopLaunchersTest, RemovingTellsWhetherThereWasALauncher)
{
    EXPECT_FALSE(DesktopLaunchers::Remove(QStringLiteral("radio"), QStringLiteral("s1")));
    ASSERT_TRUE(DesktopLaunchers::Write({QStringLiteral("radio"), QStringLiteral("s1"), QStringLiteral("One"), {}}));
    EXPECT_TRUE(DesktopLaunchers::Remove(QStringLiteral("radio"), QStringLiteral("s1")));
    EXPECT_FALSE(DesktopLaunchers::Exists(QStringLiteral("radio"), QStringLiteral("s1")));
    // The first removal took the file, so a second one has nothing to remove and says so.
    EXPECT_FALSE(DesktopLaunchers::Remove(QStringLiteral("radio"), QStringLiteral("s1")));
    // An id with a slash is not plain, so it gets the same false as a launcher that is not there.
    EXPECT_FALSE(DesktopLaunchers::Remove(QStringLiteral("radio"), QStringLiteral("../applications")));
}

TEST_F(DesktopLaunchersTest, AWriteThatCannotHappenIsAFailure)
{
    // A file where the launchers' folder should be: no folder can be made there.
    Testing::WriteText(DesktopLaunchers::Folder(), "not a folder");
    EXPECT_FALSE(DesktopLaunchers::Write({QStringLiteral("radio"), QStringLiteral("s1"), QStringLiteral("One"), {}}));
    EXPECT_FALSE(DesktopLaunchers::Exists(QStringLiteral("radio"), QStringLiteral("s1")));
}

} // namespace
} // namespace Wavoret::Platform
