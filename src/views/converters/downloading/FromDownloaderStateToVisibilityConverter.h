#pragma once
// A downloader state as a visibility. The values come from the markup.

#include "views/converters/FromDownloaderStateToValueConverter.h"

namespace Wavoret::Shared::Converters::Downloading {

class FromDownloaderStateToVisibilityConverter : public FromDownloaderStateToValueConverter {
    Q_OBJECT

public:
    explicit FromDownloaderStateToVisibilityConverter(QObject *parent = nullptr)
        : FromDownloaderStateToValueConverter(VisibilityResult(), parent)
    {
    }
};

} // namespace Wavoret::Shared::Converters::Downloading
