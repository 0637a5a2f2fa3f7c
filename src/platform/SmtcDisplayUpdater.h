#pragma once
// The display part of the system media controls: what is set here is shown only after Update().

#include <QMutex>
#include <QString>
#include <QUrl>

namespace Wavoret::Platform {

class SystemMediaTransportControls;

// One committed display: the playing item's id, the overlay's two lines and its cover.
struct SmtcDisplay {
    QString AppMediaId;
    QString Artist;
    QString Title;
    QUrl Thumbnail;
    bool operator==(const SmtcDisplay &) const = default;
};

class SmtcDisplayUpdater {
public:
    explicit SmtcDisplayUpdater(SystemMediaTransportControls &controls) : controls(controls) {}
    SmtcDisplayUpdater(const SmtcDisplayUpdater &) = delete;
    SmtcDisplayUpdater &operator=(const SmtcDisplayUpdater &) = delete;

    void set_AppMediaId(QString value);
    void set_Artist(QString value);
    void set_Title(QString value);
    void set_Thumbnail(QUrl value);
    // Shows what has been set so far.
    void Update();

private:
    SystemMediaTransportControls &controls;
    QMutex mutex;
    SmtcDisplay pending;
};

} // namespace Wavoret::Platform
