#pragma once
// What the two dialog bands of the service share: the server's dialog record, whether and how high the
// band shows, and what it shows of the dialog's content. The band's markup (DialogBand.qml) binds to it
// and tells it its window's size; the band re-sizes itself with its window once it has been shown or
// cleared. Content the web view may show is a page of the service's own https origin
// (DialogWebContent); for any other address, without a web view or when the page cannot be loaded, the
// band shows the dialog's caption (and its picture). Links of the page open in the desktop's browser.
//
// Used on the user interface thread.

#include "model/clientinfo/DialogInfo.h"
#include "model/enums/ApplicationEnums.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

namespace Wavoret::Shared::ViewModel::Modules::Session {
class SessionControllerModule;
}

namespace Wavoret::Shared::Views {

class ServerDialogControl : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServerDialogControlBackend)
    QML_UNCREATABLE("the bands' backends are made by their pages")
    Q_PROPERTY(Wavoret::Types::ClientInfo::DialogInfo *CurrentDialogInfo READ qml_CurrentDialogInfo NOTIFY
                   CurrentDialogInfoChanged)
    Q_PROPERTY(bool IsDialogActive READ IsDialogActive NOTIFY IsDialogActiveChanged)
    Q_PROPERTY(bool DialogControlVisibility READ DialogControlVisibility NOTIFY DialogControlVisibilityChanged)
    Q_PROPERTY(QString DialogControlSource READ DialogControlSource NOTIFY DialogControlSourceChanged)
    Q_PROPERTY(double DialogControlHeight READ DialogControlHeight NOTIFY DialogControlHeightChanged)
    // The page for the web view; empty when the band shows the caption instead.
    Q_PROPERTY(QUrl WebContentAddress READ WebContentAddress NOTIFY ContentChanged)
    Q_PROPERTY(QString CaptionText READ CaptionText NOTIFY ContentChanged)
    Q_PROPERTY(QUrl PictureAddress READ PictureAddress NOTIFY ContentChanged)

public:
    using DialogInfo = Types::ClientInfo::DialogInfo;
    using DialogDescription = Types::ClientInfo::DialogDescriptionObject::DialogDescription;

    static constexpr double DEFAULT_HEIGHT = 86;
    // How long after a touch of the page a link it follows counts as the person's.
    static constexpr qint64 USER_INPUT_MS = 1000;

    // Stores the record, then shows its band or, for none, clears. The type and family are not read.
    void SetBannerInfo(Common::DialogType dialogType, std::shared_ptr<DialogInfo> dialogInfo,
                       Common::DeviceFamily deviceFamily);
    // Empty, collapsed and 0 high; active from now on.
    void ClearDialogControlParameters();
    // The height the band's rule gives for the stored height in the window.
    void SetDialogSize();

    const std::shared_ptr<DialogInfo> &CurrentDialogInfo() const { return currentDialogInfo; }
    void set_CurrentDialogInfo(std::shared_ptr<DialogInfo> value);
    bool IsDialogActive() const { return isDialogActive; }
    bool DialogControlVisibility() const { return dialogControlVisibility; }
    QString DialogControlSource() const { return dialogControlSource; }
    double DialogControlHeight() const { return dialogControlHeight; }
    QUrl WebContentAddress() const;
    QString CaptionText() const { return captionText; }
    QUrl PictureAddress() const;

    // The server the api addresses ("host:port"); its https origin is the only one the web view shows.
    void SetServiceServer(const QString &server);
    // The server the session was opened with.
    void UseServerOf(const ViewModel::Modules::Session::SessionControllerModule &session);

    // The web view's questions: a navigation stays in the view only on the service's origin and never
    // for a link, which opens in the desktop's browser instead when the person has just touched the
    // page (a page's script that follows links on its own opens nothing).
    Q_INVOKABLE bool AcceptNavigation(const QUrl &address, bool linkClicked) const;
    Q_INVOKABLE void NoteUserInput() { userInput.start(); }
    // The page did not load: the caption stands in until the next content.
    Q_INVOKABLE void WebContentFailed();

public slots:
    // The band's window has that size now; an empty size (no window) keeps the last one.
    void Current_SizeChanged(QSizeF window);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void CurrentDialogInfoChanged();
    void IsDialogActiveChanged();
    void DialogControlVisibilityChanged();
    void DialogControlSourceChanged();
    void DialogControlHeightChanged();
    void ContentChanged();

protected:
    // engine: where the band's markup is made, which decides whether a web view can be.
    ServerDialogControl(const QQmlEngine &engine, QObject *parent);

    // The shared steps of showing; showBand false stops after the source and leaves the band as it was.
    void ShowDialog(bool showBand);
    // The band's own part of the record, or null.
    virtual std::shared_ptr<DialogDescription> Description() const = 0;
    // The height for the server's height settingHeight in a window of that size.
    virtual double BandHeight(double settingHeight, QSizeF window, Common::DeviceFamily family) const = 0;
    // A band of the record that was stored.
    virtual void ShowStoredDialog() = 0;

private:
    Types::ClientInfo::DialogInfo *qml_CurrentDialogInfo() const;
    void SetSource(const QString &source, const QString &caption);
    // Stores and raises the change, by name too.
    template <typename T>
    void Store(T &field, T value, const char *name, void (ServerDialogControl::*changed)());
    void set_IsDialogActive(bool value);
    void set_DialogControlVisibility(bool value);
    void set_DialogControlHeight(double value);

    std::shared_ptr<DialogInfo> currentDialogInfo;
    bool isDialogActive = false;
    bool dialogControlVisibility = false;
    QString dialogControlSource = QStringLiteral("");
    double dialogControlHeight = 0;
    QString captionText;
    bool webContentFailed = false;
    double settingHeight = 0;
    QSizeF windowSize;
    QString serviceServer;
    bool webViewAvailable = false;
    QElapsedTimer userInput;
};

} // namespace Wavoret::Shared::Views
