#pragma once
// How a command finds its record in the parameter the markup hands it: a record object that a
// shared pointer owns, of the kind asked for. Anything else (a text, a number, an object of another
// kind, a record nobody shares) gives null.

#include "model/QmlValue.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace Wavoret::Shared::Command {

template<class R>
std::shared_ptr<R> RecordParameter(const QVariant &parameter)
{
    if (!parameter.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return Model::SharedFromQml<R>(parameter.value<QObject *>());
}

} // namespace Wavoret::Shared::Command
