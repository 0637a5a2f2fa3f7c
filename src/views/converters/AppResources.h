#pragma once
// The application's resources by key: the brushes (as colours), the thicknesses (as QMarginsF) and the
// icons (as SVG path data, for a PathSvg) that converters, selectors and markup name. Looked up at each use; only the user interface thread
// uses them.

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace Wavoret::Shared::Converters {

class AppResources {
public:
    // Nothing when no resource has the key.
    static std::optional<QVariant> Find(const QString &key);

    // For tests: these resources from now on; answers those in use before.
    static QVariantHash Replace(QVariantHash resources);
};

} // namespace Wavoret::Shared::Converters
