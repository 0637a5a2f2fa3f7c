#pragma once
// Where the client's network address is: one element of the geo-location answer.

#include "model/Record.h"

namespace Wavoret::Types::Session {

class GeoDataModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(GeoDataModel, Wavoret::Model::Record, "Wavoret.Types.Session",
        member(int, area_code, 0),
        member(QString, city, QStringLiteral("")),
        member(QString, continent_code, QStringLiteral("")),
        member(QString, country_code, QStringLiteral("")),
        member(QString, country_code3, QStringLiteral("")),
        member(QString, country_name, QStringLiteral("")),
        member(int, dma_code, 0),
        // false only for the stand-in of an offline start
        member(bool, isGeoDataReal, true),
        member(QString, latitude, QStringLiteral("")),
        member(QString, longitude, QStringLiteral("")),
        member(QString, postal_code, QStringLiteral("")),
        member(QString, region, QStringLiteral("")))
};

} // namespace Wavoret::Types::Session
