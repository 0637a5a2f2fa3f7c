#include "MarkupComponent.h"

#include "QmlModules.h"
#include "common/Localization.h"

#include "common/logs/ImprovedLogger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Wavoret::Shared::Views {

using Common::Logs::ImprovedLogger;

namespace {

QString ErrorsText(const QList<QQmlError> &errors)
{
    QStringList lines;
    for (const QQmlError &error : errors) {
        lines << error.toString();
    }
    return lines.join(QLatin1Char('\n'));
}

// The C++ class behind a type that a QML file declares ("Button_QMLTYPE_30" is a QQuickButton).
QLatin1String CppClassName(const QObject *object)
{
    const QMetaObject *type = object->metaObject();
    while (type->superClass() != nullptr && QByteArrayView(type->className()).contains("_QML")) {
        type = type->superClass();
    }
    return QLatin1String(type->className());
}

} // namespace

MarkupComponent::MarkupComponent(QQmlEngine &engine, QUrl markup, QObject *parent)
    : QObject(parent), engine(engine), markup(std::move(markup))
{
    QmlModules::Register();
}

MarkupComponent::~MarkupComponent()
{
    delete root.data();
}

QUrl MarkupComponent::ModuleUrl(const QString &path)
{
    return QUrl(QStringLiteral("qrc:/Wavoret/qml/") + path);
}

bool MarkupComponent::InitializeComponent()
{
    if (contentLoaded) {
        return root != nullptr;
    }
    contentLoaded = true;
    QQmlComponent component(&engine, markup, QQmlComponent::PreferSynchronous);
    QObject *object = component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr;
    if (object != nullptr) {
        // A control's own "page" of another type (the page it shows breadcrumbs for) is not ours.
        QVariantMap properties = initialProperties;
        const int page = object->metaObject()->indexOfProperty("page");
        if (page >= 0 && object->metaObject()->property(page).metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            properties.insert(QStringLiteral("page"), QVariant::fromValue<QObject *>(this));
        }
        if (!properties.isEmpty())
            component.setInitialProperties(object, properties);
        component.completeCreate();
    }
    if (object == nullptr || component.isError()) {
        delete object;
        Report(ClassName() + QStringLiteral(" : InitializeComponent : Error"),
               markup.toString() + QLatin1Char('\n') + ErrorsText(component.errors()));
        return false;
    }
    root = object;
    Connect();
    initialized = true;
    return true;
}

QObject *MarkupComponent::FindElement(const QString &objectName, const char *className) const
{
    if (root == nullptr) {
        return nullptr;
    }
    QObject *element = root->objectName() == objectName ? root.data() : root->findChild<QObject *>(objectName);
    // A window's items hang below its content item, not below the window.
    if (auto *window = qobject_cast<QQuickWindow *>(root.data()); element == nullptr && window != nullptr) {
        element = window->contentItem()->findChild<QObject *>(objectName);
    }
    if (element != nullptr && !element->inherits(className)) {
        Report(ClassName() + QStringLiteral(" : Connect : ") + objectName + QStringLiteral(" is a ") +
                   CppClassName(element) + QStringLiteral(", not a ") + QLatin1String(className),
               markup.toString());
        return nullptr;
    }
    return element;
}

void MarkupComponent::ConnectClicks(std::initializer_list<Click> clicks)
{
    for (const Click &click : clicks) {
        if (QObject *element = FindElement(QLatin1String(click.name), click.className))
            connect(element, SIGNAL(clicked()), this, click.slot);
    }
}

void MarkupComponent::SetTexts(std::initializer_list<Text> texts, const char *className)
{
    for (const Text &text : texts) {
        if (QObject *element = FindElement(QLatin1String(text.name), className))
            element->setProperty("text", Common::Localization::GetString(QLatin1String(text.key)));
    }
}

void MarkupComponent::WriteBack(QObject *element, const char *elementProperty, const char *componentProperty)
{
    if (element == nullptr) {
        return;
    }
    const QMetaProperty source = element->metaObject()->property(element->metaObject()->indexOfProperty(elementProperty));
    const QMetaProperty target = metaObject()->property(metaObject()->indexOfProperty(componentProperty));
    const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSlot("ElementPropertyChanged()"));
    if (!source.hasNotifySignal() || !target.isWritable() || !connect(element, source.notifySignal(), this, changed)) {
        Report(ClassName() + QStringLiteral(" : WriteBack : Error"),
               QLatin1String(elementProperty) + QStringLiteral(" to ") + QLatin1String(componentProperty));
        return;
    }
    writeBacks.push_back({element, source, target});
}

void MarkupComponent::ElementPropertyChanged()
{
    if (!initialized) {
        return;
    }
    QObject *element = sender();
    for (const Link &link : writeBacks) {
        if (link.element == element && link.source.notifySignalIndex() == senderSignalIndex() &&
            !link.target.write(this, link.source.read(element))) {
            Report(ClassName() + QStringLiteral(" : WriteBack : Error"),
                   QLatin1String(link.source.name()) + QStringLiteral(" to ") + QLatin1String(link.target.name()));
        }
    }
}

void MarkupComponent::Report(const QString &shortText, const QString &fullText)
{
    ImprovedLogger::Instance().AddToLogOrPrint({shortText, fullText});
}

QString MarkupComponent::ClassName() const
{
    const QString name = QLatin1String(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

} // namespace Wavoret::Shared::Views
