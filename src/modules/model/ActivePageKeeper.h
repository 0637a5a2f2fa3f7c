#pragma once
// The page in front: pages set it when they are shown; the search, playback, download and
// notification parts read it to decide what the page in front needs.
//
// Set on the user interface thread; kept atomic because reports of downloads and recordings may read
// it on other threads.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>

namespace Wavoret::Shared::Model {

class ActivePageKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(Wavoret::Common::FrameName ActivePage READ ActivePage WRITE set_ActivePage NOTIFY ActivePageChanged)

public:
    static ActivePageKeeper &Instance();

    // A keeper of its own, for tests; the process uses Instance().
    ActivePageKeeper() = default;

    Common::FrameName ActivePage() const { return activePage.load(); }
    // Raises on every set, also when the page did not change.
    void set_ActivePage(Common::FrameName value);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void ActivePageChanged();

private:
    std::atomic<Common::FrameName> activePage{Common::FrameName::NONE};
};

} // namespace Wavoret::Shared::Model
