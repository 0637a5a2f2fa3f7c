/*
 * Flattens the groups of a grouped source, or a plain list of entries, into one run of rows for a
 * view. groups keeps the lines group by group and starts the row where each group begins, so
 * whenever the number of lines changes CountStarts must run before the views are told that the
 * change is done. Model signals of the source are turned into row signals, while notifications
 * from entries and songs only remake the lines concerned. Paths on which lines can leave finish
 * with KeepSelection, which clears a selected entry that no line holds any longer.
 */
#include "ItemsListRows.h"

#include "common/settings/LocalSettings.h"
#include "model/ForQml.h"
#include "model/QmlValue.h"
#include "model/base/BroadcastHomeGroupStructure.h"
#include "model/radio/BroadcastRadioListItem.h"

#include <QJSValue>
#include <QQmlListReference>
#include <QtQml/qqml.h>

#include <algorithm>
#include <functional>

namespace Wavoret::Shared::Views::ViewCustomControls {

using Common::Settings::LocalSettings;
using Types::Base::BroadcastHomeGroupStructure;
using Types::Radio::BroadcastRadioListItem;
using Wavoret::Model::Record;

namespace {

// The entries of a plain list as QML hands it over: a record's list property, a list of objects, or a
// script array of them.
QList<std::shared_ptr<Record>> EntriesOf(const QVariant &value)
{
    // A script array arrives wrapped in a QJSValue and has to be unwrapped before its type can be
    // tested below.
    const QVariant list =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    QList<std::shared_ptr<Record>> entries;
    if (list.metaType() == QMetaType::fromType<QQmlListReference>()) {
        const auto reference = list.value<QQmlListReference>();
        for (qsizetype i = 0; i < reference.count(); ++i) {
            // Elements that yield no record are skipped, so the result can be shorter than the
            // list handed over.
            if (auto entry = Wavoret::Model::SharedFromQml<Record>(reference.at(i)))
                entries.append(std::move(entry));
        }
        return entries;
    }
    // A value that is no list of any kind ends here with no entries, which leaves the view empty.
    if (!list.canConvert<QVariantList>())
        return entries;
    for (const QVariant &element : list.value<QVariantList>()) {
        if (auto entry = Wavoret::Model::SharedFromQml<Record>(element.value<QObject *>()))
            entries.append(std::move(entry));
    }
    return entries;
}

QVariant ObjectOf(const std::shared_ptr<Record> &record)
{
    return QVariant::fromValue<QObject *>(Wavoret::Model::ForQml(record));
}

} // namespace

ItemsListRows::ItemsListRows(QObject *parent) : QAbstractListModel(parent) {}

int ItemsListRows::rowCount(const QModelIndex &parent) const
{
    // The test for no groups comes first because back() of an empty vector is undefined. With
    // starts {0, 4} and three lines in the second group the count is 4 + 3 = 7. A valid parent has
    // no rows, as the model is flat.
    return parent.isValid() || groups.empty() ? 0 : starts.back() + static_cast<int>(groups.back().size());
}

QHash<int, QByteArray> ItemsListRows::roleNames() const
{
    return {{KindRole, "kind"},         {EntryRole, "entry"},         {GroupRole, "group"},
            {FamilyRole, "family"},     {TemplateRole, "template"},   {NamedRole, "named"},
            {GapRole, "gap"},           {NavigationRole, "navigation"}, {NameRole, "name"},
            {DetailRole, "detail"},     {LogoRole, "logo"},           {PlayableRole, "playable"},
            {LogoShownRole, "logoShown"}};
}

QVariant ItemsListRows::data(const QModelIndex &index, int role) const
{
    // Line does no range check of its own, so an index that is stale or out of range must be
    // stopped here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ItemsListLine &line = Line(index.row());
    switch (role) {
    case KindRole:
        return line.header ? QStringLiteral("header") : QStringLiteral("row");
    case EntryRole:
        return ObjectOf(line.entry);
    case GroupRole:
        return ObjectOf(line.group);
    case FamilyRole:
        return line.family;
    case TemplateRole:
        return line.templateName;
    case NamedRole:
        return line.named;
    case GapRole:
        return line.gap;
    case NavigationRole:
        return line.navigation;
    case NameRole:
        return line.name;
    case DetailRole:
        return line.detail;
    case LogoRole:
        return line.logo;
    case PlayableRole:
        return line.playable;
    case LogoShownRole:
        return line.logoShown;
    default:
        return {};
    }
}

void ItemsListRows::SetSource(const QVariant &value)
{
    // Cuts every connection from the old source to this object, the lambdas included, since they
    // were made with this as context. Setting the same source twice would otherwise handle each
    // signal twice.
    if (grouped)
        disconnect(grouped, nullptr, this, nullptr);
    source = value;
    // Null for anything but a grouped source; Reset then treats the value as a plain list.
    grouped = qobject_cast<Model::GroupedCollectionSource *>(value.value<QObject *>());
    if (grouped) {
        using Groups = QAbstractItemModel;
        connect(grouped, &Groups::modelReset, this, &ItemsListRows::Reset);
        connect(grouped, &Groups::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { OnGroupsInserted(first, last); });
        connect(grouped, &Groups::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { OnGroupsRemoved(first, last); });
        connect(grouped, &Groups::rowsMoved, this, [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
            OnGroupsMoved(first, last, to);
        });
        connect(grouped, &Groups::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { OnGroupsChanged(from.row(), to.row()); });
        // QPointer is already null when destroyed is emitted, so with the source emptied as well
        // Reset finds nothing to read and leaves no rows.
        connect(grouped, &QObject::destroyed, this, [this] {
            source = QVariant();
            Reset();
        });
    }
    Reset();
    Q_EMIT sourceChanged();
}

void ItemsListRows::SetSelected(QObject *entry)
{
    // Compares addresses only. An entry outside the rows counts as null, so it clears an earlier
    // selection instead of keeping it.
    QObject *held = Holds(entry) ? entry : nullptr;
    if (held == selected)
        return;
    selected = held;
    Q_EMIT selectedChanged();
}

void ItemsListRows::Reset()
{
    beginResetModel();
    groups.clear();
    if (grouped) {
        for (int i = 0; i < grouped->rowCount(); ++i)
            groups.push_back(GroupLines(i));
    } else if (source.isValid()) {
        // Read once, so that all rows of one pass are made for the same device family.
        const auto family = LocalSettings::DeviceFamily();
        Lines lines;
        for (const auto &entry : EntriesOf(source))
            lines.push_back(ItemsListLine::Row(entry, nullptr, family));
        groups.push_back(std::move(lines));
    }
    for (const Lines &lines : groups)
        Watch(lines);
    // Views ask for the row count as soon as the reset ends, so starts has to be right by then.
    CountStarts();
    endResetModel();
    KeepSelection();
}

void ItemsListRows::OnGroupsInserted(int first, int last)
{
    // The source already contains the new groups, while groups and starts still describe the state
    // before. The lines are made first because their number is needed to announce the rows.
    std::vector<Lines> added;
    for (int i = first; i <= last; ++i)
        added.push_back(GroupLines(i));
    // Row of the group that now stands at first, or the end when appending. With starts {0, 3, 5},
    // a group of four lines inserted at 1 becomes rows 3 to 6.
    const int at = first < static_cast<int>(groups.size()) ? starts[static_cast<std::size_t>(first)] : rowCount();
    int count = 0;
    for (const Lines &lines : added) {
        count += static_cast<int>(lines.size());
        Watch(lines);
    }
    // A range of no rows must not be announced, yet the empty groups are still inserted below to
    // keep group numbers equal to the source's rows.
    if (count > 0)
        beginInsertRows({}, at, at + count - 1);
    groups.insert(groups.begin() + first, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    CountStarts();
    if (count > 0)
        endInsertRows();
}

void ItemsListRows::OnGroupsRemoved(int first, int last)
{
    // The source has dropped these groups already; position and count come from the copy kept
    // here, before it is erased.
    const int at = starts[static_cast<std::size_t>(first)];
    const int count = RowsOf(first, last);
    if (count > 0)
        beginRemoveRows({}, at, at + count - 1);
    groups.erase(groups.begin() + first, groups.begin() + last + 1);
    CountStarts();
    if (count > 0)
        endRemoveRows();
    KeepSelection();
}

void ItemsListRows::OnGroupsMoved(int first, int last, int destination)
{
    const int from = starts[static_cast<std::size_t>(first)];
    const int count = RowsOf(first, last);
    // The destination is numbered as before the move, and so is starts. For groups of 2, 3 and 1
    // lines, moving group 0 to destination 2 takes rows 0 and 1 to before row 5. beginMoveRows
    // refuses a move that changes nothing, such as one past empty groups only, and then
    // endMoveRows must not be called.
    const int to =
        destination < static_cast<int>(groups.size()) ? starts[static_cast<std::size_t>(destination)] : rowCount();
    // Groups of no rows move without a row of the view moving.
    const bool rowsMove = count > 0 && beginMoveRows({}, from, from + count - 1, {}, to);
    const auto at = [this](int group) { return groups.begin() + group; };
    // The same example rotates the range from 0 to 2 and gives the order 1, 0, 2. Moving towards
    // the front rotates the range that starts at the destination instead.
    if (destination > last)
        std::rotate(at(first), at(last + 1), at(destination));
    else
        std::rotate(at(destination), at(first), at(last + 1));
    CountStarts();
    if (rowsMove)
        endMoveRows();
}

void ItemsListRows::OnGroupsChanged(int first, int last)
{
    for (int group = first; group <= last; ++group)
        ReplaceGroup(static_cast<std::size_t>(group), GroupLines(group));
    KeepSelection();
}

// Compares old and new lines from both ends and touches only the stretch between. Old lines H, A,
// B, C against H, X, C share one line at the start and one at the end, so before is 2 and after is
// 1: the group's row 2 is removed and row 1 is reported as changed.
void ItemsListRows::ReplaceGroup(std::size_t group, Lines lines)
{
    Lines &old = groups[group];
    const std::size_t shorter = std::min(old.size(), lines.size());
    std::size_t same = 0;
    while (same < shorter && old[same] == lines[same])
        ++same;
    std::size_t sameAtEnd = 0;
    // Limited to what the first loop left over, so that no line counts twice. For H, A, A against
    // H, A the start takes two lines and the end none, which removes one row; without the limit
    // the counts would fall below zero.
    while (sameAtEnd < shorter - same && old[old.size() - 1 - sameAtEnd] == lines[lines.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    // Between the lines that stay, the first ones are replaced in place, the rest come or go.
    const int before = static_cast<int>(old.size() - same - sameAtEnd);
    const int after = static_cast<int>(lines.size() - same - sameAtEnd);
    const int replaced = std::min(before, after);
    const int first = starts[group] + static_cast<int>(same);
    // Has to come before the lines are moved away below.
    Watch(lines);
    if (before > after) {
        beginRemoveRows({}, first + replaced, first + before - 1);
        old = std::move(lines);
        CountStarts();
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, first + replaced, first + after - 1);
        old = std::move(lines);
        CountStarts();
        endInsertRows();
    } else {
        old = std::move(lines);
    }
    // Sent last, when groups and starts agree with the row count the views know.
    if (replaced > 0)
        Q_EMIT dataChanged(index(first), index(first + replaced - 1));
}

void ItemsListRows::OnEntryNotified()
{
    // sender() is only set while a signal is being delivered, so this slot cannot be called
    // directly.
    const auto *entry = qobject_cast<const Record *>(sender());
    if (entry == nullptr)
        return;
    // It may play another song now.
    Watch(*entry);
    Refresh([entry](const QObject &candidate) { return &candidate == entry; });
}

void ItemsListRows::OnSongNotified()
{
    // Stations are matched by the song they hold now. A song that a station has left may still
    // notify, but matches no row through that station.
    const QObject *playing = sender();
    Refresh([playing](const QObject &entry) {
        const auto *station = qobject_cast<const BroadcastRadioListItem *>(&entry);
        return station != nullptr && station->CurrentlyPlaying().get() == playing;
    });
}

// Visits every line, because one entry may stand in several groups. Lines are replaced one for
// one, so starts stays valid, and a line that comes out equal is not reported.
void ItemsListRows::Refresh(const std::function<bool(const QObject &entry)> &matches)
{
    const auto family = LocalSettings::DeviceFamily();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t i = 0; i < groups[group].size(); ++i) {
            ItemsListLine &line = groups[group][i];
            if (!line.entry || !matches(*line.entry))
                continue;
            ItemsListLine fresh = ItemsListLine::Row(line.entry, line.group, family);
            if (fresh == line)
                continue;
            line = std::move(fresh);
            const QModelIndex changed = index(starts[group] + static_cast<int>(i));
            Q_EMIT dataChanged(changed, changed);
        }
    }
}

ItemsListRows::Lines ItemsListRows::GroupLines(int sourceRow) const
{
    const auto group = grouped->At(sourceRow);
    const auto *structure = qobject_cast<const BroadcastHomeGroupStructure *>(group.get());
    // No lines, but the caller still stores the empty group, so that its number keeps matching the
    // source's row.
    if (structure == nullptr)
        return {};
    const auto family = LocalSettings::DeviceFamily();
    Lines lines{ItemsListLine::Header(group, family)};
    const auto &entries = structure->Items();
    for (const auto &entry : entries ? *entries : QList<std::shared_ptr<Types::Base::BroadcastBaseItem>>()) {
        if (entry)
            lines.push_back(ItemsListLine::Row(entry, group, family));
    }
    return lines;
}

void ItemsListRows::Watch(const Lines &lines)
{
    // Entries that leave stay connected until they die; their notifications find no row then.
    for (const ItemsListLine &line : lines) {
        if (line.entry)
            Watch(*line.entry);
    }
}

void ItemsListRows::Watch(const Record &entry)
{
    // Watch runs again for entries that stay, and UniqueConnection keeps that from adding up. It
    // works for member functions but not for lambdas, which is why the slots find their object
    // through sender().
    connect(&entry, &Record::PropertyChanged, this, &ItemsListRows::OnEntryNotified, Qt::UniqueConnection);
    // A station's song changes in place.
    const auto *station = qobject_cast<const BroadcastRadioListItem *>(&entry);
    if (station != nullptr && station->CurrentlyPlaying())
        connect(station->CurrentlyPlaying().get(), &Record::PropertyChanged, this, &ItemsListRows::OnSongNotified,
                Qt::UniqueConnection);
}

// Sums the sizes of the groups before each one: sizes 3, 0 and 2 give starts 0, 3 and 3.
void ItemsListRows::CountStarts()
{
    starts.resize(groups.size());
    int row = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        starts[group] = row;
        row += static_cast<int>(groups[group].size());
    }
}

