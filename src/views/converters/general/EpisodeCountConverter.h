#pragma once
// A number of episodes as a caption; the empty text for none.

#include "views/converters/ValueConverter.h"

namespace Wavoret::Shared::Converters::General {

class EpisodeCountConverter : public ValueConverter {
    Q_OBJECT

protected:
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;
};

} // namespace Wavoret::Shared::Converters::General
