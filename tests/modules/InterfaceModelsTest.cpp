// The small models the interface binds to: every notifying property raises on every set, on the
// event its class names; the state of fresh models; the grouped source of the tile grids; the clear
// command without its modules; the registration inputs.

#include "modules/command/toolbar/ClearTextBoxCommand.h"
#include "modules/model/ActivePageKeeper.h"
#include "modules/model/BrimvaleState.h"
#include "modules/model/GroupedCollectionSource.h"
#include "modules/model/pagestate/DashboardPageStateModel.h"
#include "modules/model/pagestate/EpisodePageStateModel.h"
#include "modules/model/pagestate/PodcastPageStateModel.h"
#include "modules/model/pagestate/RadioPageStateModel.h"
#include "modules/model/pagestate/RecordingOngoingPageStateModel.h"
#include "modules/model/playback/EpisodePageUIElementsModel.h"
#include "modules/model/register/RegisterPageInputModel.h"
#include "modules/model/shellmodel/TabItemModel.h"

#include <QDebug>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>

#include <QQmlListProperty>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Wavoret::Shared::Model;
using namespace Wavoret::Shared::Model::PageStateModel;
using Wavoret::Common::FrameName;
using Wavoret::Shared::Command::Toolbar::ClearTextBoxCommand;
using Wavoret::Shared::Model::Playback::EpisodePlayback::EpisodePageUIElementsModel;
using Wavoret::Shared::Model::Register::RegisterPageInputModel;
using Wavoret::Shared::Model::SplitViewShellModel::TabItemModel;
using Wavoret::Types::Base::BroadcastBaseItem;
using Wavoret::Types::Base::BroadcastHomeGroupStructure;

namespace {

// One row of Models(): how to make the object, and which of its properties depart from the usual
// rule. A property named in neither set is expected to raise on PropertyChanged.
struct ModelCase {
    const char *name;
    // A factory and not an object, so the test makes a fresh model that still has its starting
    // values.
    std::function<std::shared_ptr<QObject>()> make;
    // a name-carrying change event of the class's own, and the properties that raise on it alone
    const char *ownEvent;
    // Names are matched by exact spelling with those of the meta-object. A misspelt entry matches
    // nothing, and its property is then held to the PropertyChanged rule.
    QSet<QByteArray> onOwnEvent;
    // properties that raise nothing
    QSet<QByteArray> plain;
};

// Raises every change on PropertyChanged, except the plain properties.
template <class M>
ModelCase OnPropertyChanged(const char *name, QSet<QByteArray> plain = {})
{
    // The null event name tells the test to set up no second spy.
    return {name, [] { return std::make_shared<M>(); }, nullptr, {}, std::move(plain)};
}

// For the page models that share a layout: two properties raise on the class's own event, three
// paths are plain, and whatever else they have or inherit raises on PropertyChanged.
template <class M>
ModelCase PathModel(const char *name, const char *ownEvent)
{
    return {name, [] { return std::make_shared<M>(); }, ownEvent, {"SelectedItemIndex", "NavigationUrl"},
            {"BaseRadioPath", "BasePodcastPath", "BaseRecordPath"}};
}

// A new model class has to be added here to be tested. A new property of a listed class needs no
// entry unless it departs from PropertyChanged, since the test finds the properties through the
// meta-object.
std::vector<ModelCase> Models()
{
    return {
        OnPropertyChanged<ActivePageKeeper>("ActivePageKeeper"),
        OnPropertyChanged<BasePageStateModel>("BasePageStateModel"),
        PathModel<RadioPageStateModel>("RadioPageStateModel", "RadioPageStatePropertyChanged(QString)"),
        PathModel<PodcastPageStateModel>("PodcastPageStateModel", "PodcastPagePropertyChanged(QString)"),
        PathModel<DashboardPageStateModel>("DashboardPageStateModel", "DashboardPagePropertyChanged(QString)"),
        PathModel<RecordingOngoingPageStateModel>("RecordingOngoingPageStateModel",
                                                  "RecordingOngoingPagePropertyChanged(QString)"),
        OnPropertyChanged<EpisodePageStateModel>("EpisodePageStateModel"),
        OnPropertyChanged<TabItemModel>("TabItemModel"),
        OnPropertyChanged<BrimvaleState>("BrimvaleState"),
        OnPropertyChanged<EpisodePageUIElementsModel>("EpisodePageUIElementsModel", {"IsItemLinkinActive"}),
    };
}

// An unknown signature gives index -1 and so an invalid method. The spy built on it is then
// invalid too, which the isValid checks of the caller turn into a failure.
QMetaMethod Signal(const QObject &object, const char *signature)
{
    return object.metaObject()->method(object.metaObject()->indexOfSignal(signature));
}

// Reads the first argument of each recorded call, so it fits only signals that carry the
// property's name there.
QStringList Names(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &call : spy) {
        names << call.at(0).toString();
    }
    return names;
}

