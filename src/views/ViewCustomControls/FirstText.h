#pragma once
// What an entry shows where it has several candidates for one text: the first that is not empty.

#include <QString>

#include <initializer_list>

namespace Wavoret::Shared::Views::ViewCustomControls {

inline QString FirstText(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
