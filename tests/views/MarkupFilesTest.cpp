// Every markup file of the views loads through its class without a warning of the QML engine, and
// holds the named elements its class connects, of their classes. A new markup file needs its row.

#include "MessageCapture.h"
#include "ProcessLogTest.h"
#include "views/App.h"
#include "views/PlaceholderMainPage.h"

#include <QDirIterator>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <vector>

namespace Wavoret::Testing {
namespace {

using namespace Shared::Views;

struct Element {
    const char *name;
    const char *className;
};

struct Markup {
    QString file;  // below qrc:/Wavoret/qml/
    std::function<std::unique_ptr<MarkupComponent>(QQmlEngine &)> create;
    std::vector<Element> elements;
};

const std::vector<Markup> &Markups()
{
    static const std::vector<Markup> markups{
        {"App.qml",
         [](QQmlEngine &engine) { return std::make_unique<App>(engine, App::MainPageCreator()); },
         {{"appWindow", "QQuickApplicationWindow"}}},
        {"Views/PlaceholderMainPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<PlaceholderMainPage>(engine); },
         {{"placeholderMainPage", "QQuickPage"}, {"titleText", "QQuickLabel"}}},
    };
    return markups;
}

QObject *Find(QObject *root, const QString &name)
{
    if (root->objectName() == name) {
        return root;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(root)) {
        return window->contentItem()->findChild<QObject *>(name);
    }
    return root->findChild<QObject *>(name);
}

class MarkupFilesTest : public ProcessLogTest {};

TEST_F(MarkupFilesTest, EveryMarkupFileHasItsRow)
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/Wavoret/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next().mid(QStringLiteral(":/Wavoret/qml/").size());
    }
    QStringList rows;
    for (const Markup &markup : Markups()) {
        rows << markup.file;
    }
    files.sort();
    rows.sort();
    EXPECT_EQ(files, rows);
}

TEST_F(MarkupFilesTest, EveryMarkupLoadsWithoutWarningsAndHoldsItsNamedElements)
{
    for (const Markup &markup : Markups()) {
        SCOPED_TRACE(markup.file.toStdString());
        QQmlEngine engine;
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors) {
                warnings << error.toString();
            }
        });
        std::unique_ptr<MarkupComponent> component;
        {
            const MessageCapture capture;
            component = markup.create(engine);
            QCoreApplication::processEvents();
            EXPECT_EQ(MessageCapture::Count(QString()), 0);
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_NE(component->Root(), nullptr);
        for (const Element &element : markup.elements) {
            QObject *found = Find(component->Root(), QLatin1String(element.name));
            ASSERT_NE(found, nullptr) << element.name;
            EXPECT_TRUE(found->inherits(element.className)) << element.name << " is a " << found->metaObject()->className();
        }
    }
}

} // namespace
} // namespace Wavoret::Testing