// Walks each model's properties by reflection, writes the current value back twice, and compares
// what the two spies recorded. Writing an unchanged value is the point: a setter that raised only
// on a real change would record nothing.
TEST(InterfaceModels, NotifyingPropertiesRaiseOnEverySetOnTheirOwnEvent)
{
    for (const ModelCase &model : Models()) {
        const std::shared_ptr<QObject> object = model.make();
        const QMetaObject *meta = object->metaObject();
        // Starts after QObject's own properties, as objectName does not follow these rules.
        // Properties inherited from classes between QObject and the model are included.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString where = QStringLiteral("%1.%2").arg(QLatin1String(model.name), QLatin1String(property.name()));
            // The spies are made anew for each property, so their counts start at zero and hold
            // nothing from the property before.
            QSignalSpy byName(object.get(), Signal(*object, "PropertyChanged(QString)"));
            std::unique_ptr<QSignalSpy> own;
            if (model.ownEvent) {
                own = std::make_unique<QSignalSpy>(object.get(), Signal(*object, model.ownEvent));
                ASSERT_TRUE(own->isValid()) << model.ownEvent;
            }
            ASSERT_TRUE(byName.isValid()) << where.toStdString();
            // The property's own value serves as the test value. It has the right type whatever
            // the property is, so the loop needs no table of samples.
            const QVariant value = property.read(object.get());

            // the same value twice: each set raises
            ASSERT_TRUE(property.write(object.get(), value)) << where.toStdString();
            // A write fails on a property without a setter, so each property of these models must
            // be writable, the plain ones included.
            ASSERT_TRUE(property.write(object.get(), value)) << where.toStdString();

            EXPECT_EQ(property.read(object.get()), value) << where.toStdString();
            // For a plain property both spies must stay empty. The test for own comes first
            // because models without an event of their own have no second spy.
            if (model.plain.contains(property.name())) {
                EXPECT_FALSE(property.hasNotifySignal()) << where.toStdString();
                EXPECT_EQ(byName.count(), 0) << where.toStdString();
                EXPECT_TRUE(!own || own->isEmpty()) << where.toStdString();
                continue;
            }
            ASSERT_TRUE(property.hasNotifySignal()) << where.toStdString() << " does not notify";
            // The expected record: the property's name once for each of the two writes.
            const QStringList twice{QLatin1String(property.name()), QLatin1String(property.name())};
            const bool onOwn = model.onOwnEvent.contains(property.name());
            // The two spies are checked crosswise. For SelectedItemIndex of the radio model the
            // general spy must be empty and the own one must hold the name twice; for a property
            // outside onOwnEvent it is the other way round. Raising on both signals fails as well.
            EXPECT_EQ(Names(byName), onOwn ? QStringList() : twice) << where.toStdString();
            if (own) {
                EXPECT_EQ(Names(*own), onOwn ? twice : QStringList()) << where.toStdString();
            }
        }
    }
}

