// Every markup file of the views loads through its class without a warning of the QML engine, and
// holds the named elements its class connects, of their classes. A new markup file needs its row.

#include "MessageCapture.h"
#include "ProcessLogTest.h"
#include "views/App.h"
#include "views/CustomUIControls/FooterPlayerControl.h"
#include "views/DashboardPage.h"
#include "views/IDialogService.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"
#include "views/MessageDialog.h"
#include "views/PromptDialog.h"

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

std::vector<Element> Concat(std::vector<Element> first, const std::vector<Element> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What both main pages hold: the frame, the page buttons, the footer, the blocking message and the
// named visual states.
std::vector<Element> MainPageElements()
{
    std::vector<Element> elements{
        {"mainPage", "QQuickPage"},         {"mainGrid", "QQuickItem"},          {"contentFrame", "QQuickStackView"},
        {"footerAreaButton", "QQuickButton"}, {"blockGrid", "QQuickRectangle"},  {"informalRing", "QQuickBusyIndicator"},
        {"informalText", "QQuickLabel"},    {"ViewSwitchButtons", "QQuickItem"},
        {"footerPlayerControl", "QQuickRectangle"},
    };
    for (const char *button : {"homeButton", "radioButton", "podcastButton", "recordingButton", "platformsButton",
                               "signinButton", "settingsButton"}) {
        elements.push_back({button, "QQuickRadioButton"});
    }
    for (const char *state : {"VisualSize_Desktop_Menu_Inline", "VisualSize_Desktop_Menu_CompactInline",
                              "VisualSize_Desktop_Menu_CompactOverlay", "VisualSize_Desktop_Menu_Overlay",
                              "VisualSize_Phone_Menu_Trigger"}) {
        elements.push_back({state, "QQuickState"});
    }
    return elements;
}

const std::vector<Markup> &Markups()
{
    static const std::vector<Markup> markups{
        {"App.qml",
         [](QQmlEngine &engine) { return std::make_unique<App>(engine, App::MainPageCreator()); },
         {{"appWindow", "QQuickApplicationWindow"}}},
        {"Views/MainPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<MainPage>(engine, nullptr); },
         Concat(MainPageElements(),
                {{"mainSplitView", "QQuickItem"}, {"NavigationMenu_HomeButton", "QQuickRadioButton"},
                 {"quillonButton", "QQuickRadioButton"}, {"paneContentGrid", "QQuickMouseArea"},
                 {"appTitle", "QQuickLabel"}})},
        {"Views/MainPageXbox.qml",
         [](QQmlEngine &engine) { return std::make_unique<MainPageXbox>(engine, nullptr); },
         Concat(MainPageElements(), {{"navigationGrid", "QQuickItem"}})},
        {"Views/DashboardPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<DashboardPage>(engine); },
         {{"dashboardPage", "QQuickPage"}, {"pageTitle", "QQuickLabel"}}},
        {"Views/Message/MessageDialog.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<MessageDialog>(engine, QStringLiteral("Title"), QStringLiteral("Content"),
                                                    QStringList{QStringLiteral("One"), QStringLiteral("Two")}, 0);
         },
         {{"messageDialog", "QQuickDialog"}, {"contentText", "QQuickLabel"}}},
        {"Views/Message/PromptDialog.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<PromptDialog>(engine, QStringLiteral("Title"), QStringLiteral("Message"),
                                                   IDialogService::Input::Password);
         },
         {{"promptDialog", "QQuickDialog"}, {"messageText", "QQuickLabel"}, {"inputBox", "QQuickTextField"},
          {"okButton", "QQuickButton"}, {"cancelButton", "QQuickButton"}}},
        {"Views/CustomUIControls/FooterPlayerControl.qml",
         [](QQmlEngine &engine) { return std::make_unique<FooterPlayerControl>(engine, nullptr); },
         {{"footerPlayerControl", "QQuickRectangle"}, {"coverImage", "QQuickImage"}, {"titleText", "QQuickLabel"},
          {"detailText", "QQuickLabel"}, {"previousButton", "QQuickButton"}, {"playPauseStopButton", "QQuickButton"},
          {"nextButton", "QQuickButton"}, {"volumeSlider", "QQuickSlider"}}},
        // A part of both main pages, checked there.
        {"Views/Message/BlockingMessage.qml", nullptr, {}},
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
        if (!markup.create) {
            continue;
        }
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
