#include "engine/download/HistoryDownloadingOperator.h"

#include "common/FolderWorker.h"
#include "common/ObjectConverter.h"

#include "TaskRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <thread>

using namespace Wavoret::Testing;
using Wavoret::Common::FolderWorker;
using Wavoret::Common::ObjectConverter;
using Wavoret::Downloader::HistoryDownloadingOperator;
using Item = HistoryDownloadingOperator::Item;

namespace {

std::shared_ptr<Item> Entry(const QString &guid)
{
    auto item = std::make_shared<Item>();
    item->set_DownloadGuid(guid);
    item->set_EpisodeOriginName(QStringLiteral("Episode ") + guid);
    item->set_PodcastOriginName(QStringLiteral("Night: Talk"));
    item->set_EpisodeMediaType(QStringLiteral("bXAzZG93bmxvYWRpbmc="));
    return item;
}

QString Guids(const HistoryDownloadingOperator::ItemList &list)
{
    QStringList guids;
    for (const auto &item : list)
        guids << item->DownloadGuid();
    return QStringLiteral("") + guids.join(u' '); // never null: null stands for no list
}

// The guids the file holds now; null when it holds no readable list.
QString FileGuids()
{
    const auto list = ObjectConverter::Deserialize<HistoryDownloadingOperator::ItemList>(
        QString::fromUtf8(ReadBytes(FolderWorker::EpisodeHistoryFilePath())));
    return list ? Guids(*list) : QString();
}

class DownloadHistoryTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        WriteText(FolderWorker::EpisodeHistoryFilePath(), {});
    }
};

struct EditCase {
    const char *name;
    const char *edits; // "+g" adds g, "-g" removes g, "*" clears
    const char *after;
    friend void PrintTo(const EditCase &c, std::ostream *os) { *os << c.edits; }
};

class HistoryEdits : public DownloadHistoryTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(HistoryEdits, ListAndFileAgreeAndSurviveAReload)
{
    HistoryDownloadingOperator history;
    for (const QString &edit : QString::fromLatin1(GetParam().edits).split(u' ', Qt::SkipEmptyParts)) {
        if (edit == u"*")
            history.ClearDownloadingHistoryList();
        else if (edit.startsWith(u'+'))
            history.AddReadyDownloadHistoryList(Entry(edit.mid(1)));
        else
            history.RemoveFromDownloadHistoryList(edit.mid(1));
    }
    const QString after = QString::fromLatin1(GetParam().after);
    EXPECT_EQ(Guids(history.HistoryDownloadingList()), after);
    ASSERT_TRUE(WaitUntil([&] {
        const QString now = FileGuids();
        return !now.isNull() && now == after;
    })) << FileGuids().toStdString();

    HistoryDownloadingOperator reloaded;
    ASSERT_TRUE(RunTask(reloaded.GetAllActualHistoryDownloading()));
    EXPECT_EQ(Guids(reloaded.HistoryDownloadingList()), after);
    if (!after.isEmpty()) {
        const auto first = reloaded.GetItemByDownloadingGuid(after.section(u' ', 0, 0));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->PodcastOriginName(), QStringLiteral("Night: Talk"));
        EXPECT_EQ(first->EpisodeMediaType(), QStringLiteral("bXAzZG93bmxvYWRpbmc="));
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, HistoryEdits,
    ::testing::Values(EditCase{"Add", "+a +b", "a b"},
        EditCase{"RemoveFirstOfTwins", "+a +b +a -a", "b a"},
        EditCase{"RemoveUnknownKeepsAll", "+a +b -zz", "a b"},
        EditCase{"RemoveLast", "+a -a", ""},
        EditCase{"ClearThenAdd", "+a +b * +c", "c"},
        EditCase{"Clear", "+a +b *", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadHistoryTest, LookupMatchesTheGuidExactly)
{
    HistoryDownloadingOperator history;
    history.AddReadyDownloadHistoryList(Entry(QStringLiteral("6f1c2a90-3b4d")));
    EXPECT_TRUE(history.GetItemByDownloadingGuid(QStringLiteral("6f1c2a90-3b4d")));
    EXPECT_FALSE(history.GetItemByDownloadingGuid(QStringLiteral("6F1C2A90-3B4D")));
    EXPECT_FALSE(history.GetItemByDownloadingGuid(QStringLiteral("6f1c2a90")));
}

struct ReloadCase {
    const char *name;
    const char *fileText; // null: no file at all
    friend void PrintTo(const ReloadCase &c, std::ostream *os) { *os << c.name; }
};

class HistoryReload : public DownloadHistoryTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(HistoryReload, AnUnusableFileKeepsTheList)
{
    HistoryDownloadingOperator history;
    history.set_HistoryDownloadingList({Entry(QStringLiteral("kept"))});
    const QString file = FolderWorker::EpisodeHistoryFilePath();
    if (GetParam().fileText)
        WriteText(file, GetParam().fileText);
    else
        QFile::remove(file);
    ASSERT_TRUE(RunTask(history.GetAllActualHistoryDownloading()));
    EXPECT_EQ(Guids(history.HistoryDownloadingList()), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(Files, HistoryReload,
    ::testing::Values(ReloadCase{"Missing", nullptr}, ReloadCase{"Empty", ""},
        ReloadCase{"BrokenOff", R"([{"DownloadGuid":"x")"}, ReloadCase{"NoArray", R"({"DownloadGuid":"x"})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadHistoryTest, RapidEditsFromTwoThreadsLeaveTheLastListWholeInTheFile)
{
    HistoryDownloadingOperator history;
    const auto addMany = [&](const QString &prefix) {
        for (int i = 0; i < 150; ++i)
            history.AddReadyDownloadHistoryList(Entry(prefix + QString::number(i)));
    };
    std::thread other(addMany, QStringLiteral("t"));
    addMany(QStringLiteral("m"));
    other.join();
    history.RemoveFromDownloadHistoryList(QStringLiteral("m0"));

    const QString last = Guids(history.HistoryDownloadingList());
    const QString file = FolderWorker::EpisodeHistoryFilePath();
    bool alwaysWhole = true;
    ASSERT_TRUE(WaitUntil([&] {
        const QString now = FileGuids();
        // a reader never sees half a file: an empty one only before the first write lands
        alwaysWhole = alwaysWhole && (!now.isNull() || ReadBytes(file).isEmpty());
        return !now.isNull() && now == last;
    }));
    EXPECT_TRUE(alwaysWhole);
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
        QStringList{QString::fromLatin1(FolderWorker::EPISODE_HISTORY_FILE)});
}

TEST_F(DownloadHistoryTest, AFileMadeAfterEditsReceivesTheLatestList)
{
    const QString file = FolderWorker::EpisodeHistoryFilePath();
    QFile::remove(file);
    HistoryDownloadingOperator history;
    history.AddReadyDownloadHistoryList(Entry(QStringLiteral("a")));
    history.AddReadyDownloadHistoryList(Entry(QStringLiteral("b")));
    // a later file then receives only later writes
    WriteText(file, {});
    history.RemoveFromDownloadHistoryList(QStringLiteral("a"));
    EXPECT_TRUE(WaitUntil([] { return FileGuids() == QStringLiteral("b"); }));
}

} // namespace
