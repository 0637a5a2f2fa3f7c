// Every markup file of the views loads through its class without a warning of the QML engine, and
// holds the named elements its class connects, of their classes. A new markup file needs its row.

#include "ControlFixture.h"
#include "MessageCapture.h"
#include "ProcessLogTest.h"
#include "views/App.h"
#include "views/CustomUIControls/FooterPlayerControl.h"
#include "views/CustomUIControls/NotificationsHolderControl.h"
#include "views/DashboardPage.h"
#include "views/IDialogService.h"
#include "views/MainPage.h"
#include "views/MainPageXbox.h"
#include "views/MessageDialog.h"
#include "views/PromptDialog.h"
#include "views/RadioPage.h"
#include "views/RecordPage.h"
#include "views/SingleRadioPage.h"
#include "views/dialogs/FavlistNameContentDialog.h"
#include "views/dialogs/SaveStoredFilesContentDialog.h"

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

// One expected object: its objectName and a class it must inherit from. The test asks
// QObject::inherits(), so a base class is enough: QQuickAbstractAnimation accepts ShowAnimation
// whichever animation type it is. Both pointers are unowned, which holds because the rows are
// filled from string literals.
struct Element {
    const char *name;
    // The name as the meta object knows it, namespaces included, hence
    // Wavoret::Shared::Views::SurfaceMenuControl in full. A type declared in markup has a
    // generated class name of its own, but inherits() climbs from it to the C++ class below, so
    // the rows name that class.
    const char *className;
};

struct Markup {
    // Compared as a whole string with the resource listing and shown in failure traces, but not
    // used for loading: create names or implies its own file. When a path changes, both places
    // have to follow.
    QString file;  // below qrc:/Wavoret/qml/
    // Builds the view on the engine it is given, and the result must be destroyed before that
    // engine. A null function marks markup that the listing test still counts but the loading test
    // passes over, because it is checked as part of something larger or in a process of its own.
    std::function<std::unique_ptr<MarkupComponent>(QQmlEngine &)> create;
    std::vector<Element> elements;
};

// Takes first by value, so the caller's list stays as it was and the copy can grow and be moved
// out. Duplicates are kept. For the Xbox row the 24 shared elements (12 listed, 7 buttons, 5
// states) plus navigationGrid give 25.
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
        {"footerPlayerControl", "QQuickRectangle"}, {"notificationsArea", "QQuickItem"},
        {"notificationsHolderControl", "QQuickMouseArea"}, {"ContextFlyout", "QQuickMenu"},
    };
    for (const char *button : {"homeButton", "radioButton", "podcastButton", "recordingButton", "platformsButton",
                               "signinButton", "settingsButton"}) {
        elements.push_back({button, "QQuickRadioButton"});
    }
    // A State has a name for its group and, apart from it, an objectName. Find() goes by
    // objectName, so the markup has to set it on each of these states or they are not found.
    for (const char *state : {"VisualSize_Desktop_Menu_Inline", "VisualSize_Desktop_Menu_CompactInline",
                              "VisualSize_Desktop_Menu_CompactOverlay", "VisualSize_Desktop_Menu_Overlay",
                              "VisualSize_Phone_Menu_Trigger"}) {
        elements.push_back({state, "QQuickState"});
    }
    return elements;
}

// The toolbar of the directory pages (PageToolBar.qml) with its named states.
std::vector<Element> PageToolBarElements()
{
    std::vector<Element> elements{
        {"toolBarHeader", "QQuickRectangle"}, {"searchAndTitleGrid", "QQuickItem"}, {"searchGrid", "QQuickItem"},
        {"titleGrid", "QQuickItem"},          {"pageTitle", "QQuickLabel"},         {"searchTextBox", "QQuickTextField"},
        {"ToolBarStates", "QQuickStateGroup"}, {"ToolBarSizes", "QQuickStateGroup"},
    };
    // Expected as buttons whatever their names suggest, fakeRectangle1 and toolbarCommandBar
    // included. homeButton also occurs in MainPageElements() with another class; the two lists do
    // not meet in one row, so each lookup has one expectation.
    for (const char *button : {"fakeRectangle1", "backButton", "homeButton", "searchButton", "closeButton", "pinButton",
                               "favButton", "toolbarCommandBar"}) {
        elements.push_back({button, "QQuickButton"});
    }
    for (const char *state : {"VisualSize_Desktop_ToolBar_0", "VisualSize_Desktop_ToolBar_548",
                              "VisualSize_Desktop_ToolBar_720", "VisualSize_Desktop_ToolBar_900",
                              "VisualSize_Phone_ToolBar", "VisualSize_Desktop_ToolBar_Small_Size",
                              "VisualSize_Desktop_ToolBar_Big_Size", "VisualSize_Phone_ToolBar_Small_Size"}) {
        elements.push_back({state, "QQuickState"});
    }
    return elements;
}

