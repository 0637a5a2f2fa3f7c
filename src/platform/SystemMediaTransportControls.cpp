/*
 * Holds what the media overlay shows and offers, and publishes it on the session bus. The setters
 * store a value under one mutex and announce real changes through SendChanged; client calls arrive
 * through the two adaptors, which read the same fields or end in Press and its ButtonPressed
 * signal. While disabled the state is still kept but not announced, so clients find current values
 * once the name is taken. The mutex is not recursive: code that holds it must use the fields
 * directly and not the public getters.
 */
#include "SystemMediaTransportControls.h"

#include "MprisPlayerAdaptor.h"
#include "MprisRootAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

namespace Wavoret::Platform {

namespace {
Q_LOGGING_CATEGORY(lcMediaControls, "wavoret.platform.mediacontrols")

const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// An object path allows only [A-Za-z0-9_] in an element: anything else of the id is escaped.
QDBusObjectPath TrackId(const QString &appMediaId)
{
    // An empty id maps to the path MPRIS reserves for "no track".
    if (appMediaId.isEmpty()) {
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    }
    QString element;
    for (const char byte : appMediaId.toUtf8()) {
        // Works on UTF-8 bytes: "a-1" becomes "a_2d1" and "é" becomes "_c3_a9". The 0x80 test is
        // needed because isLetterOrNumber also accepts Latin-1 letters such as 0xc3. An underscore
        // is itself escaped, as "_5f", so different ids cannot end up with the same path.
        if (QChar::isLetterOrNumber(uchar(byte)) && uchar(byte) < 0x80) {
            element += QLatin1Char(byte);
        } else {
            element += QStringLiteral("_%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
        }
    }
    return QDBusObjectPath(QStringLiteral("/org/wavoret/track/") + element);
}

// Other processes cannot read our resources: a picture of our own is copied into the cache folder
// once and named by its file there. Only file and web addresses are handed on as they are.
QString ArtUrl(const QUrl &thumbnail)
{
    const QString scheme = thumbnail.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return thumbnail.toString(QUrl::FullyEncoded);
    }
    if (scheme != QLatin1String("qrc")) {
        return {};
    }
    // Turns the address into the form QFile opens: "qrc:/images/a.png" has the path
    // "/images/a.png" and becomes ":/images/a.png".
    const QString resource = QLatin1Char(':') + thumbnail.path();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString target = folder + QLatin1Char('/') + QFileInfo(resource).fileName();
    QFile source(resource);
    // A cached file with the same name and size is reused; one of another size is replaced.
    if (!QFileInfo::exists(target) || QFileInfo(target).size() != source.size()) {
        QSaveFile copy(target);
        // The order counts: the folder has to exist before QSaveFile can create its file there,
        // and the source must be open before it is read. The target changes only at commit, so a
        // failed copy leaves an earlier one as it was.
        if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(folder) || !copy.open(QIODevice::WriteOnly)
            || copy.write(source.readAll()) != source.size() || !copy.commit()) {
            qCWarning(lcMediaControls) << "SystemMediaTransportControls : ArtUrl : the cover" << resource
                                       << "could not be copied to" << target;
            return {};
        }
    }
    return QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
}

QVariantMap MetadataOf(const SmtcDisplay &display)
{
    // The track id is wrapped as an object path because a plain string would go out with the wrong
    // D-Bus type. The artist is a list because MPRIS defines it as one; a non-empty text becomes a
    // single entry even if it names several people.
    QVariantMap metadata{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackId(display.AppMediaId))},
        {QStringLiteral("xesam:title"), display.Title},
        {QStringLiteral("xesam:artist"), display.Artist.isEmpty() ? QStringList() : QStringList{display.Artist}},
    };
    const QString art = ArtUrl(display.Thumbnail);
    // Without a usable cover the key is left out, not sent empty.
    if (!art.isEmpty()) {
        metadata.insert(QStringLiteral("mpris:artUrl"), art);
    }
    return metadata;
}
} // namespace

SystemMediaTransportControls &SystemMediaTransportControls::Instance()
{
    static SystemMediaTransportControls controls;
    return controls;
}

SystemMediaTransportControls::SystemMediaTransportControls(QObject *parent) : QObject(parent)
{
    // Both adaptors become children of this object and must exist before set_IsEnabled registers
    // it, as the registration exports adaptors only.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    // Gives clients a valid track id, the "no track" path, even before the first Commit.
    metadata = MetadataOf(display);
    // The instance outlives the application object: leave the bus while it is still there.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { set_IsEnabled(false); });
    }
}

SystemMediaTransportControls::~SystemMediaTransportControls()
{
    if (QCoreApplication::instance() != nullptr) {
        set_IsEnabled(false);
    }
}

bool SystemMediaTransportControls::IsEnabled() const
{
    return Read(isEnabled);
}

