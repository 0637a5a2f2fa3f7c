#pragma once
// One audio or video file on the device (a cut song, a continuous recording or a downloaded episode),
// with the live state of its item controller so that the lists show whether it plays.

#include "model/Record.h"
#include "model/living/ControllerStatus.h"

#include <QDateTime>

namespace Wavoret::Types::Local {

class BroadcastLocalFile : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(BroadcastLocalFile, Wavoret::Model::Record, "Wavoret.Types.Local",
        notifying(record(Wavoret::Types::LivingItems::ControllerStatus), Status,
                  std::make_shared<LivingItems::ControllerStatus>()),
        member(QString, albumLogo, {}),
        member(QString, albumName, {}),
        member(QString, broadcastType, {}),
        member(QString, cover, {}),
        // the year-1 zero date-time in UTC: the same text as an unset date-time, whatever the
        // machine's zone, and reading it back gives an equal value
        member(QDateTime, dateCreated, QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)),
        member(QString, dateCreatedStringFormat, {}),
        member(QString, displayName, {}),
        member(QString, fileExtension, {}),
        member(QString, fileLength, {}),
        member(QString, fileTakenFromResource, {}),
        // a Common::LocalFileType value, 0 for none of them
        member(int, fileType, 0),
        member(QString, fileUID, {}),
        member(QString, fullName, {}),
        member(QString, fullPath, {}),
        member(QString, genre, {}),
        member(QString, mediaType, {}),
        member(QString, placeType, {}),
        member(QString, streamDisplayType, {}))
};

} // namespace Wavoret::Types::Local
