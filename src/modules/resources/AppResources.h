#pragma once
// The application's resources by key, the counterpart of the localized texts for everything else the
// interface names: brushes (as colours), thicknesses (as QMarginsF), sizes (as doubles) and icons (as
// SVG path data, for a PathSvg). Looked up at each use; only the user interface thread uses them.

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace Wavoret::Shared::ViewModel::Modules {

class AppResources {
public:
    // Nothing when no resource has the key.
    static std::optional<QVariant> Find(const QString &key);
    static const QVariantHash &Table();

    // For tests: these resources from now on; answers those in use before.
    static QVariantHash Replace(QVariantHash resources);
};

} // namespace Wavoret::Shared::ViewModel::Modules
