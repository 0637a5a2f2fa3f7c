/*
 * Presents a list of shared records to QML views, with roles generated from the properties of the
 * record type. The constructor fixes the roles and notes which notify signal stands for which of
 * them. Watch connects stored records to OnRecordNotified, which turns a record's signal into
 * dataChanged for its rows. The changing methods check their arguments first, so a false return
 * leaves the list and the views as they were.
 */
#include "RecordListModel.h"

#include "ForQml.h"

namespace Wavoret::Model {

RecordListModel::RecordListModel(const QMetaObject &recordType, QObject *parent)
    : QAbstractListModel(parent), recordType(recordType)
{
    // QObject's own objectName is no record member
    for (int i = QObject::staticMetaObject.propertyCount(); i < recordType.propertyCount(); ++i) {
        const QMetaProperty property = recordType.property(i);
        if (property.hasNotifySignal()) {
            // The size before the append is this property's index, so the third property gets
            // RecordRole + 3. Properties may share a signal, hence a list for each.
            rolesBySignal[property.notifySignalIndex()].append(RecordRole + 1 + int(properties.size()));
        }
        properties.append(property);
    }
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a row, and a flat list has none.
    return parent.isValid() ? 0 : int(records.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const std::shared_ptr<Record> &record = records.at(index.row());
    if (role == RecordRole) {
        return QVariant::fromValue<QObject *>(ForQml(record));
    }
    // Reverses the constructor's numbering: RecordRole + 3 gives index 2. Roles below RecordRole
    // come out negative and are refused.
    const int property = role - RecordRole - 1;
    if (!record || property < 0 || property >= properties.size()) {
        return {};
    }
    return properties.at(property).read(record.get());
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names{{RecordRole, QByteArrayLiteral("record")}};
    for (int i = 0; i < properties.size(); ++i) {
        names.insert(RecordRole + 1 + i, properties.at(i).name());
    }
    return names;
}

std::shared_ptr<Record> RecordListModel::At(int row) const
{
    return row >= 0 && row < records.size() ? records.at(row) : nullptr;
}

QObject *RecordListModel::RecordAt(int row) const
{
    return ForQml(At(row));
}

bool RecordListModel::Insert(int row, std::shared_ptr<Record> record)
{
    // A row equal to the size is allowed and appends.
    if (row < 0 || row > records.size() || !Fits(record)) {
        return false;
    }
    beginInsertRows({}, row, row);
    Watch(record);
    records.insert(row, std::move(record));
    endInsertRows();
    return true;
}

bool RecordListModel::Remove(int row)
{
    if (row < 0 || row >= records.size()) {
        return false;
    }
    beginRemoveRows({}, row, row);
    // The connection from Watch stays. If the record lives on elsewhere, its signals find no row
    // in OnRecordNotified and have no effect.
    records.removeAt(row);
    endRemoveRows();
    return true;
}

bool RecordListModel::Move(int from, int to)
{
    if (from < 0 || from >= records.size() || to < 0 || to >= records.size()) {
        return false;
    }
    if (from == to) {
        return true;
    }
    // the destination counts rows before the move
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // Moving row 1 to 3 announces destination 4 to the views, while the list takes the final index
    // 3.
    records.move(from, to);
    endMoveRows();
    return true;
}

bool RecordListModel::Replace(int row, std::shared_ptr<Record> record)
{
    if (row < 0 || row >= records.size() || !Fits(record)) {
        return false;
    }
    Watch(record);
    records[row] = std::move(record);
    const QModelIndex changed = index(row);
    // Without a role list the views read every role again, as the whole record may differ.
    Q_EMIT dataChanged(changed, changed);
    return true;
}

bool RecordListModel::Reset(QList<std::shared_ptr<Record>> newRecords)
{
    for (const auto &record : newRecords) {
        if (!Fits(record)) {
            return false;
        }
    }
    beginResetModel();
    records = std::move(newRecords);
    for (const auto &record : std::as_const(records)) {
        Watch(record);
    }
    endResetModel();
    return true;
}

void RecordListModel::OnRecordNotified()
{
    // sender() and senderSignalIndex() are valid only while a signal is being delivered, so this
    // slot cannot be called directly.
    const QObject *source = sender();
    const QList<int> roles = rolesBySignal.value(senderSignalIndex());
    // Goes through all rows without stopping at a match, because one record may stand in several.
    for (int row = 0; row < records.size(); ++row) {
        if (records.at(row).get() == source) {
            const QModelIndex changed = index(row);
            Q_EMIT dataChanged(changed, changed, roles);
        }
    }
}

bool RecordListModel::Fits(const std::shared_ptr<Record> &record) const
{
    // Null is an allowed row; data() then gives a null object for RecordRole and nothing for the
    // property roles.
    return !record || record->metaObject()->inherits(&recordType);
}

void RecordListModel::Watch(const std::shared_ptr<Record> &record)
{
    if (!record) {
        return;
    }
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("OnRecordNotified()"));
    for (auto signal = rolesBySignal.keyBegin(); signal != rolesBySignal.keyEnd(); ++signal) {
        // A subclass keeps the method indexes of its base, so an index taken from recordType names
        // the same signal here. UniqueConnection keeps a record that is stored twice from
        // notifying twice.
        connect(record.get(), record->metaObject()->method(*signal), this, slot, Qt::UniqueConnection);
    }
}

} // namespace Wavoret::Model
