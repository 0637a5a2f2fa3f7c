#pragma once
// What the play button of a player (the footer's, a station's) shows by its unit's central icon
// (PLAY 1, STOP 2, PAUSE 3, INPROGRESS 4), as the singleton "CentralButton": the icon's name in the
// desktop's theme and the text a screen reader and the tooltip say. Anything else is PLAY.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class CentralButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CentralButton(QObject *parent = nullptr);

    Q_INVOKABLE QString iconName(int centralIcon) const;
    Q_INVOKABLE QString text(int centralIcon) const;
};

} // namespace Wavoret::Shared::Views
