import QtQuick
import QtWebEngine
import Wavoret

// The service's page of a dialog band, walled off from the application: no channel into it, no
// windows, downloads, dialogs, pickers or permissions, nothing kept on disk. Navigations the band's
// code refuses do not happen; a link the person follows (after a touch, or a key while the page has
// the focus) opens in the desktop's browser and the page stays.
WebEngineView {
    id: view
    // The band's code: AcceptNavigation, NoteUserInput, WebContentFailed.
    property QtObject band

    backgroundColor: "transparent"
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
        onDownloadRequested: download => download.cancel()
    }
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.javascriptCanPaste: false
    settings.allowWindowActivationFromJavaScript: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.allowRunningInsecureContent: false
    settings.pluginsEnabled: false
    settings.pdfViewerEnabled: false
    settings.fullScreenSupportEnabled: false
    settings.screenCaptureEnabled: false
    settings.hyperlinkAuditingEnabled: false
    settings.navigateOnDropEnabled: false
    settings.focusOnNavigationEnabled: false
    settings.webRTCPublicInterfacesOnly: true
    settings.errorPageEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    onNavigationRequested: request => {
        const link = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
        if (!view.band || !view.band.AcceptNavigation(request.url, link))
            request.reject()
    }
    // A new window is a link too; the view opens none.
    onNewWindowRequested: request => view.band?.AcceptNavigation(request.requestedUrl, true)
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadFailedStatus)
            view.band?.WebContentFailed()
    }
    onRenderProcessTerminated: view.band?.WebContentFailed()
    onCertificateError: error => error.rejectCertificate()
    onFeaturePermissionRequested: (origin, feature) => view.grantFeaturePermission(origin, feature, false)
    onContextMenuRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => { request.accepted = true; request.dialogReject() }
    onAuthenticationDialogRequested: request => { request.accepted = true; request.dialogReject() }
    onFileDialogRequested: request => { request.accepted = true; request.dialogReject() }
    onColorDialogRequested: request => { request.accepted = true; request.dialogReject() }
    onSelectClientCertificate: selection => selection.selectNone()
    onRegisterProtocolHandlerRequested: request => request.reject()
    onFileSystemAccessRequested: request => request.reject()
    onFullScreenRequested: request => request.reject()

    // Watches the person's touches over the page and their keys to it without taking them from it.
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            onActiveChanged: if (active) view.band?.NoteUserInput()
        }
    }
    KeyPressWatcher {
        item: view
        onKeyPressed: view.band?.NoteUserInput()
    }
}
