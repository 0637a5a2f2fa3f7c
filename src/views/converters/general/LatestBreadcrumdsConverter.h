#pragma once
// The picture of the last breadcrumb: its address, or the application's logo when it has none.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class LatestBreadcrumdsConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
