/*
 * Turns a QML file into a live object tree tied to a C++ backend. Creation is split in two so that
 * the backend reaches the root as "page" before any binding runs; only then are the root stored
 * and Connect called. The component owns the root and deletes it, and a failed load leaves the
 * root null.
 */
#include "MarkupComponent.h"

#include "QmlModules.h"
#include "common/logs/ImprovedLogger.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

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

} // namespace

MarkupComponent::MarkupComponent(QQmlEngine &engine, QUrl markup, QObject *parent)
    : QObject(parent), engine(engine), markup(std::move(markup))
{
    QmlModules::Register();
}

MarkupComponent::~MarkupComponent()
{
    // The root is held by a QPointer, so if it was destroyed earlier this deletes null, which does
    // nothing.
    delete root.data();
}

QUrl MarkupComponent::ModuleUrl(const QString &path)
{
    return QUrl(QStringLiteral("qrc:/Wavoret/qml/") + path);
}

bool MarkupComponent::InitializeComponent()
{
    // The flag is set before loading, so a failed load is not tried again: later calls return
    // false.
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
            // Replaces an entry named "page" from SetInitialProperties, in this local copy only.
            properties.insert(QStringLiteral("page"), QVariant::fromValue<QObject *>(this));
        }
        if (!properties.isEmpty())
            component.setInitialProperties(object, properties);
        component.completeCreate();
    }
    // Checked after completeCreate as well, since errors can arise there although an object
    // exists; that object is then discarded.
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

void MarkupComponent::Report(const QString &shortText, const QString &fullText)
{
    ImprovedLogger::Instance().AddToLogOrPrint({shortText, fullText});
}

QString MarkupComponent::ClassName() const
{
    // "Wavoret::Shared::Views::MessageDialog" gives "MessageDialog"; without a colon lastIndexOf
    // yields -1, so mid(0) keeps the whole name.
    const QString name = QLatin1String(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

} // namespace Wavoret::Shared::Views
