#pragma once
// The page in front (a FrameName number) as the value for the dashboard, radio, podcast, episode,
// single station or single local file page, and as ValueForOther for every other page.

#include "views/converters/GenericValueConverter.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Converters {

class FromActivePageToValueConverter : public Wavoret::Shared::Converters::GenericValueConverter {
    Q_OBJECT
    QML_ELEMENT
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForDashboardPage, valueForDashboardPage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForRadioPage, valueForRadioPage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForPodcastPage, valueForPodcastPage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForEpisodePage, valueForEpisodePage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForSingleRadioPage, valueForSingleRadioPage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForSingleLocalPage, valueForSingleLocalPage)
    WAVORET_CONVERTER_PROPERTY(QVariant, ValueForOther, valueForOther)

public:
    explicit FromActivePageToValueConverter(QObject *parent = nullptr)
        : FromActivePageToValueConverter(QVariant(), parent)
    {
    }

protected:
    FromActivePageToValueConverter(const QVariant &resultDefault, QObject *parent);
    // A missing value answers "not set".
    QVariant Convert(const QVariant &value, const QVariant &parameter) const override;

private:
    QVariant valueForDashboardPage;
    QVariant valueForRadioPage;
    QVariant valueForPodcastPage;
    QVariant valueForEpisodePage;
    QVariant valueForSingleRadioPage;
    QVariant valueForSingleLocalPage;
    QVariant valueForOther;
};

} // namespace Wavoret::Shared::Converters
