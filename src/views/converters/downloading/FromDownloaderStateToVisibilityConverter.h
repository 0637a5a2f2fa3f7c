#pragma once
// A downloader state as a visibility. The values come from the markup.

#include "views/converters/FromDownloaderStateToValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters::Downloading {

class FromDownloaderStateToVisibilityConverter : public Wavoret::Shared::Converters::FromDownloaderStateToValueConverter {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FromDownloaderStateToVisibilityConverter(QObject *parent = nullptr)
        : FromDownloaderStateToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Downloading
