// The reader against a real icecast2 fed by ffmpeg (see with-icecast.sh): titles set through the
// server's admin call must come back as title reports, each with the position and the first bytes of
// the pack that follows the title block.

#include "FakeStation.h"
#include "TaskRunner.h"

#include "engine/reader/ReaderModule.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>

using namespace Wavoret::Controller;
using namespace Wavoret::Controller::Stream;
using namespace Wavoret::Testing;

namespace {

// Sends the title to the server's admin call and returns the body of the answer, which the caller
// searches for the success text. The title is taken by value so that the coroutine owns it while
// it is suspended.
QCoro::Task<QByteArray> SetTitle(QString title)
{
    QUrl url(qEnvironmentVariable("WAVORET_ICECAST_SERVER") + QStringLiteral("/admin/metadata"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("mount"), qEnvironmentVariable("WAVORET_ICECAST_MOUNT"));
    query.addQueryItem(QStringLiteral("mode"), QStringLiteral("updinfo"));
    query.addQueryItem(QStringLiteral("song"), title);
    // The query has to be complete before the request is built, since the request keeps its own
    // copy of the URL.
    url.setQuery(query);
    QNetworkRequest request(url);
    const QByteArray credentials = (qEnvironmentVariable("WAVORET_ICECAST_ADMIN_USER") + QLatin1Char(':')
                                    + qEnvironmentVariable("WAVORET_ICECAST_ADMIN_PASSWORD"))
                                       .toUtf8();
    // The credentials go out with the first request, so the server need not ask for them with a
    // 401 first.
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);
    co_await reply;
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    co_return answer;
}

} // namespace

// Sets two titles one after the other and follows each through two paths: the title report with
// its position and bytes, and the recorder channel, whose packs are noted by position. A report is
// right when its bytes equal the start of the pack noted at the same position.
TEST(IcecastStation, AdminTitleChangesReachTheTitleReports)
{
    ASSERT_FALSE(qEnvironmentVariable("WAVORET_ICECAST_STREAM").isEmpty()) << "run inside with-icecast.sh";
    auto reports = std::make_shared<FakeStreamReports>();
    reports->mirrors = {qEnvironmentVariable("WAVORET_ICECAST_STREAM")};
    auto packLock = std::make_shared<Wavoret::Common::AsyncLock>();
    ReaderModule reader(QStringLiteral("session"), QStringLiteral("server"), QStringLiteral("icecast"),
                        QStringLiteral("MP3"), packLock, reports);
    ASSERT_TRUE(RunTask(reader.StartConnectionToTheStation()).value_or(false));
    EXPECT_EQ(reader.StreamType(), Wavoret::Common::MediaStreamType::MP3);
    EXPECT_EQ(reader.Id3BitRate(), 128000);
    const quint32 metaint = reader.IcyMetaint();
    // Asserted rather than expected, because the pack positions and the modulus below are worked
    // out from this value.
    ASSERT_EQ(metaint, 16000u);

    // Every pack the recorder is handed, by the stream position of its first byte.
    std::map<quint64, QByteArray> packStarts;
    DataChannel *recorder = reader.RecorderChannel();
    QObject::connect(recorder, &DataChannel::OnChannelIsFilled, recorder, [&] {
        QByteArray pack;
        recorder->GetBytesFromChannel(pack, false);
        // During the signal the read count stands at the end of the pack just delivered, so one
        // interval is taken off to get its start: at 48000 bytes read, the pack began at 32000.
        // The direct connection matters, as a later call could see a count that has moved on. 64
        // bytes are kept to match the sequence in a report.
        packStarts[reader.ReadBytesFromStream() - metaint] = pack.left(64);
        recorder->NotifyCleared();
    }, Qt::DirectConnection);
    recorder->StartStreamChannel();

    // The second title is 80 characters long. Framed as StreamTitle='...'; it takes at least 95
    // bytes, so its block spans six or more of the 16-byte units in which the block length is
    // counted.
    const QString titles[] = {
        QStringLiteral("First Artist - Opening Song"),
        QStringLiteral("Second Artist - A (Longer) Title, With Punctuation & More Than Forty-Eight Bytes"),
    };
    // Index of the first report not yet matched, so the search for the second title cannot fall
    // back on reports from before the first match.
    qsizetype seen = 0;
    for (const QString &title : titles) {
        const QByteArray answer = RunTask(SetTitle(title)).value_or(QByteArray());
        ASSERT_TRUE(answer.contains("Metadata update successful")) << answer.constData();
        const QString expected = QString::fromLatin1(title.toLatin1().toBase64());
        // The first report of the title after the ones already matched.
        auto find = [&] {
            const auto calls = reports->Calls(QStringLiteral("TagsChanged"));
            for (qsizetype i = seen; i < calls.size(); ++i) {
                if (calls.at(i).args.at(3) == expected) {
                    return i;
                }
            }
            // The cast gives both returns the same type, which the deduced return type of the
            // lambda requires.
            return qsizetype(-1);
        };
        ASSERT_TRUE(WaitUntil([&] { return find() >= 0; }, 15s)) << title.toStdString();
        seen = find();
        // The match is read and the index then moves one past it, ready for the next title.
        const QStringList report = reports->Calls(QStringLiteral("TagsChanged")).at(seen++).args;
        const quint64 position = report.at(6).toULongLong();
        // Title blocks lie only between packs, so a position such as 32000 passes and 32064 does
        // not.
        EXPECT_EQ(position % metaint, 0u) << title.toStdString();
        // The report can come before the pack that follows the title block has reached the
        // recorder. Without this wait, at() below would throw for a position not yet in the map.
        ASSERT_TRUE(WaitUntil([&] { return packStarts.count(position) == 1; }, 5s)) << title.toStdString();
        EXPECT_EQ(QByteArray::fromBase64(report.at(4).toLatin1()), packStarts.at(position)) << title.toStdString();
    }
    // The reader is shut down while the map and the reports used by its callbacks still exist; the
    // single end report may arrive a little later.
    EXPECT_TRUE(RunTask(reader.Destroy()));
    EXPECT_TRUE(WaitUntil([&] { return reports->Calls(QStringLiteral("ConnectionEnded")).size() == 1; }, 5s));
}
