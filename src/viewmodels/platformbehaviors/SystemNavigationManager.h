#pragma once
// The window's back requests (the back key, Escape, Alt+Left, a mouse's back button): the views
// report each one here, and whoever handles it marks it handled so that no one acts on it twice.
//
// Used on the user interface thread.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::PlatformBehaviors {

class SystemNavigationManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    struct BackRequestedEventArgs {
        bool Handled = false;
    };

    static SystemNavigationManager &GetForCurrentView();

    // Raises BackRequested; true when a handler took the request. Otherwise the window does what it
    // does by default with it (nothing, on the desktop).
    Q_INVOKABLE bool RequestBack();

Q_SIGNALS:
    // Connect directly: handlers mark the request before the raise returns.
    void BackRequested(
        Wavoret::Shared::ViewModel::PlatformBehaviors::SystemNavigationManager::BackRequestedEventArgs *e);
};

} // namespace Wavoret::Shared::ViewModel::PlatformBehaviors