TEST(InterfaceModels, PageStatesStartEmptyWithTheirPaths)
{
    const BasePageStateModel base;
    EXPECT_EQ(base.ListViewAnswer(), nullptr);
    const auto &internal = base.InternalListViewData();
    // An ASSERT and not an EXPECT, because the lines below follow the pointer and a null must end
    // the test here.
    ASSERT_NE(internal, nullptr);
    ASSERT_NE(internal->Data(), nullptr);
    EXPECT_TRUE(internal->Data()->isEmpty());
    EXPECT_EQ(internal->IsFavorite(), -1);
    EXPECT_EQ(internal->IsPinned(), -1);
    EXPECT_EQ(internal->title(), QStringLiteral(""));
    EXPECT_EQ(internal->query(), QStringLiteral(""));
    EXPECT_TRUE(base.ListMargin().isNull());
    // The grouped source is there from the start and only its content is missing, so the object
    // can be bound to before it has groups.
    ASSERT_NE(base.ServerItemsCollectionViewSource(), nullptr);
    EXPECT_FALSE(base.ServerItemsCollectionViewSource()->HasSource());
    EXPECT_NE(base.LatestBroadcastBreadcrumb(), nullptr);

    const RadioPageStateModel radio;
    // No item is selected at first. The episode page's PlayingEpisodeIndex, checked below, starts
    // at 0 instead.
    EXPECT_EQ(radio.SelectedItemIndex(), -1);
    EXPECT_EQ(radio.NavigationUrl(), QStringLiteral(""));
    EXPECT_EQ(radio.BaseRadioPath(), "/broadcast/radio/browse/HomeView/");
    EXPECT_EQ(radio.BasePodcastPath(), "/broadcast/podcast/browse/HomeView/");
    EXPECT_EQ(radio.BaseRecordPath(), "/broadcast/podcast/browse/HomeView/recording");
    // The static paths come in pairs: the core form has no leading slash, and the Slash form has
    // one. The record path's Slash form also ends in a slash, which its core form does not.
    EXPECT_EQ(RadioPageStateModel::RadioCorePath(), "broadcast/radio/browse/HomeView/");
    EXPECT_EQ(RadioPageStateModel::PodcastCorePath(), "broadcast/podcast/browse/HomeView/");
    EXPECT_EQ(RadioPageStateModel::RecordCorePath(), "broadcast/radio/browse/HomeView/recording");
    EXPECT_EQ(RadioPageStateModel::RadioCorePathSlash(), "/broadcast/radio/browse/HomeView/");
    EXPECT_EQ(RadioPageStateModel::PodcastCorePathSlash(), "/broadcast/podcast/browse/HomeView/");
    EXPECT_EQ(RadioPageStateModel::RecordCorePathSlash(), "/broadcast/radio/browse/HomeView/recording/");

    const EpisodePageStateModel episode;
    ASSERT_NE(episode.CurrentEpisode(), nullptr);
    // The new episode brings its own status object, so Status() can be followed before any episode
    // is chosen.
    EXPECT_NE(episode.CurrentEpisode()->Status(), nullptr);
    EXPECT_NE(episode.CurrentPodcast(), nullptr);
    EXPECT_NE(episode.SingleEpisodeView(), nullptr);
    ASSERT_NE(episode.EpisodesListViewData(), nullptr);
    EXPECT_TRUE(episode.EpisodesListViewData()->Data()->isEmpty());
    EXPECT_EQ(episode.PlayingEpisodeIndex(), 0);
}

