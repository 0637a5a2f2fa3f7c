#pragma once
// A list of records of one type for the views: one role per Q_PROPERTY of the type, named after it, and
// "record" for the record itself. Inserts, removals and moves are reported as such, and a record whose
// property notifies is reported as a changed row, so that a view keeps the delegates of untouched rows.
// The model keeps its records alive. Use it on the thread it lives on.

#include "model/Record.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Wavoret::Model {

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists are made by the modules")

public:
    static constexpr int RecordRole = Qt::UserRole;

    // recordType: the records' class, e.g. ControllerStatus::staticMetaObject; its subclasses fit too.
    explicit RecordListModel(const QMetaObject &recordType, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row's record, or null past the end. Rows may hold null records, as lists do.
    std::shared_ptr<Record> At(int row) const;
    // The same for QML, owned by C++.
    Q_INVOKABLE QObject *RecordAt(int row) const;

    // Each returns false and leaves the model as it was for a row out of range or a record of another type.
    bool Insert(int row, std::shared_ptr<Record> record);
    bool Remove(int row);
    // to is the row the record has afterwards.
    bool Move(int from, int to);
    bool Replace(int row, std::shared_ptr<Record> record);
    bool Reset(QList<std::shared_ptr<Record>> records);

    template <class R>
    bool Reset(const RecordList<R> &records)
    {
        return Reset(records ? QList<std::shared_ptr<Record>>(records->cbegin(), records->cend())
                             : QList<std::shared_ptr<Record>>());
    }

private:
    Q_SLOT void OnRecordNotified();

    bool Fits(const std::shared_ptr<Record> &record) const;
    // A record that leaves stays connected until it dies; its notifications find no row then.
    void Watch(const std::shared_ptr<Record> &record);

    const QMetaObject &recordType;
    QList<QMetaProperty> properties;        // role RecordRole + 1 + i reads properties[i]
    QHash<int, QList<int>> rolesBySignal;   // notify signal index -> roles
    QList<std::shared_ptr<Record>> records;
};

} // namespace Wavoret::Model
