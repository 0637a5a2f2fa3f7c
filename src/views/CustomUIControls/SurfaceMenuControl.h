#pragma once
// The strip of command buttons over a list tile (a station, a podcast or a local file): the surface
// menu helper's set of buttons for the tile's item, in a border of the item kind's colour. The
// hosting tile shows it while the mouse is over it (or always, when it is shown constantly) and
// hides it when the mouse leaves; hiding gives station and podcast sets back to the helper. The
// markup (Views/CustomUIControls/SurfaceMenuControl.qml) draws MenuCommandsList.
//
// Used on the user interface thread.

#include "model/RecordListModel.h"
#include "modules/model/surfacemenu/SurfaceMenuSet.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Shared::Views {

// The markup's SurfaceMenuControl.qml extends it under another name.
class SurfaceMenuControl : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SurfaceMenuControlBase)
    // The tile's item.
    Q_PROPERTY(QObject *dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    // Plain: the tile sets it before it loads.
    Q_PROPERTY(bool shownConstantly READ ShownConstantly WRITE SetShownConstantly)
    // The buttons shown, SurfaceMenuButton records.
    Q_PROPERTY(Wavoret::Model::RecordListModel *MenuCommandsList READ MenuCommandsList CONSTANT)
    Q_PROPERTY(QColor borderColor READ BorderColor NOTIFY borderColorChanged)

public:
    using SurfaceMenuSet = Model::SurfaceMenu::SurfaceMenuSet;

    // Collapsed until shown.
    explicit SurfaceMenuControl(QQuickItem *parent = nullptr);

    QObject *DataContext() const { return dataContext; }
    void SetDataContext(QObject *value);
    bool ShownConstantly() const { return shownConstantly; }
    void SetShownConstantly(bool value) { shownConstantly = value; }
    Wavoret::Model::RecordListModel *MenuCommandsList() { return &menuCommandsList; }
    QColor BorderColor() const { return borderColor; }
    // The set whose buttons were taken last; it stays after Hide until a build replaces it.
    const std::shared_ptr<SurfaceMenuSet> &CurrentSet() const { return currentSet; }

    // Nothing, the control staying as it was, when the data context is no directory item.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    // Builds the list without changing the visibility; whether the data context is a directory item.
    Q_INVOKABLE bool CreateCommandMenu();
    // Appends the buttons of the item kind's set (the list is emptied only by Hide) and colours the
    // border. An item of another kind adds no button and keeps the current set.
    void GenerateMenuCommandList(const std::shared_ptr<Types::Base::BroadcastBaseItem> &broadcastBaseItem);
    // The button of that row runs its command with its parameter; one without a command does nothing.
    Q_INVOKABLE void ButtonClick(int row) const;

Q_SIGNALS:
    void dataContextChanged();
    void borderColorChanged();

private:
    std::shared_ptr<Types::Base::BroadcastBaseItem> Item() const;

    QPointer<QObject> dataContext;
    bool shownConstantly = false;
    Wavoret::Model::RecordListModel menuCommandsList;
    QColor borderColor;
    std::shared_ptr<SurfaceMenuSet> currentSet;
};

} // namespace Wavoret::Shared::Views
