/*
 * Passes requests from the caller's threads to a link living on a thread of its own, and filters
 * what the link reports. Connect and Disconnect raise the attempt number under the mutex and then
 * queue the work. Each connection event carries the number it was opened with, and Enter drops it
 * once that number is outdated.
 */
#include "XmppClient.h"

#include "XmppLink.h"

#include <QMutexLocker>

namespace Wavoret::Platform {

namespace {

// libstrophe logs in anonymously when the jid has no node.
bool IsAccountJid(const QString &jid)
{
    // The resource goes first because it may hold an @ itself: "a@b/x@y" is checked as "a@b".
    const QString bare = jid.section(QLatin1Char('/'), 0, 0);
    const qsizetype at = bare.indexOf(QLatin1Char('@'));
    // Refuses "@b" (at is 0), "a@" (at is the last index) and "a@b@c".
    return at > 0 && at < bare.size() - 1 && bare.indexOf(QLatin1Char('@'), at + 1) < 0;
}

} // namespace

// The link gets no parent, since Qt does not move an object with a parent to another thread.
XmppClient::XmppClient(QObject *parent) : QObject(parent), link(new XmppLink)
{
    thread.setObjectName(QStringLiteral("xmpp"));
    link->moveToThread(&thread);
    connect(&thread, &QThread::finished, link, &QObject::deleteLater);
    connect(
        link, &XmppLink::Connected, this,
        [this](quint64 of) {
            if (Enter(of, State::Connected)) {
                emit Connected();
            }
        },
        Qt::DirectConnection);
    connect(
        link, &XmppLink::Ended, this,
        [this](quint64 of, End end) {
            if (Enter(of, State::Disconnected)) {
                emit Disconnected(end);
            }
        },
        Qt::DirectConnection);
    connect(
        link, &XmppLink::MessageReceived, this,
        [this](quint64 of, const QString &body, const QString &sender) {
            // The state is already Connected here; the call serves to drop messages of an outdated
            // attempt.
            if (Enter(of, State::Connected)) {
                emit MessageReceived(body, sender);
            }
        },
        Qt::DirectConnection);
    connect(link, &XmppLink::LogWritten, this, &XmppClient::LogWritten, Qt::DirectConnection);
    thread.start();
}

XmppClient::~XmppClient()
{
    Stop();
}

void XmppClient::Stop()
{
    disconnect(link, nullptr, this, nullptr);
    thread.quit();
    thread.wait();
}

bool XmppClient::Connect(const QString &jid, const QString &password, const QString &host, quint16 port)
{
    if (!IsAccountJid(jid)) {
        return false;
    }
    quint64 of = 0;
    {
        QMutexLocker lock(&mutex);
        // After Connect takes 1 and Disconnect raises it to 2, a late event of 1 no longer
        // matches.
        of = ++attempt;
        state = State::Connecting;
    }
    const XmppLink::Account account{jid, password, host, port};
    // The lambda holds copies, as it runs after this call may have returned.
    QMetaObject::invokeMethod(
        link, [target = link, of, account] { target->Open(of, account); }, Qt::QueuedConnection);
    return true;
}

void XmppClient::Disconnect()
{
    {
        QMutexLocker lock(&mutex);
        ++attempt;
        state = State::Disconnected;
    }
    QMetaObject::invokeMethod(link, [target = link] { target->Close(); }, Qt::QueuedConnection);
}

XmppClient::State XmppClient::CurrentState() const
{
    QMutexLocker lock(&mutex);
    return state;
}

bool XmppClient::Enter(quint64 of, State next)
{
    // Comparing and setting under one lock keeps an old event from overwriting a newer attempt's
    // state. The lock is released before the caller emits, so a handler may call Connect or
    // Disconnect without deadlock.
    QMutexLocker lock(&mutex);
    if (of != attempt) {
        return false;
    }
    state = next;
    return true;
}

} // namespace Wavoret::Platform
