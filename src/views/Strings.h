#pragma once
// The markup's texts, by resource key from the localisation table, as the singleton "Strings":
//
//     Label { text: Strings.get("recordPage_title") }

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class Strings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Strings(QObject *parent = nullptr);

    // Empty for a key the table does not have.
    Q_INVOKABLE QString get(const QString &key) const;
};

} // namespace Wavoret::Shared::Views
