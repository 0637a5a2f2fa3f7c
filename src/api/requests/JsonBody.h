#pragma once
// A request body as the service expects it: one JSON object without blanks, members in the order
// they are added. Every text is escaped, so outside input cannot leave its string.

#include <QString>
#include <QStringList>

namespace Wavoret::Api::Requests {

class JsonBody {
public:
    // A null text is written as "".
    JsonBody &Text(const QString &name, const QString &value);
    JsonBody &Number(const QString &name, qint64 value);
    JsonBody &Object(const QString &name, const JsonBody &value);
    // An array of texts, in list order.
    JsonBody &Texts(const QString &name, const QStringList &values);

    QString ToString() const { return QLatin1Char('{') + members + QLatin1Char('}'); }

private:
    JsonBody &Member(const QString &name, const QString &valueText);

    QString members;
};

} // namespace Wavoret::Api::Requests
