/*
 * Answers the identity half of MPRIS with constants, and is exported from the same object as the
 * player half.
 */
#pragma once
// org.mpris.MediaPlayer2 of the media controls: who we are; the window is neither raised nor quit
// from outside.

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace Wavoret::Platform {

class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

public:
    // The parent must be the object registered on the bus, since Qt exports the adaptors it finds
    // among that object's children; it also deletes this one.
    explicit MprisRootAdaptor(QObject *controls) : QDBusAbstractAdaptor(controls) {}

    bool CanQuit() const { return false; }
    bool CanRaise() const { return false; }
    bool HasTrackList() const { return false; }
    QString Identity() const { return QStringLiteral("Wavoret"); }
    QStringList SupportedUriSchemes() const { return {}; }
    QStringList SupportedMimeTypes() const { return {}; }

public slots:
    // Both slots only give callers a reply, in line with CanRaise and CanQuit being false.
    void Raise() {}
    void Quit() {}
};

} // namespace Wavoret::Platform