TEST(InterfaceModels, SmallModelsStartAsThePagesExpect)
{
    EXPECT_EQ(ActivePageKeeper().ActivePage(), FrameName::NONE);

    const EpisodePageUIElementsModel elements;
    // The progress bar is the one part that starts hidden; the seven flags in the loop below start
    // visible.
    EXPECT_FALSE(elements.ProgressBarVisibility());
    for (bool visible : {elements.SelectedEpisodeNameAreaVisibility(), elements.PlayedEpisodeNameAreaVisibility(),
                         elements.SelectedEpisodePubDateVisibility(), elements.PlayedEpisodePubDateVisibility(),
                         elements.SelectedEpisodeDescriptionVisibility(), elements.PlayedEpisodeDescriptionVisibility(),
                         elements.AdditionalMarginVisibility()}) {
        // The loop does not name the flag that failed, so a failure here has to be traced by hand
        // through the list above.
        EXPECT_TRUE(visible);
    }
    EXPECT_EQ(elements.SelectedEpisodeDescriptionMaxLines(), 3);
    EXPECT_EQ(elements.PlayedEpisodeDescriptionMaxLines(), 3);

    const BrimvaleState brimvale;
    EXPECT_TRUE(brimvale.BackgroundSkinVisibility());
    EXPECT_DOUBLE_EQ(brimvale.OpacityOption(), 0.1);
    for (const QString &text : {brimvale.BackgroundLogo(), brimvale.ImageSourceForDesktop(),
                                brimvale.ImageSourceForPhoneDashboard(), brimvale.ImageSourceForPhoneOther()}) {
        EXPECT_EQ(text, QStringLiteral(""));
    }
}

// Builds one group with one item, reads both back through the model's roles, then empties the
// source twice and counts the resets.
TEST(InterfaceModels, GroupedSourceShowsGroupsWithTheirItemsAndResetsOnEverySet)
{
    GroupedCollectionSource source;
    QSignalSpy resets(&source, &QAbstractItemModel::modelReset);
    auto entry = std::make_shared<BroadcastBaseItem>();
    auto group = std::make_shared<BroadcastHomeGroupStructure>();
    group->set_Title(QStringLiteral("Top stations"));
    // The list has to be set before the next line appends to it through Items().
    group->set_Items(Wavoret::Model::NewRecordList<BroadcastBaseItem>());
    group->Items()->append(entry);
    auto groups = Wavoret::Model::NewRecordList<BroadcastHomeGroupStructure>();
    groups->append(group);

    source.SetSource(groups);

    EXPECT_TRUE(source.HasSource());
    ASSERT_EQ(source.rowCount(), 1);
    // Roles are looked up by name, since their numbers belong to the model. The default of -1
    // makes a missing name show up in the assert below.
    const int itemsRole = source.roleNames().key("Items", -1);
    ASSERT_NE(itemsRole, -1);
    // A list property is read through its own function pointers, which take the property itself as
    // their argument; hence the count(&items) and at(&items, 0) below.
    auto items = source.data(source.index(0), itemsRole).value<QQmlListProperty<BroadcastBaseItem>>();
    ASSERT_EQ(items.count(&items), 1);
    // Compares addresses: the view gets the very entry that was appended, not a copy.
    EXPECT_EQ(items.at(&items, 0), entry.get());
    EXPECT_EQ(source.data(source.index(0), source.roleNames().key("Title")).toString(), "Top stations");

    // The second null changes nothing in the source, yet it must still reset the model.
    source.SetSource(nullptr);
    source.SetSource(nullptr);

    EXPECT_FALSE(source.HasSource());
    EXPECT_EQ(source.rowCount(), 0);
    // One reset for the groups and one for each of the two nulls.
    EXPECT_EQ(resets.count(), 3);
}

