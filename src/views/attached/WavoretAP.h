#pragma once
// Values that the markup attaches to its elements, styles and templates (WavoretAP.intState: 2) and
// that code reads and writes on any object. Setting one only stores it. An element on which nothing
// was set reads every default; each default has the value's own type.

#include <QColor>
#include <QMarginsF>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace Wavoret::Shared::AttachedProperty {

// Declares a value under its name and under the same name in lower case, the only one the markup can
// assign, with its getter and setter; the setter tells of a change only.
#define WAVORET_AP_VALUE(Type, Name, member)                                                                \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name NOTIFY ValuesChanged)                                    \
    Q_PROPERTY(Type member READ Name WRITE Set##Name NOTIFY ValuesChanged)                                  \
                                                                                                            \
public:                                                                                                     \
    Type Name() const { return member; }                                                                    \
    void Set##Name(const Type &value) { Store(member, value); }                                             \
                                                                                                            \
private:                                                                                                    \
    Type member

class WavoretAP : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(WavoretAP)

public:
    // The path of the icon every icon source starts with.
    static const QString DEFAULT_ICON_PATH;

    explicit WavoretAP(QObject *parent = nullptr);

    static WavoretAP *qmlAttachedProperties(QObject *element) { return new WavoretAP(element); }

    // The values of an element, made at the first write: what a Set on it changes.
    static WavoretAP *On(QObject *element);
    // What the element holds; an element without values reads the defaults.
    static const WavoretAP &Of(const QObject *element);

signals:
    void ValuesChanged();

private:
    template <class T>
    void Store(T &member, const T &value)
    {
        if (member != value) {
            member = value;
            emit ValuesChanged();
        }
    }

    WAVORET_AP_VALUE(bool, ItemVisibility, itemVisibility) = false;
    WAVORET_AP_VALUE(qint32, IntState, intState) = -1;
    WAVORET_AP_VALUE(QString, IconSource, iconSource) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSourceLayer2, iconSourceLayer2);
    WAVORET_AP_VALUE(QColor, BackgroundColor, backgroundColor) = Qt::transparent;
    WAVORET_AP_VALUE(QColor, ForegroundColor, foregroundColor) = Qt::transparent;
    WAVORET_AP_VALUE(QColor, ForegroundColor2, foregroundColor2) = Qt::transparent;
    WAVORET_AP_VALUE(QColor, ForegroundColorLayer2, foregroundColorLayer2) = Qt::transparent;
    WAVORET_AP_VALUE(double, IconSize, iconSize) = 0;
    WAVORET_AP_VALUE(bool, ActivitiesPresence, activitiesPresence) = false;
    WAVORET_AP_VALUE(bool, ParentPanelFocused, parentPanelFocused) = false;
    WAVORET_AP_VALUE(QString, IconSource1, iconSource1) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSource2, iconSource2) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSource3, iconSource3) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSource4, iconSource4) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSource5, iconSource5) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, IconSource6, iconSource6) = DEFAULT_ICON_PATH;
    WAVORET_AP_VALUE(QString, SymbolSource, symbolSource) = QStringLiteral("");
    WAVORET_AP_VALUE(QString, ItemText, itemText) = QStringLiteral("");
    WAVORET_AP_VALUE(bool, LoginState, loginState) = false;
    WAVORET_AP_VALUE(QString, UserName, userName) = QStringLiteral("");
    WAVORET_AP_VALUE(bool, ClickAction, clickAction) = false;
    WAVORET_AP_VALUE(bool, HeaderVisibility, headerVisibility) = false;
    WAVORET_AP_VALUE(qint32, HeaderFileCount, headerFileCount) = 0;
    WAVORET_AP_VALUE(double, TileWidth, tileWidth) = 0;
    WAVORET_AP_VALUE(double, TileHeight, tileHeight) = 0;
    WAVORET_AP_VALUE(QMarginsF, TileMargin, tileMargin);
    WAVORET_AP_VALUE(double, ItemWidth, itemWidth) = 0;
    WAVORET_AP_VALUE(double, ItemHeight, itemHeight) = 0;
};

#undef WAVORET_AP_VALUE

} // namespace Wavoret::Shared::AttachedProperty
