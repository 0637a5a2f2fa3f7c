/*
 * Puts one guarded entry point, convert, in front of the Convert that each concrete converter
 * overrides, and gives those overrides helpers for parameters, resources, texts and images.
 * Exceptions, unreadable input and missing resources go through Report into one log category. The
 * caller then gets an invalid QVariant or an empty optional, which a binding sees as "not set".
 */
#include "ValueConverter.h"

#include "common/Localization.h"
#include "modules/resources/AppResources.h"

#include <QLoggingCategory>

#include <exception>

namespace Wavoret::Shared::Converters {

using Wavoret::Shared::ViewModel::Modules::AppResources;

namespace {

Q_LOGGING_CATEGORY(lcConverters, "wavoret.views.converters")

} // namespace

ValueConverter::ValueConverter(QObject *parent) : QObject(parent) {}

QVariant ValueConverter::convert(const QVariant &value, const QVariant &parameter) const
{
    // Bindings call this from the QML engine, which an exception would end.
    try {
        return Convert(value, parameter);
    } catch (const std::exception &error) {
        Report("Convert", QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Report("Convert", QStringLiteral("unknown exception"));
    }
    return {};
}

std::optional<QString> ValueConverter::ParameterText(const QVariant &parameter) const
{
    // An absent parameter becomes the empty text, so an empty optional is left to mean a present
    // parameter that is no text, which Read has already logged.
    return ConverterInput::IsAbsent(parameter) ? QString() : Read(parameter, ConverterInput::Text);
}

std::optional<bool> ValueConverter::IsDirect(const QVariant &parameter, bool emptyIsDirect) const
{
    const auto text = ParameterText(parameter);
    if (!text) {
        return std::nullopt;
    }
    // The comparison is case-sensitive: "Direct" gives false, and an empty parameter gives true
    // only with emptyIsDirect.
    return *text == u"direct" || (emptyIsDirect && text->isEmpty());
}

QVariant ValueConverter::WrongType(const QVariant &value) const
{
    ReportWrongType(value);
    return {};
}

void ValueConverter::ReportWrongType(const QVariant &value) const
{
    // An invalid QVariant has no type name to print.
    const char *type = value.metaType().isValid() ? value.metaType().name() : "nothing";
    Report("Convert", QStringLiteral("cannot take a ") + QLatin1String(type));
}

QVariant ValueConverter::Resource(const QString &key) const
{
    if (auto resource = AppResources::Find(key)) {
        return *resource;
    }
    Report("Convert", QStringLiteral("no application resource ") + key);
    return {};
}

QString ValueConverter::Text(const QString &key)
{
    return Common::Localization::GetString(key);
}

QUrl ValueConverter::Image(const QString &fileName)
{
    return QUrl(QStringLiteral("qrc:/Images/") + fileName);
}

void ValueConverter::Report(const char *operation, const QString &what) const
{
    const QString name = QLatin1String(metaObject()->className());
    // metaObject() is virtual, so the log names the concrete converter. The text after the last
    // colon is kept, so "A::B" gives "B"; without a colon, lastIndexOf gives -1 and mid(0) keeps
    // the whole name.
    qCWarning(lcConverters).noquote() << name.mid(name.lastIndexOf(u':') + 1) + QStringLiteral(" : ") +
                                             QLatin1String(operation) + QStringLiteral(" : ") + what;
}

} // namespace Wavoret::Shared::Converters
