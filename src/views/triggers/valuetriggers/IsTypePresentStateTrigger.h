#pragma once
// Active while TypeName names a type known to Qt's type system; decides at each write.

#include "views/triggers/StateTriggerBase.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::CustomStateTriggers {

class IsTypePresentStateTrigger : public Wavoret::Shared::Views::Triggers::StateTriggerBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString TypeName READ TypeName WRITE SetTypeName)

public:
    using StateTriggerBase::StateTriggerBase;

    QString TypeName() const { return typeName; }
    void SetTypeName(QString newValue)
    {
        typeName = std::move(newValue);
        SetActive(IsTypePresent(typeName));
    }

    // Blank names are never present.
    static bool IsTypePresent(const QString &name)
    {
        return !name.trimmed().isEmpty() && QMetaType::fromName(name.toUtf8()).isValid();
    }

private:
    QString typeName;
};

} // namespace Wavoret::Shared::CustomStateTriggers

namespace Wavoret::Shared::Converter {

// The converters' trigger of that name decides alike.
using IsTypePresentStateTrigger = CustomStateTriggers::IsTypePresentStateTrigger;

} // namespace Wavoret::Shared::Converter
