// The values attached to elements: an element on which nothing was set reads every default in the
// value's own type; a value set on one element is that element's alone.

#include "views/QmlModules.h"
#include "views/attached/WavoretAP.h"

#include <QColor>
#include <QMarginsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace Wavoret::Testing {
namespace {

using Shared::AttachedProperty::WavoretAP;

// Reads each value through the meta-object by name, as markup would, and compares type and value
// with the table. A property added to the class needs a row here: the count check expects two
// properties per row, 29 rows making 58, and subtracts the inherited ones through propertyOffset.
TEST(WavoretAPTest, AnElementWithoutValuesReadsEachDefaultInItsOwnType)
{
    const QVariant iconPath = WavoretAP::DEFAULT_ICON_PATH;
    const QVariant transparent = QColor(Qt::transparent);
    // The C++ type of each initialiser is part of the expectation: 0.0 demands a double, 0 an int,
    // false a bool.
    const struct {
        const char *name;
        QVariant value;
    } rows[] = {
        {"ItemVisibility", false},
        {"IntState", -1},
        {"IconSource", iconPath},
        {"IconSourceLayer2", QString()},
        {"BackgroundColor", transparent},
        {"ForegroundColor", transparent},
        {"ForegroundColor2", transparent},
        {"ForegroundColorLayer2", transparent},
        {"IconSize", 0.0},
        {"ActivitiesPresence", false},
        {"ParentPanelFocused", false},
        {"IconSource1", iconPath},
        {"IconSource2", iconPath},
        {"IconSource3", iconPath},
        {"IconSource4", iconPath},
        {"IconSource5", iconPath},
        {"IconSource6", iconPath},
        {"SymbolSource", QStringLiteral("")},
        {"ItemText", QStringLiteral("")},
        {"LoginState", false},
        {"UserName", QStringLiteral("")},
        {"ClickAction", false},
        {"HeaderVisibility", false},
        {"HeaderFileCount", 0},
        {"TileWidth", 0.0},
        {"TileHeight", 0.0},
        {"TileMargin", QVariant::fromValue(QMarginsF(0, 0, 0, 0))},
        {"ItemWidth", 0.0},
        {"ItemHeight", 0.0},
    };
    QObject element;
    // Nothing has been set through On for this element, so Of has to answer without an attached
    // object to read from.
    const WavoretAP &values = WavoretAP::Of(&element);
    // Each value is there under its name and, for the markup, under that name in lower case.
    EXPECT_EQ(values.metaObject()->propertyCount() - values.metaObject()->propertyOffset(), 2 * std::size(rows));
    for (const auto &row : rows) {
        QByteArray markupName(row.name);
        // Only the first letter changes: IconSourceLayer2 is read again as iconSourceLayer2.
        markupName[0] = static_cast<char>(QChar::toLower(markupName[0]));
        for (const QByteArray &name : {QByteArray(row.name), markupName}) {
            SCOPED_TRACE(name.toStdString());
            const QVariant read = values.property(name.constData());
            // QVariant's equality converts between numeric types, so an int 0 would equal a double
            // 0.0; comparing the type names catches that.
            EXPECT_STREQ(read.metaType().name(), row.value.metaType().name());
            EXPECT_EQ(read, row.value) << read.toString().toStdString();
        }
    }
    // A null QString equals an empty one, so the table cannot tell them apart and nullness needs
    // its own check.
    EXPECT_TRUE(values.IconSourceLayer2().isNull());
    // The false argument asks for an existing attached object without creating one, so the check
    // does not spoil what it measures.
    EXPECT_EQ(qmlAttachedPropertiesObject<WavoretAP>(&element, false), nullptr) << "reading attaches nothing";
}

TEST(WavoretAPTest, AValueSetOnOneElementIsThatElementsAlone)
{
    QObject first;
    QObject second;
    WavoretAP::On(&first)->SetIntState(4);
    WavoretAP::On(&first)->SetSymbolSource(QStringLiteral("qrc:/Images/Delete.png"));
    WavoretAP::On(&second)->SetTileMargin(QMarginsF(1, 2, 3, 4));

    EXPECT_EQ(WavoretAP::Of(&first).IntState(), 4);
    EXPECT_EQ(WavoretAP::Of(&first).SymbolSource(), QStringLiteral("qrc:/Images/Delete.png"));
    // QMarginsF() is all zeros, the default, although the second element already holds other
    // margins.
    EXPECT_EQ(WavoretAP::Of(&first).TileMargin(), QMarginsF());
    EXPECT_EQ(WavoretAP::Of(&second).IntState(), -1);
    EXPECT_EQ(WavoretAP::Of(&second).TileMargin(), QMarginsF(1, 2, 3, 4));
}

TEST(WavoretAPTest, TheMarkupSetsAndReadsValuesOnItsElements)
{
    // Types have to be registered before the engine compiles markup that uses them.
    Shared::Views::QmlModules::Register();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(WAVORET_TEST_QML_DIR "/AttachedValuesProbe.qml")));
    const std::unique_ptr<QObject> root(component.create());
    // Stops the test here, since root is dereferenced next; the component's error text tells why
    // loading failed.
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();

    // findChild matches on objectName, so the probe has to keep children with these two names.
    const auto *tagged = root->findChild<QObject *>(QStringLiteral("tagged"));
    const auto *untagged = root->findChild<QObject *>(QStringLiteral("untagged"));
    ASSERT_NE(tagged, nullptr);
    ASSERT_NE(untagged, nullptr);
    EXPECT_EQ(WavoretAP::Of(tagged).IntState(), 2);
    EXPECT_EQ(WavoretAP::Of(tagged).ItemText(), QStringLiteral("Jazz"));
    EXPECT_EQ(WavoretAP::Of(untagged).IntState(), -1);
    // The probe's own read property shows what the markup saw, next to what C++ reads through Of.
    EXPECT_EQ(tagged->property("read").toStringList(), QStringList({QStringLiteral("2"), QStringLiteral("Jazz")}));
    EXPECT_EQ(untagged->property("read").toStringList(),
              QStringList({QStringLiteral("-1"), QString(), QStringLiteral("string"), QStringLiteral("number")}));
}

} // namespace
} // namespace Wavoret::Testing
