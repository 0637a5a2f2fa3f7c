#pragma once
// The list selectors for the markup, one instance per QML engine as the singleton "TemplateSelectors"
// of the module "Wavoret". Each call reads the stored device family (and the working mode) anew, so a
// DelegateChooser picks the desktop, phone or console template by the key it is given:
//
//     model: entries.map(entry => ({ templateKey: TemplateSelectors.Tile(entry).templateKey, entry: entry }))
//     delegate: DelegateChooser { role: "templateKey"; DelegateChoice { roleValue: "..."; ... } }

#include "TileChoice.h"
#include "TileItemTemplateSelector.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Templates {

class TemplateSelectors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TemplateSelectors(QObject *parent = nullptr);

    Q_INVOKABLE Wavoret::Shared::Templates::TileChoice Tile(QObject *item) const;
    Q_INVOKABLE QString ListTemplateKey(QObject *item) const;
    Q_INVOKABLE QString ListContainerStyleKey(QObject *item) const;
    // An empty key is no style.
    Q_INVOKABLE QString GroupStyleKey(QObject *group) const;
    // page: the FrameName of the page that shows the breadcrumbs; an empty key is no template.
    Q_INVOKABLE QString BreadcrumbTemplateKey(int page, QObject *breadcrumb) const;

private:
    const TileItemTemplateSelector tiles;
};

} // namespace Wavoret::Shared::Templates