// The row must exist; data and its index check see to that.
const ItemsListLine &ItemsListRows::Line(int row) const
{
    // Groups of no lines share their start with the next group: the last group that starts at or
    // before the row holds it.
    const auto after = std::upper_bound(starts.begin(), starts.end(), row);
    // For starts 0, 3, 3 and row 3 the search ends past the last element, so the group is 2 and
    // the line within it 0; the empty group 1 is passed over.
    const auto group = static_cast<std::size_t>(after - starts.begin() - 1);
    return groups[group][static_cast<std::size_t>(row - starts[group])];
}

int ItemsListRows::RowsOf(int firstGroup, int lastGroup) const
{
    int rows = 0;
    for (int group = firstGroup; group <= lastGroup; ++group)
        rows += static_cast<int>(groups[static_cast<std::size_t>(group)].size());
    return rows;
}

bool ItemsListRows::Holds(const QObject *entry) const
{
    const auto holds = [entry](const Lines &lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [entry](const ItemsListLine &line) { return line.entry.get() == entry; });
    };
    // Headers carry a null entry, so without the null test a null pointer would be found in any
    // list with a header.
    return entry != nullptr && std::any_of(groups.begin(), groups.end(), holds);
}

void ItemsListRows::KeepSelection()
{
    if (selected != nullptr && !Holds(selected)) {
        selected = nullptr;
        Q_EMIT selectedChanged();
    }
}

} // namespace Wavoret::Shared::Views::ViewCustomControls
