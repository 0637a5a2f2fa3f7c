#pragma once
// The template of a directory entry in a list, by the entry's kind and the device family; a local
// file's template also tells downloaded episodes from recordings.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>

namespace Wavoret::Shared::Templates {

class ListItemTemplateSelector {
public:
    static QString SelectTemplateCore(const QObject *item, Common::DeviceFamily family);
};

} // namespace Wavoret::Shared::Templates
