#pragma once
// The base of every page, control, dialog and window whose look is a QML file of the "Wavoret"
// module: the class loads its markup once, keeps the named elements its code touches (found by
// objectName, checked for their class) and writes a user's change back only once it is initialised.
//
//     PlaceholderMainPage::PlaceholderMainPage(QQmlEngine &engine)
//         : MarkupComponent(engine, ModuleUrl("Views/PlaceholderMainPage.qml")) { InitializeComponent(); }
//     void PlaceholderMainPage::Connect() { titleText = FindElement("titleText", "QQuickLabel"); }
//
// A markup whose root declares an object property "page" gets the component there, to bind to. Events are
// wired in Connect with QObject::connect(element, SIGNAL(clicked()), this, SLOT(radioButton_Click())):
// the controls' classes are not public, their signals are reached by name.

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <vector>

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
    // logged and leaves the component without elements; false then.
    bool InitializeComponent();
    // What the markup's root gets before its bindings run, besides "page" (a control's required
    // backend, say); before InitializeComponent.
    void SetInitialProperties(QVariantMap properties) { initialProperties = std::move(properties); }
    // Where the component keeps its named elements; runs once, after the markup has been created.
    virtual void Connect() {}

    // The element with that objectName under the root, when it is a className (or derives from it).
    // An absent element gives null; one of another class gives null and is reported in the log.
    QObject *FindElement(const QString &objectName, const char *className) const;

    // The clicked() of each named element (found as FindElement finds it) to the component's slot.
    struct Click {
        const char *name;
        const char *slot;  // SLOT(backButton_Click())
        const char *className = "QQuickButton";
    };
    void ConnectClicks(std::initializer_list<Click> clicks);

    // The "text" of each named element (a className) from the key's localised string.
    struct Text {
        const char *name;
        const char *key;
    };
    void SetTexts(std::initializer_list<Text> texts, const char *className);

    // Once the component is initialised (Connect has run), every change of the element's property is
    // stored into the component's own property; changes made while it loads, such as Connect's own
    // filling of the element, are not.
    void WriteBack(QObject *element, const char *elementProperty, const char *componentProperty);

    // Into the log; printed instead while the log is not open yet, so that nothing of the start is lost.
    static void Report(const QString &shortText, const QString &fullText = QString());
    // The class name without its namespace, for the log.
    QString ClassName() const;
    QQmlEngine &Engine() const { return engine; }

private slots:
    void ElementPropertyChanged();

private:
    struct Link {
        QPointer<QObject> element;
        QMetaProperty source;
        QMetaProperty target;
    };

    QQmlEngine &engine;
    const QUrl markup;
    bool contentLoaded = false;
    bool initialized = false;
    QPointer<QObject> root;
    QVariantMap initialProperties;
    std::vector<Link> writeBacks;
};

} // namespace Wavoret::Shared::Views
