#pragma once
// Builds the surface menu of a list tile (a station, a podcast or a local file): one new set of
// buttons per request, bound to the item, each running a command of the command module, and the
// strip's colour by the item's kind. Strips give their station and podcast sets back when they hide;
// nothing takes them out again, so the helper keeps only the newest few. One process-wide instance;
// user interface thread only.

#include "modules/resources/AppResources.h"

#include "modules/model/surfacemenu/SurfaceMenuSet.h"

#include "model/base/BroadcastBaseItem.h"
#include "model/enums/ApplicationEnums.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <cstddef>
#include <deque>
#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::SurfaceMenu {

class SurfaceMenuHelper {
public:
    using SurfaceMenuSet = Model::SurfaceMenu::SurfaceMenuSet;
    using Item = std::shared_ptr<Types::Base::BroadcastBaseItem>;
    // What one kind of button is made of (in the source).
    struct ButtonKind;
    using SetQueue = std::deque<std::shared_ptr<SurfaceMenuSet>>;

    static constexpr std::size_t SET_QUEUE_LIMIT = 8;

    // Looks the strips' colours up once and the buttons' looks at each build; a missing resource is
    // logged and draws nothing.
    explicit SurfaceMenuHelper(QVariantHash resources = AppResources::Table());

    // The helper of the process, made at first use.
    static SurfaceMenuHelper &Instance();

    // Null for UNKNOWN and any value outside the enumeration.
    std::shared_ptr<SurfaceMenuSet> GetSetByType(Common::SurfaceMenuSetType setType, const Item &broadcastBaseItem) const;
    std::shared_ptr<SurfaceMenuSet> CreateRadioSet(const Item &item) const;
    std::shared_ptr<SurfaceMenuSet> CreatePodcastSet(const Item &item) const;
    std::shared_ptr<SurfaceMenuSet> CreateLocalSet(const Item &item) const;

    // By the item's kind, derived kinds included; the generic colour for any other item.
    QColor GetSurfaceMenuColor(const Types::Base::BroadcastBaseItem *item) const;

    // The set the helper holds as current; an empty one at first.
    const std::shared_ptr<SurfaceMenuSet> &SurfaceMenu() const { return surfaceMenu; }
    void SetSurfaceMenu(std::shared_ptr<SurfaceMenuSet> set) { surfaceMenu = std::move(set); }

    // Beyond the limit the oldest set leaves its queue; a set already queued is not queued twice.
    void ReturnRadioSet(std::shared_ptr<SurfaceMenuSet> set) { Enqueue(radioSetQueue, std::move(set)); }
    void ReturnPodcastSet(std::shared_ptr<SurfaceMenuSet> set) { Enqueue(podcastSetQueue, std::move(set)); }
    const SetQueue &RadioSetQueue() const { return radioSetQueue; }
    const SetQueue &PodcastSetQueue() const { return podcastSetQueue; }

    // The command module: its command properties are read when a button is built, so buttons built
    // before it is set carry no command. Not owned.
    QObject *CommandController() const { return commandController; }
    void SetCommandController(QObject *module) { commandController = module; }

private:
    std::shared_ptr<SurfaceMenuSet> CreateSet(Common::SurfaceMenuSetType setType,
                                              std::initializer_list<const ButtonKind *> kinds, const Item &item) const;
    std::shared_ptr<Model::SurfaceMenu::SurfaceMenuButton> CreateButton(const ButtonKind &kind) const;
    QVariant Resource(const char *key) const;
    static void Enqueue(SetQueue &queue, std::shared_ptr<SurfaceMenuSet> set);

    const QVariantHash resources;
    std::shared_ptr<SurfaceMenuSet> surfaceMenu;
    QPointer<QObject> commandController;
    SetQueue radioSetQueue;
    SetQueue podcastSetQueue;
    QColor radioTypeColorBrush;
    QColor podcastTypeColorBrush;
    QColor localTypeColorBrush;
    QColor genericTypeColorBrush;
};

} // namespace Wavoret::Shared::ViewModel::Modules::SurfaceMenu