// A control that is markup only.
std::function<std::unique_ptr<MarkupComponent>(QQmlEngine &)> MarkupOnly(const char *file)
{
    // The lambda keeps the pointer, not a copy of the text, and runs long after this function has
    // returned. The argument must therefore live as long as the table, as the string literals in
    // the rows do.
    return [file](QQmlEngine &engine) { return std::make_unique<MarkupOnlyControl>(engine, QLatin1String(file)); };
}

// Built on the first call and then shared by both tests. Building it creates no engine and no
// view, only the functions that will, so the rows can be listed even when a view fails to load.
const std::vector<Markup> &Markups()
{
    // A part with a null function can be covered by the row that embeds it:
    // SingleRadioViewControl.qml has no check of its own, but its elements, from
    // singleRadioViewControl to the portrait and landscape states, are listed in the row of
    // SingleRadioPage.qml. A new element of such a part that needs checking belongs in the
    // embedding row.
    static const std::vector<Markup> markups{
        {"App.qml",
         [](QQmlEngine &engine) { return std::make_unique<App>(engine, App::MainPageCreator()); },
         {{"appWindow", "QQuickApplicationWindow"}}},
        {"Views/MainPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<MainPage>(engine, nullptr); },
         Concat(MainPageElements(),
                {{"mainSplitView", "QQuickItem"}, {"NavigationMenu_HomeButton", "QQuickRadioButton"},
                 {"quillonButton", "QQuickRadioButton"}, {"paneContentGrid", "QQuickMouseArea"},
                 {"appTitle", "QQuickLabel"}, {"footerInfoDialogArea", "QQuickItem"},
                 {"footerDialogControl", "QQuickItem"}})},
        {"Views/MainPageXbox.qml",
         [](QQmlEngine &engine) { return std::make_unique<MainPageXbox>(engine, nullptr); },
         Concat(MainPageElements(), {{"navigationGrid", "QQuickItem"}})},
        {"Views/DashboardPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<DashboardPage>(engine); },
         Concat(PageToolBarElements(),
                {{"dashboardPage", "QQuickPage"}, {"mainGrid", "QQuickItem"},
                 {"horizontallIndicator", "QQuickRectangle"}, {"dashboardInfoDialogArea", "QQuickItem"},
                 {"dashboardDialogControl", "QQuickItem"}, {"itemsGridView", "QQuickItem"},
                 {"itemsGridViewSearch", "QQuickItem"}, {"offlineModeGrid", "QQuickItem"},
                 {"offlineModeTextBlock", "QQuickLabel"}, {"offlineModeIcon", "QQuickImage"},
                 {"offlineModeButton", "QQuickButton"}})},
        {"Views/CustomUIControls/DashboardDialogControl.qml", MarkupOnly("Views/CustomUIControls/DashboardDialogControl.qml"),
         {{"dashboardDialogControl", "QQuickItem"}, {"webViewContainer", "QQuickLoader"},
          {"captionText", "QQuickLabel"}, {"captionPicture", "QQuickImage"}}},
        {"Views/CustomUIControls/FooterDialogControl.qml", MarkupOnly("Views/CustomUIControls/FooterDialogControl.qml"),
         {{"footerDialogControl", "QQuickItem"}, {"webViewContainer", "QQuickLoader"}}},
        // The shared context menu of both main pages, checked there.
        {"Views/CustomUIControls/ContextFlyout.qml", nullptr, {}},
        // The part both bands are made of, checked there.
        {"Views/CustomUIControls/DialogBand.qml", nullptr, {}},
        // The web view needs a process prepared for it: checked by the web view's own test program.
        {"Views/CustomUIControls/DialogWebView.qml", nullptr, {}},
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
        {"Views/CustomUIControls/ContentDialogs/SaveStoredFilesContentDialog.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<CustomUIControls::ContentDialogs::SaveStoredFilesContentDialog>(engine, nullptr);
         },
         {{"saveStoredFilesContentDialog", "QQuickDialog"}, {"headerText", "QQuickLabel"},
          {"saveContineCheckBox", "QQuickCheckBox"}, {"primaryButton", "QQuickButton"},
          {"secondaryButton", "QQuickButton"}}},
        {"Views/CustomUIControls/ContentDialogs/FavlistNameContentDialog.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<CustomUIControls::ContentDialogs::FavlistNameContentDialog>(
                 engine, QStringLiteral("Jazz"));
         },
         {{"favlistNameContentDialog", "QQuickDialog"}, {"favlistName", "QQuickTextField"},
          {"primaryButton", "QQuickButton"}, {"secondaryButton", "QQuickButton"}}},
        {"Views/CustomUIControls/FooterPlayerControl.qml",
         [](QQmlEngine &engine) {
             // The control object is made first and handed over by unique_ptr, so its ownership
             // passes to the component. The path given here is the one that loads.
             return std::make_unique<ControlWithBackend<FooterPlayerControl>>(
                 engine, QStringLiteral("Views/CustomUIControls/FooterPlayerControl.qml"),
                 std::make_unique<FooterPlayerControl>(nullptr));
         },
         {{"footerPlayerControl", "QQuickRectangle"}, {"coverImage", "QQuickImage"}, {"titleText", "QQuickLabel"},
          {"detailText", "QQuickLabel"}, {"previousButton", "QQuickButton"}, {"playPauseStopButton", "QQuickButton"},
          {"nextButton", "QQuickButton"}, {"volumeSlider", "QQuickSlider"}}},
        {"Views/CustomUIControls/NotificationsHolderControl.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<ControlWithBackend<NotificationsHolderControl>>(
                 engine, QStringLiteral("Views/CustomUIControls/NotificationsHolderControl.qml"),
                 std::make_unique<NotificationsHolderControl>());
         },
         {{"notificationsHolderControl", "QQuickMouseArea"}, {"notificationsGrid", "QQuickColumn"},
          {"colorBorder", "QQuickRectangle"}, {"ShowAnimation", "QQuickAbstractAnimation"},
          {"HideAnimation", "QQuickAbstractAnimation"}}},
        {"Views/ViewCustomControls/ItemsListView.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<MarkupOnlyControl>(engine, QStringLiteral("Views/ViewCustomControls/ItemsListView.qml"));
         },
         {{"itemsListView", "QQuickListView"}}},
        {"Views/ViewCustomControls/BreadcrumbBar.qml",
         [](QQmlEngine &engine) {
             return std::make_unique<MarkupOnlyControl>(engine, QStringLiteral("Views/ViewCustomControls/BreadcrumbBar.qml"));
         },
         {{"breadcrumbListBox", "QQuickListView"}}},
        {"Views/RadioPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<RadioPage>(engine); },
         Concat(PageToolBarElements(),
                {{"radioPage", "QQuickPage"}, {"mainGrid", "QQuickItem"},
                 {"panelToolbarBackgroundAndControls", "QQuickItem"}, {"breadcrumbListGrid", "QQuickItem"},
                 {"horizontallIndicator", "QQuickRectangle"}, {"itemsGridView", "QQuickItem"},
                 {"itemsListView", "QQuickListView"}, {"breadcrumbListBox", "QQuickListView"},
                 {"controlContextFlyout", "QQuickMenu"}, {"pinToolBarButton", "QQuickMenuItem"},
                 {"preLayoutSeparator", "QQuickMenuSeparator"}, {"layoutSpacedTilesToggleButton", "QQuickMenuItem"},
                 {"layoutListToggleButton", "QQuickMenuItem"},
                 {"preDisplayedStreamSettingsSeparator", "QQuickMenuSeparator"},
                 {"displayedStreamSettingsButton", "QQuickMenuItem"}})},
        {"Views/RecordPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<RecordPage>(engine); },
         {{"recordPage", "QQuickPage"}, {"mainGrid", "QQuickItem"}, {"pageTitle", "QQuickLabel"},
          {"horizontallIndicator", "QQuickRectangle"}, {"emptyRecordingtextBlock", "QQuickLabel"},
          {"groupsPartStackPanel", "QQuickItem"}, {"recordedDropDown", "QQuickItemDelegate"},
          {"recordedFilesListBox", "QQuickListView"}, {"showMoreCutFiles", "QQuickButton"},
          {"showMoreStreamFiles", "QQuickButton"}}},
        {"Views/SingleRadioPage.qml",
         [](QQmlEngine &engine) { return std::make_unique<SingleRadioPage>(engine); },
         Concat(Concat(PageToolBarElements(),
                       {{"singleRadioPage", "QQuickPage"}, {"contentContainer", "QQuickItem"},
                        {"panelToolbarBackgroundAndControls", "QQuickItem"}, {"singleRadioViewControlArea", "QQuickItem"},
                        {"moreInfoButton", "QQuickButton"}, {"moreInfoControl", "QQuickItem"},
                        {"controlContextFlyout", "QQuickMenu"}, {"favToolBarButton", "QQuickMenuItem"},
                        {"banToolBarButton", "QQuickMenuItem"},
                        {"preDisplayedStreamSettingsSeparator", "QQuickMenuSeparator"},
                        {"displayedStreamSettingsButton", "QQuickMenuItem"}}),
                // the station control it declares
                {{"singleRadioViewControl", "QQuickItem"}, {"contentGrid", "QQuickItem"},
                 {"contentPanel_desktopPortrait", "QQuickItem"}, {"contentPanel_desktopLandscape", "QQuickItem"},
                 {"mediaButtonsContainer", "QQuickItem"}, {"audioVolume", "QQuickButton"},
                 {"recordButton", "QQuickButton"}, {"previousButton", "QQuickButton"},
                 {"playPauseButton", "QQuickButton"}, {"nextButton", "QQuickButton"},
                 {"favUnfavArea_desktopLandscape", "QQuickItem"}, {"favUnfavButton", "QQuickButton"},
                 {"volumeSlider", "QQuickSlider"}, {"coverImage", "QQuickImage"}, {"stationName", "QQuickLabel"},
                 {"stationGenres", "QQuickLabel"}, {"nowPlaying", "QQuickLabel"},
                 {"ContentStates", "QQuickStateGroup"}, {"VisualSize_Portrait_Desktop_State", "QQuickState"},
                 {"VisualSize_Landscape_Desktop_State", "QQuickState"}})},
        // A part of the station page, checked there.
        {"Views/CustomUIControls/SingleRadioViewControl.qml", nullptr, {}},
        {"Views/CustomUIControls/HeaderPlaybackStatusControll.qml",
         MarkupOnly("Views/CustomUIControls/HeaderPlaybackStatusControll.qml"),
         {{"headerPlaybackStatusControll", "QQuickItem"}, {"progressRing", "QQuickBusyIndicator"},
          {"statusTextBlock", "QQuickLabel"}, {"TriggeredStates", "QQuickStateGroup"}}},
        {"Views/CustomUIControls/FooterPlaybackStatusControl.qml",
         MarkupOnly("Views/CustomUIControls/FooterPlaybackStatusControl.qml"),
         {{"footerPlaybackStatusControl", "QQuickItem"}, {"progressRing", "QQuickBusyIndicator"},
          {"statusTextBlock", "QQuickLabel"}, {"TriggeredStates", "QQuickStateGroup"}}},
        {"Views/ViewCustomControls/VariableGridView.qml", MarkupOnly("Views/ViewCustomControls/VariableGridView.qml"),
         {{"tileGridList", "QQuickListView"}}},
        {"Views/ViewCustomControls/ArtistGridView.qml", MarkupOnly("Views/ViewCustomControls/ArtistGridView.qml"),
         {{"tileGridList", "QQuickListView"}}},
        {"Views/CustomUIControls/SurfaceMenuControl.qml", MarkupOnly("Views/CustomUIControls/SurfaceMenuControl.qml"),
         {{"surfaceMenuControl", "Wavoret::Shared::Views::SurfaceMenuControl"}, {"colorBorder", "QQuickRectangle"},
          {"contentGrid", "QQuickRow"}}},
        // Parts of the tile grids, checked with a grid of stations and labels (VariableGridViewTest).
        {"Views/ViewCustomControls/TileGridList.qml", nullptr, {}},
        {"Views/ViewCustomControls/Tiles/ContextMenuArea.qml", nullptr, {}},
        {"Views/ViewCustomControls/Tiles/LabelTile.qml", nullptr, {}},
        {"Views/ViewCustomControls/Tiles/PictureTile.qml", nullptr, {}},
        {"Views/ViewCustomControls/Tiles/RadioTile.qml", nullptr, {}},
        {"Views/ViewCustomControls/Tiles/TileFrame.qml", nullptr, {}},
        // A part of the directory pages, checked there.
        {"Views/CustomUIControls/PageToolBar.qml", nullptr, {}},
        // A part of both main pages, checked there.
        {"Views/Message/BlockingMessage.qml", nullptr, {}},
    };
    return markups;
}

