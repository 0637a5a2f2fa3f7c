/*
 * Makes the data and menu triggers known to QML as types of the module "Wavoret", version 1.0. One
 * call registers them all, and further calls have no effect.
 */
#include "TriggerTypes.h"

#include "datatriggers/BooleanDataTrigger.h"
#include "datatriggers/DownloaderStateDataTrigger.h"
#include "datatriggers/IntegerDataTrigger.h"
#include "datatriggers/PlaybackStateDataTrigger.h"
#include "datatriggers/RecordingStateDataTrigger.h"
#include "datatriggers/StringDataTrigger.h"
#include "datatriggers/UnitTypeTrigger.h"
#include "menutriggers/VisualSize_Desktop_Menu_CompactInline.h"
#include "menutriggers/VisualSize_Desktop_Menu_CompactOverlay.h"
#include "menutriggers/VisualSize_Desktop_Menu_Inline.h"
#include "menutriggers/VisualSize_Desktop_Menu_Overlay.h"
#include "menutriggers/VisualSize_Phone_Menu_Trigger.h"

#include <QtQml/qqml.h>

namespace Wavoret::Shared::Views::Triggers {

namespace {

// The trigger must be default-constructible, as QML creates the instances itself. The name is what
// the markup writes, and QML wants it to start with a capital letter.
template <class Trigger>
void Register(const char *name)
{
    qmlRegisterType<Trigger>("Wavoret", 1, 0, name);
}

} // namespace

// Call this before loading markup that uses the triggers, or their names will not resolve.
void RegisterQmlTypes()
{
    // A local static is initialised once, even with concurrent callers, so the lambda runs on the
    // first call only. A new trigger needs its own line inside it.
    static const bool registered = [] {
        using namespace CustomStateTriggers;
        Register<BooleanDataTrigger>("BooleanDataTrigger");
        Register<IntegerDataTrigger>("IntegerDataTrigger");
        Register<StringDataTrigger>("StringDataTrigger");
        Register<PlaybackStateDataTrigger>("PlaybackStateDataTrigger");
        Register<RecordingStateDataTrigger>("RecordingStateDataTrigger");
        Register<DownloaderStateDataTrigger>("DownloaderStateDataTrigger");
        Register<UnitTypeTrigger>("UnitTypeTrigger");
        using namespace MenuTriggers;
        Register<VisualSize_Desktop_Menu_Inline>("VisualSize_Desktop_Menu_Inline");
        Register<VisualSize_Desktop_Menu_CompactInline>("VisualSize_Desktop_Menu_CompactInline");
        Register<VisualSize_Desktop_Menu_CompactOverlay>("VisualSize_Desktop_Menu_CompactOverlay");
        Register<VisualSize_Desktop_Menu_Overlay>("VisualSize_Desktop_Menu_Overlay");
        Register<VisualSize_Phone_Menu_Trigger>("VisualSize_Phone_Menu_Trigger");
        return true;
    }();
    // The variable exists only for its initialisation; this avoids an unused-variable warning.
    Q_UNUSED(registered)
}

} // namespace Wavoret::Shared::Views::Triggers
