#pragma once
// The text of a radio list answer as the service sends it (compact, members in the service's order):
// a browse list of the given number of stations, each a stream list item with its stream and what it
// plays now, in the shape of the stand-in's genre lists. Ids, names, countries, genres and bit rates
// differ from station to station.

#include <QString>

namespace Wavoret::Bench {

class StationListText {
public:
    static QString Make(int stations);
};

} // namespace Wavoret::Bench
