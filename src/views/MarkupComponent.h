#pragma once
// The base of every page, dialog and window whose look is a QML file of the "Wavoret" module that C++
// loads: the class loads its markup once and hands itself over as the root's "page", which the markup
// binds to and calls; the markup declares everything else itself.
//
//     RecordPage::RecordPage(QQmlEngine &engine)
//         : WavoretPage(engine, QStringLiteral("Views/RecordPage.qml"), FrameName::RECORD) { InitializeComponent(); }
//
//     // RecordPage.qml
//     Page { required property RecordPage page; Button { onClicked: page.showMoreCutFiles_Click() } }

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class MarkupComponent : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~MarkupComponent() override;

    // "qrc:/Wavoret/qml/" + path: a file of the QML module.
    static QUrl ModuleUrl(const QString &path);

    // The markup's root object; null before InitializeComponent or when the markup failed to load.
    QObject *Root() const { return root; }
    bool IsInitialized() const { return initialized; }

protected:
    MarkupComponent(QQmlEngine &engine, QUrl markup, QObject *parent = nullptr);

    // Loads the markup, then runs Connect; later calls do nothing. A markup that fails to load is
    // logged and leaves the component without markup; false then.
    bool InitializeComponent();
    // What the markup's root gets before its bindings run, besides "page" (a control's required
    // backend, say); before InitializeComponent.
    void SetInitialProperties(QVariantMap properties) { initialProperties = std::move(properties); }
    // Runs once, after the markup has been created.
    virtual void Connect() {}

    // Into the log; printed instead while the log is not open yet, so that nothing of the start is lost.
    static void Report(const QString &shortText, const QString &fullText = QString());
    // The class name without its namespace, for the log.
    QString ClassName() const;
    QQmlEngine &Engine() const { return engine; }

private:
    QQmlEngine &engine;
    const QUrl markup;
    bool contentLoaded = false;
    bool initialized = false;
    QPointer<QObject> root;
    QVariantMap initialProperties;
};

} // namespace Wavoret::Shared::Views