TEST(InterfaceModels, ClearCommandNeedsAllThreeModules)
{
    // CanExecute only compares the references: stand-ins for modules that are never called
    int stand;
    // The three pointers share one address that holds no such object. Should CanExecute ever call
    // into a module, this test would have to be given real ones.
    auto *navigator = reinterpret_cast<Wavoret::Shared::ViewModel::FrameNavigatorViewModel *>(&stand);
    auto *navigation = reinterpret_cast<Wavoret::Shared::ViewModel::Modules::Navigation::NavigationControllerModule *>(&stand);
    auto *search = reinterpret_cast<Wavoret::Shared::ViewModel::Modules::Search::GlobalSearchControllerModule *>(&stand);
    // Takes away one module at a time after the full set, so a check that forgot one of the three
    // would fail on its own line.
    EXPECT_TRUE(ClearTextBoxCommand(navigator, navigation, search).CanExecute({}));
    EXPECT_FALSE(ClearTextBoxCommand(nullptr, navigation, search).CanExecute({}));
    EXPECT_FALSE(ClearTextBoxCommand(navigator, nullptr, search).CanExecute({}));
    EXPECT_FALSE(ClearTextBoxCommand(navigator, navigation, nullptr).CanExecute({}));

    // as QML calls it: nothing to clear or reload without the modules
    ClearTextBoxCommand command(nullptr, nullptr, nullptr);
    // Watches the shared page keeper, to show at the end that Execute without modules leaves the
    // page in front alone.
    QSignalSpy pages(&ActivePageKeeper::Instance(), &ActivePageKeeper::PropertyChanged);
    // Starts as true, so the false expected below can only have been written by the call.
    bool canExecute = true;
    // Calling by name needs CanExecute to be known to the meta-object, as it must be for QML. A
    // direct C++ call would not notice if that were lost.
    ASSERT_TRUE(QMetaObject::invokeMethod(&command, "CanExecute", Q_RETURN_ARG(bool, canExecute),
                                          Q_ARG(QVariant, QVariant())));
    EXPECT_FALSE(canExecute);
    // The true result says only that the method was found and called. That it did nothing is what
    // the empty spy shows.
    EXPECT_TRUE(QMetaObject::invokeMethod(&command, "Execute", Q_ARG(QVariant, QStringLiteral("ignored"))));
    EXPECT_TRUE(pages.isEmpty());
}

// Holds for a type when streaming it to QDebug compiles. The check is made at build time, so an
// operator that becomes visible here stops the build at the assertion below.
template <class T>
concept Printable = requires(QDebug debug, const T &value) { debug << value; };

// The password must not reach a log, a property dump or QML.
static_assert(!Printable<RegisterPageInputModel>);
// Without QObject as a base the class has no objectName and no dynamic properties, and cannot be
// handed around as a QObject pointer.
static_assert(!std::is_base_of_v<QObject, RegisterPageInputModel>);

// The constructor takes several strings in a row, which a caller could swap without the compiler
// noticing. Each argument here has a value of its own, so a swapped pair shows in two of the
// checks.
TEST(InterfaceModels, RegistrationInputsKeepEachValueInItsPlace)
{
    auto captcha = std::make_shared<Wavoret::Types::Session::CaptchaDataModel>();
    int stand;  // the root view model is only pointed to
    // Points at an int, so the model may store and return this pointer but must not follow it, in
    // its constructor or its destructor.
    auto *root = reinterpret_cast<Wavoret::Shared::ViewModel::WavoretViewModel *>(&stand);

    const RegisterPageInputModel input(QStringLiteral("ann"), QStringLiteral("ann@example.org"), QStringLiteral("pw-1"),
                                       QStringLiteral("pw-2"), captcha, QStringLiteral("x7k"), true, root);

    EXPECT_EQ(input.Username, "ann");
    EXPECT_EQ(input.Email, "ann@example.org");
    EXPECT_EQ(input.Password, "pw-1");
    EXPECT_EQ(input.PasswordRepeat, "pw-2");
    // Compares the shared pointers, so the model must hold the same captcha object and not a copy
    // of its data.
    EXPECT_EQ(input.Captcha, captcha);
    EXPECT_EQ(input.Captcha_solution, "x7k");
    EXPECT_TRUE(input.TOSAccepted);
    EXPECT_EQ(input.CoreViewModel, root);
}

} // namespace