// Returns the object of that name at or below root, or null. The root is tested apart because
// findChild() looks at descendants only, and a row may name the root itself. If a name occurs
// several times, one of the objects is returned and the class is checked on that one alone.
QObject *Find(QObject *root, const QString &name)
{
    if (root->objectName() == name) {
        return root;
    }
    // The items of a window hang below its contentItem(), so the search starts there. findChild()
    // follows QObject parents, not visual ones: delegates that a view creates while running may
    // lie outside its reach.
    if (auto *window = qobject_cast<QQuickWindow *>(root)) {
        return window->contentItem()->findChild<QObject *>(name);
    }
    return root->findChild<QObject *>(name);
}

class MarkupFilesTest : public ProcessLogTest {};

// Guards both directions: a file without a row and a row whose file is gone each leave the lists
// unequal. Neither list drops duplicates, so a row entered twice fails as well.
TEST_F(MarkupFilesTest, EveryMarkupFileHasItsRow)
{
    QStringList files;
    // The :/ form is the file path spelling of qrc:/, the compiled-in resources, so the test sees
    // what is linked into it rather than the source folder. The subdirectories flag is needed
    // because App.qml alone lies at the top; the other rows are below Views.
    QDirIterator it(QStringLiteral(":/Wavoret/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator gets the folder without a final slash, but the length cut off here includes
        // it: 14 characters, so :/Wavoret/qml/Views/MainPage.qml becomes Views/MainPage.qml, the
        // form used in the rows.
        files << it.next().mid(QStringLiteral(":/Wavoret/qml/").size());
    }
    QStringList rows;
    for (const Markup &markup : Markups()) {
        rows << markup.file;
    }
    // The iterator promises no order and the rows stand in an order of their own, so both are
    // sorted before the comparison.
    files.sort();
    rows.sort();
    EXPECT_EQ(files, rows);
}

// Takes each row through creation, one pass of the event loop and the element checks. A missing
// root or element ends the whole test, so later rows then go unchecked; a warning or a wrong class
// is recorded and the loop goes on.
TEST_F(MarkupFilesTest, EveryMarkupLoadsWithoutWarningsAndHoldsItsNamedElements)
{
    for (const Markup &markup : Markups()) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (!markup.create) {
            continue;
        }
        SCOPED_TRACE(markup.file.toStdString());
        // A new engine for each row: cached components, singletons and warnings of one file do not
        // carry over to the next.
        QQmlEngine engine;
        QStringList warnings;
        // Connected before the view is created, since errors found while loading are emitted
        // during creation and would otherwise be missed here. One signal can carry several errors;
        // each is kept as text with its file and position for the failure message.
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors) {
                warnings << error.toString();
            }
        });
        // Declared after engine and warnings, so it is destroyed before them: the view's objects
        // go while their engine exists, and a warning raised by their end still has a list to go
        // to.
        std::unique_ptr<MarkupComponent> component;
        {
            // Watches the message log next to the engine's signal, because a complaint from C++ or
            // from Qt Quick itself need not pass through QQmlEngine::warnings. The inner block
            // ends the capture before the checks below.
            const MessageCapture capture;
            component = markup.create(engine);
            // Lets work posted during creation, such as queued calls, run inside the capture, so
            // that its messages count too. It is a single pass without waiting; timers due later
            // are not covered.
            QCoreApplication::processEvents();
            EXPECT_EQ(MessageCapture::Count(QString()), 0);
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        // Find() dereferences the root, so a null one must stop the test here. The warnings are
        // compared first, so the reason for a failed load is already reported.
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