bool SystemMediaTransportControls::set_IsEnabled(bool value)
{
    QMutexLocker locker(&mutex);
    if (value == isEnabled) {
        return true;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!value) {
        isEnabled = false;
        // Leaving runs in the opposite order to joining: the name goes first, so clients see the
        // player vanish before its object does.
        bus.unregisterService(QString::fromLatin1(kBusName));
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return true;
    }
    // The object is registered before the name, so a client that reacts to the name's appearance
    // already finds something to query.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMediaControls) << "SystemMediaTransportControls : Enable : no session bus:"
                                   << bus.lastError().message();
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(kBusName))) {
        qCWarning(lcMediaControls) << "SystemMediaTransportControls : Enable : the name" << kBusName
                                   << "was refused:" << bus.lastError().message();
        // Undone so that a later attempt starts afresh; registering a path that is still occupied
        // would fail.
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    isEnabled = true;
    return true;
}

bool SystemMediaTransportControls::IsPlayEnabled() const
{
    return Read(isPlayEnabled);
}

void SystemMediaTransportControls::set_IsPlayEnabled(bool value)
{
    SetFlag(isPlayEnabled, value, "CanPlay");
}

bool SystemMediaTransportControls::IsPauseEnabled() const
{
    return Read(isPauseEnabled);
}

void SystemMediaTransportControls::set_IsPauseEnabled(bool value)
{
    SetFlag(isPauseEnabled, value, "CanPause");
}

bool SystemMediaTransportControls::IsPreviousEnabled() const
{
    return Read(isPreviousEnabled);
}

void SystemMediaTransportControls::set_IsPreviousEnabled(bool value)
{
    SetFlag(isPreviousEnabled, value, "CanGoPrevious");
}

bool SystemMediaTransportControls::IsNextEnabled() const
{
    return Read(isNextEnabled);
}

void SystemMediaTransportControls::set_IsNextEnabled(bool value)
{
    SetFlag(isNextEnabled, value, "CanGoNext");
}

SystemMediaTransportControls::MediaPlaybackStatus SystemMediaTransportControls::PlaybackStatus() const
{
    return Read(playbackStatus);
}

void SystemMediaTransportControls::set_PlaybackStatus(MediaPlaybackStatus value)
{
    QMutexLocker locker(&mutex);
    // Compares the states and not their MPRIS text, so going from Closed to Stopped is announced
    // although both read "Stopped".
    if (value == playbackStatus) {
        return;
    }
    playbackStatus = value;
    SendChanged({{QStringLiteral("PlaybackStatus"), MprisPlayerAdaptor::StatusText(value)}});
}

SmtcDisplay SystemMediaTransportControls::Display() const
{
    return Read(display);
}

QVariantMap SystemMediaTransportControls::Metadata() const
{
    return Read(metadata);
}

void SystemMediaTransportControls::Press(Button button)
{
    {
        QMutexLocker locker(&mutex);
        // Stop has no flag of its own and counts as offered whenever the controls are enabled.
        const bool offered = button == Button::Play       ? isPlayEnabled
                             : button == Button::Pause    ? isPauseEnabled
                             : button == Button::Next     ? isNextEnabled
                             : button == Button::Previous ? isPreviousEnabled
                                                          : true;
        if (!isEnabled || !offered) {
            return;
        }
    }
    // Raised after the lock is released: a directly connected handler may call a setter, which
    // takes the same mutex and would otherwise block forever.
    emit ButtonPressed(button);
}

void SystemMediaTransportControls::PressPlayPause()
{
    // The status is read under its own short lock, which is released before Press takes the mutex.
    // Press still checks the chosen button, so a paused player with Play disabled ignores the
    // call.
    Press(PlaybackStatus() == MediaPlaybackStatus::Playing ? Button::Pause : Button::Play);
}

void SystemMediaTransportControls::Commit(const SmtcDisplay &shown)
{
    // The cover may be copied to a file: not under the lock.
    QVariantMap next = MetadataOf(shown);
    QMutexLocker locker(&mutex);
    // Stored even when the metadata turns out equal, for instance when a new cover address yields
    // no usable art, so Display still returns the latest commit.
    display = shown;
    if (next == metadata) {
        return;
    }
    metadata = std::move(next);
    SendChanged({{QStringLiteral("Metadata"), metadata}});
}

// The flag must be one of the fields guarded by the mutex, and the name must match a property of
// MprisPlayerAdaptor, or clients are told of a property they cannot read.
void SystemMediaTransportControls::SetFlag(bool &flag, bool value, const char *property)
{
    QMutexLocker locker(&mutex);
    if (flag == value) {
        return;
    }
    flag = value;
    // Sent while the lock is held, so announcements leave in the order in which the values
    // changed.
    SendChanged({{QString::fromLatin1(property), value}});
}

// The caller must hold the mutex, as isEnabled is read here without locking.
void SystemMediaTransportControls::SendChanged(const QVariantMap &changed) const
{
    if (!isEnabled) {
        return;
    }
    // Built by hand because Qt's adaptors do not send PropertiesChanged by themselves.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the new values and the names of properties to be read
    // again; that last list is empty because the values travel with the signal.
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace Wavoret::Platform
