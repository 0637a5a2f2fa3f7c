#pragma once
// Contract objects to and from JSON text: the one road to the contract codec for the rest of the
// system. A single object that cannot be written or read gives empty text or nothing, and a log
// entry; list reading hands an element's failure to its caller.

#include "model/contracts/Codec.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <string_view>

namespace Wavoret::Common {

class ObjectConverter {
public:
    // T is the declared class, a record or a list (ListOf): a derived object is written by T's contract.
    template <class T>
    static QString Serialize(const std::shared_ptr<T> &data)
    {
        if (!data)
            return {};
        std::optional<QByteArray> text;
        if constexpr (std::derived_from<T, Model::Record>)
            text = Contracts::Write<T>(*data);
        else
            text = Contracts::WriteValue(data);
        if (!text) {
            LogFailure("Serialize", Label<T>(), QStringLiteral("the value has no JSON form"));
            return {};
        }
        return QString::fromUtf8(*text);
    }

    // Nothing for a null or empty text, a JSON null, and any text that cannot be read as T.
    template <class T>
    static std::shared_ptr<T> Deserialize(const QString &json)
    {
        if (json.isEmpty())
            return nullptr;
        auto read = Contracts::ReadValue<std::shared_ptr<T>>(json.toUtf8());
        if (read.error) {
            LogFailure("Deserialize", Label<T>(), read.error->message);
            return nullptr;
        }
        return std::move(read.value);
    }

    // One object per element of a JSON array, in order; an empty list for a text that is no array.
    // An element that is no object or cannot be read fails the whole call with its error.
    template <class R>
    static Contracts::ReadResult<QList<std::shared_ptr<R>>> DeserializeList(const QString &jsonText)
    {
        auto read = Contracts::ReadElements<R>(jsonText.toUtf8());
        Contracts::ReadResult<QList<std::shared_ptr<R>>> result;
        // a text that breaks off is no array either, also when it began as one
        if (!read.isArray || (read.error && read.error->kind == Contracts::ReadErrorKind::MalformedText))
            return result;
        if (!read.error) {
            const auto null = std::find(read.elements.cbegin(), read.elements.cend(), nullptr);
            if (null != read.elements.cend())
                read.error = Contracts::ReadError{
                    Contracts::ReadErrorKind::WrongJsonType,
                    QStringLiteral("list element %1: expected an object, found null").arg(null - read.elements.cbegin())};
        }
        if (read.error)
            result.error = std::move(read.error);
        else
            result.value = std::move(read.elements);
        return result;
    }

private:
    template <class T>
    static QString Label()
    {
        if constexpr (std::derived_from<T, Model::Record>)
            return Text(T::ContractName);
        else if constexpr (Contracts::IsRecordPointer<typename T::value_type>::value)
            return QStringLiteral("ArrayOf") + Label<typename T::value_type::element_type>();
        else
            return QStringLiteral("list");
    }

    static QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
    static void LogFailure(const char *operation, const QString &contract, const QString &message);
};

} // namespace Wavoret::Common
