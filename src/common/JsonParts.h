#pragma once
// A JSON text split one level deep: the members of an object or the elements of an array, each
// kept as compact text in the contract writer's form, so that it reads back exactly as written.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Wavoret::Common {

class JsonParts {
public:
    struct Part {
        QString name; // empty for an array element
        QString text;
        bool isNumber = false; // text is then the number exactly as it stood
    };

    // Nothing unless the whole text is one JSON object (or array), nested no deeper than the codec reads.
    static std::optional<JsonParts> ParseObject(const QString &jsonText);
    static std::optional<JsonParts> ParseArray(const QString &jsonText);

    const QList<Part> &Parts() const { return parts; }
    // A name that occurs twice gives the later member, as in a map filled in text order.
    const Part *Find(QStringView name) const;
    // The object as compact text, every member of that name left out.
    QString ObjectTextWithout(QStringView name) const;

private:
    static std::optional<JsonParts> Parse(const QString &jsonText, bool array);

    QList<Part> parts;
};

} // namespace Wavoret::Common
