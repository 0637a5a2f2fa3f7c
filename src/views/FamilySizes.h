#pragma once
// The sizes of page titles, headers and list rows on each device family, as the singleton "Sizes", by
// the family part of a template key ("Desktop", "Phone", "Xbox"; anything else is the desktop):
//
//     readonly property FamilyMetrics m: Sizes.of(page.Family)
//     Label { font.pixelSize: root.m.name }

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class FamilyMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one set per family, from Sizes")
    Q_PROPERTY(int pageTitle MEMBER pageTitle CONSTANT)
    Q_PROPERTY(int header MEMBER header CONSTANT)
    Q_PROPERTY(int row MEMBER row CONSTANT)
    Q_PROPERTY(int logo MEMBER logo CONSTANT)
    Q_PROPERTY(int name MEMBER name CONSTANT)
    Q_PROPERTY(int detail MEMBER detail CONSTANT)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(int gap MEMBER gap CONSTANT)

public:
    struct Values {
        int pageTitle, header, row, logo, name, detail, margin, gap;
    };
    FamilyMetrics(const Values &values, QObject *parent);

private:
    int pageTitle, header, row, logo, name, detail, margin, gap;
};

class FamilySizes : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sizes)
    QML_SINGLETON

public:
    explicit FamilySizes(QObject *parent = nullptr);

    Q_INVOKABLE Wavoret::Shared::Views::FamilyMetrics *of(const QString &family) const;

private:
    FamilyMetrics desktop;
    FamilyMetrics phone;
    FamilyMetrics xbox;
};

} // namespace Wavoret::Shared::Views
