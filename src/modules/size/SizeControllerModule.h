#pragma once
// Follows the size of the directory page in front and derives the layout its grids bind to: the width
// band, the panel width, the tile columns and tile size (in the two sizes records, one for the
// service's lists and one for local lists), the widths of the title and search areas and the height
// of context menus. While the application works online, a resize re-lays the page out once the size
// has been still for the re-layout interval and reloads the listings whose item count follows the
// column count.
//
// Used on the user interface thread.

#include "ISizedPage.h"

#include "modules/model/GridViewSizesModel.h"

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace Wavoret::Shared::ViewModel::Modules::Size {

class SizeControllerModule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")
    Q_PROPERTY(int SearchMaxWidth READ SearchMaxWidth WRITE set_SearchMaxWidth NOTIFY SearchMaxWidthChanged)
    Q_PROPERTY(int TitleMaxWidth READ TitleMaxWidth WRITE set_TitleMaxWidth NOTIFY TitleMaxWidthChanged)
    Q_PROPERTY(double ContextMenuMaxHeight READ ContextMenuMaxHeight WRITE set_ContextMenuMaxHeight NOTIFY
                   ContextMenuMaxHeightChanged)
    Q_PROPERTY(Wavoret::Shared::Model::GridViewSizesModel *ServerGridViewSizes READ qml_ServerGridViewSizes CONSTANT)
    Q_PROPERTY(Wavoret::Shared::Model::GridViewSizesModel *LocalGridViewSizes READ qml_LocalGridViewSizes CONSTANT)

public:
    using GridViewSizesModel = Model::GridViewSizesModel;
    // Reloads the listing of the dashboard, radio or podcast page.
    using PageRefresh = std::function<QCoro::Task<>(Common::FrameName page)>;

    static constexpr std::chrono::milliseconds RELAYOUT_INTERVAL{500};

    explicit SizeControllerModule(std::chrono::milliseconds relayoutInterval = RELAYOUT_INTERVAL);
    ~SizeControllerModule() override;

    // Reads the base measures for the device family in use; false (logged, nothing changed) when a
    // resource is missing or of another type, or a tile size is below 1. The sizes records stay the
    // same objects across activations, so bound grids keep them; their tile sizes return to the defaults.
    bool ActivateModule();
    // The root view model binds it to the navigation view models; unbound, a re-layout reloads nothing.
    void SetPageRefresh(PageRefresh value) { pageRefresh = std::move(value); }

    // The page in front, or null when it is left. A page with a size is laid out at once, without
    // reloading anything.
    void SetPage(ISizedPage *newPage);

    // The tile-count divider for directory requests; -1 for none.
    int GetActualColumnNumber(bool ignoreLayoutRules) const;

    Common::SizeRanges Ranges() const { return ranges; }
    void set_Ranges(Common::SizeRanges value) { ranges = value; }
    int CurrentColumnsNumber() const { return currentColumnsNumber; }
    const std::shared_ptr<GridViewSizesModel> &ServerGridViewSizes() const { return serverGridViewSizes; }
    const std::shared_ptr<GridViewSizesModel> &LocalGridViewSizes() const { return localGridViewSizes; }

    // Raise on every set, also when the value did not change.
    int SearchMaxWidth() const { return searchMaxWidth; }
    void set_SearchMaxWidth(int value);
    int TitleMaxWidth() const { return titleMaxWidth; }
    void set_TitleMaxWidth(int value);
    double ContextMenuMaxHeight() const { return contextMenuMaxHeight; }
    void set_ContextMenuMaxHeight(double value);

Q_SIGNALS:
    void PropertyChanged(const QString &name);
    void SearchMaxWidthChanged();
    void TitleMaxWidthChanged();
    void ContextMenuMaxHeightChanged();

private:
    template<typename T>
    void Store(T &field, T value, const char *name, void (SizeControllerModule::*changed)());
    void Page_SizeChanged();
    void dispatcherTimer_Tick();
    QCoro::Task<> Relayout();
    bool HasSizedPage() const;
    void GetCurrentRange();
    void CalculateParameters();
    double CalculatePanelParameters();
    int CalculateColumnsNumber(double panelWidth) const;
    double CalculateTileWidth(double panelWidth, int columns) const;
    double CalculateTileHeight(double panelWidth, int columns) const;
    double CalculateSquareTileSide(double panelWidth, int columns) const;
    void SetParameters();
    QCoro::Task<> ApplyNewParameters();
    void CalculateContextMenuHeight();

    GridViewSizesModel *qml_ServerGridViewSizes() const { return serverGridViewSizes.get(); }
    GridViewSizesModel *qml_LocalGridViewSizes() const { return localGridViewSizes.get(); }

    QTimer dispatcherTimer;
    // Guarded: a page may go away without leaving first.
    QPointer<ISizedPage> currentPage;
    Common::SizeRanges ranges = Common::SizeRanges::EQUAL_OR_MORE_THEN_900;
    int tileSize = 0;
    double defaultTileWidth = 0;
    double defaultTileHeight = 0;
    QMarginsF pagePadding;
    QMarginsF toolbarMargin;
    double currentPanelWidth = 0;
    int currentColumnsNumber = 0;
    double currentTileWidth = 0;
    double currentTileHeight = 0;
    int searchMaxWidth = 200;
    int titleMaxWidth = 200;
    double contextMenuMaxHeight = 0;
    const std::shared_ptr<GridViewSizesModel> serverGridViewSizes = std::make_shared<GridViewSizesModel>();
    const std::shared_ptr<GridViewSizesModel> localGridViewSizes = std::make_shared<GridViewSizesModel>();
    PageRefresh pageRefresh;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Size
