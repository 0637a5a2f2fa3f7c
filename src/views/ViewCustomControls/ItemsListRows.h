#pragma once
// The rows of an item list: per group of a grouped source its header and a row per entry, or a row
// per entry of a plain list. It follows the grouped source row by row, so that a view keeps its
// position and the delegates of the rows that stay, and a station's row follows the song it plays.
// Used on the user interface thread.

#include "ItemsListLine.h"

#include "modules/model/GroupedCollectionSource.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace Wavoret::Shared::Views::ViewCustomControls {

class ItemsListRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // A GroupedCollectionSource, or a list of entries; anything else leaves no rows.
    Q_PROPERTY(QVariant source READ Source WRITE SetSource NOTIFY sourceChanged)
    // The selected entry; null again once no row holds it.
    Q_PROPERTY(QObject *selected READ Selected WRITE SetSelected NOTIFY selectedChanged)

public:
    // kind: "header" or "row"; the others are the members of ItemsListLine of the same names
    // ("template": templateName).
    enum Role {
        KindRole = Qt::UserRole + 1,
        EntryRole,
        GroupRole,
        FamilyRole,
        TemplateRole,
        NamedRole,
        GapRole,
        NavigationRole,
        NameRole,
        DetailRole,
        LogoRole,
        PlayableRole,
        LogoShownRole
    };

    explicit ItemsListRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariant Source() const { return source; }
    void SetSource(const QVariant &value);
    QObject *Selected() const { return selected; }
    // An entry that no row holds selects nothing.
    void SetSelected(QObject *entry);

Q_SIGNALS:
    void sourceChanged();
    void selectedChanged();

private:
    using Lines = std::vector<ItemsListLine>;

    void Reset();
    void OnGroupsInserted(int first, int last);
    void OnGroupsRemoved(int first, int last);
    void OnGroupsMoved(int first, int last, int destination);
    void OnGroupsChanged(int first, int last);
    // Tells the views only of the lines that differ from the group's lines before.
    void ReplaceGroup(std::size_t group, Lines lines);
    Q_SLOT void OnEntryNotified();
    Q_SLOT void OnSongNotified();
    // Makes the rows of the matching entries anew; the views hear of those that differ.
    void Refresh(const std::function<bool(const QObject &entry)> &matches);

    Lines GroupLines(int sourceRow) const;
    void Watch(const Lines &lines);
    void Watch(const Wavoret::Model::Record &entry);
    void CountStarts();
    const ItemsListLine &Line(int row) const;
    int RowsOf(int firstGroup, int lastGroup) const;
    bool Holds(const QObject *entry) const;
    void KeepSelection();

    QVariant source;
    QPointer<Model::GroupedCollectionSource> grouped;
    // A plain list is one group without a header.
    std::vector<Lines> groups;
    // The row of each group's first line.
    std::vector<int> starts;
    QObject *selected = nullptr;
};

} // namespace Wavoret::Shared::Views::ViewCustomControls
