#pragma once
// Declares a record's members once: the Q_PROPERTYs that moc and QML see, the accessors, the storage
// and the codec's member table all come from the same rows, so they cannot drift apart. moc expands
// these macros because it reads this header through the target's include path.
//
//     class BroadcastGroup : public Wavoret::Model::Record {
//         Q_OBJECT
//         WAVORET_RECORD(BroadcastGroup, Wavoret::Model::Record, "Wavoret.Types.Base",
//             member(QString, TYPE, {}),
//             member(int, itemID, 0))
//     };
//
// Arguments: the class, its base record (Wavoret::Model::Record for a root), the data-contract
// namespace that type hints name, then one row per property in wire order (the base's members come
// first by themselves). Rows:
//     member(T, name, default)           plain property, on the wire
//     constant(T, name, default)         the same, but constant to QML: set once, before QML sees it
//     notifying(T, Name, default)        raises PropertyChanged("Name") and NameChanged() after the store
//     notifying_via(T, Name, default, Signal)   the same through another name-carrying signal
//     overridable(T, Name, default)      virtual getter and setter, on the wire through them
//     twin(T, name, Other)               second name over Other's value, plain, on the wire
//     offwire_twin(T, name, Other)       the same, but no wire member
//     presence(Name, member)             read-only, true while member is set; not on the wire
// A row's T is a plain type (QString, int, an enum), which stands for itself, or one of these, so that QML
// and its tools see the record or list itself rather than a template of ours:
//     record(X)    std::shared_ptr<X>, seen as X *
//     records(X)   Wavoret::Model::RecordList<X>, seen as a list of X that QML reads but never assigns
//     list(X)      Wavoret::Model::ListOf<X>, seen as QList<X>
//     guarded(X)   QPointer<X>, seen as X *
// Each record is a type of the QML module of its library, named as its class, made only by C++.
// A row's T must not contain a top-level comma. The getter has the property's name, the setter is
// set_<name>; a type named like a property must be written qualified (Common::ItemType). The macro
// ends in a public section.

#include "model/QmlValue.h"
#include "model/contracts/WireMember.h"

#include <QtQml/qqmlregistration.h>

#include <QString>

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#define WAVORET_RECORD(Class, BaseClass, ContractNs, ...)                                                   \
    WAVORET_EACH(WvProps, __VA_ARGS__)                                                                      \
    QML_ELEMENT                                                                                             \
    QML_UNCREATABLE("records come from the service and the modules")                                       \
public:                                                                                                     \
    using Self = Class;                                                                                     \
    using BaseRecord = BaseClass;                                                                           \
    static constexpr std::string_view ContractName = #Class;                                                \
    static constexpr std::string_view ContractNamespace = ContractNs;                                       \
    static constexpr auto wireMembers()                                                                     \
    {                                                                                                       \
        return std::tuple_cat(BaseRecord::wireMembers() WAVORET_EACH(WvWire, __VA_ARGS__));                 \
    }                                                                                                       \
    WAVORET_EACH(WvSignals, __VA_ARGS__)                                                                    \
    WAVORET_EACH(WvAccess, __VA_ARGS__)                                                                     \
                                                                                                            \
private:                                                                                                    \
    WAVORET_EACH(WvQml, __VA_ARGS__)                                                                        \
    WAVORET_EACH(WvStore, __VA_ARGS__)                                                                      \
                                                                                                            \
public:

// Q_PROPERTY lines
#define WAVORET_ROW_WvProps_
#define WAVORET_ROW_WvProps_member(T, N, D) WAVORET_QPROPERTY(T, N)
#define WAVORET_ROW_WvProps_constant(T, N, D) Q_PROPERTY(WAVORET_QML_TYPE(T) N READ qml_##N CONSTANT)
#define WAVORET_ROW_WvProps_notifying(T, N, D) WAVORET_QPROPERTY(T, N, NOTIFY N##Changed)
#define WAVORET_ROW_WvProps_notifying_via(T, N, D, E) WAVORET_QPROPERTY(T, N, NOTIFY N##Changed)
#define WAVORET_ROW_WvProps_overridable(T, N, D) WAVORET_QPROPERTY(T, N)
#define WAVORET_ROW_WvProps_twin(T, N, O) WAVORET_QPROPERTY(T, N)
#define WAVORET_ROW_WvProps_offwire_twin(T, N, O) WAVORET_QPROPERTY(T, N)
#define WAVORET_ROW_WvProps_presence(N, M) Q_PROPERTY(bool N READ N)
#define WAVORET_QPROPERTY(T, N, ...)                                                                        \
    Q_PROPERTY(WAVORET_QML_TYPE(T) N READ qml_##N WAVORET_IF(WAVORET_IS_RECORDS(T))(, WRITE qml_set_##N) __VA_ARGS__)

// NOTIFY signals for QML
#define WAVORET_ROW_WvSignals_
#define WAVORET_ROW_WvSignals_member(T, N, D)
#define WAVORET_ROW_WvSignals_constant(T, N, D)
#define WAVORET_ROW_WvSignals_notifying(T, N, D) Q_SIGNAL void N##Changed();
#define WAVORET_ROW_WvSignals_notifying_via(T, N, D, E) Q_SIGNAL void N##Changed();
#define WAVORET_ROW_WvSignals_overridable(T, N, D)
#define WAVORET_ROW_WvSignals_twin(T, N, O)
#define WAVORET_ROW_WvSignals_offwire_twin(T, N, O)
#define WAVORET_ROW_WvSignals_presence(N, M)

// C++ accessors
#define WAVORET_ROW_WvAccess_
#define WAVORET_ROW_WvAccess_member(T, N, D) WAVORET_ACCESS_MEMBER(WAVORET_CPP_TYPE(T), N)
#define WAVORET_ROW_WvAccess_constant(T, N, D) WAVORET_ACCESS_MEMBER(WAVORET_CPP_TYPE(T), N)
#define WAVORET_ACCESS_MEMBER(T, N)                                                                         \
    const T &N() const { return m_##N; }                                                                    \
    void set_##N(T value) { m_##N = std::move(value); }
#define WAVORET_ROW_WvAccess_notifying(T, N, D) WAVORET_ROW_WvAccess_notifying_via(T, N, D, PropertyChanged)
#define WAVORET_ROW_WvAccess_notifying_via(T, N, D, E) WAVORET_ACCESS_NOTIFYING(WAVORET_CPP_TYPE(T), N, E)
#define WAVORET_ACCESS_NOTIFYING(T, N, E)                                                                   \
    const T &N() const { return m_##N; }                                                                    \
    void set_##N(T value)                                                                                   \
    {                                                                                                       \
        m_##N = std::move(value);                                                                           \
        Q_EMIT E(QStringLiteral(#N));                                                                       \
        Q_EMIT N##Changed();                                                                                \
    }
#define WAVORET_ROW_WvAccess_overridable(T, N, D) WAVORET_ACCESS_OVERRIDABLE(WAVORET_CPP_TYPE(T), N)
#define WAVORET_ACCESS_OVERRIDABLE(T, N)                                                                    \
    virtual T N() const { return m_##N; }                                                                   \
    virtual void set_##N(T value) { m_##N = std::move(value); }
#define WAVORET_ROW_WvAccess_twin(T, N, O) WAVORET_ACCESS_TWIN(WAVORET_CPP_TYPE(T), N, O)
#define WAVORET_ACCESS_TWIN(T, N, O)                                                                        \
    const T &N() const { return m_##O; }                                                                    \
    void set_##N(T value) { m_##O = std::move(value); }
#define WAVORET_ROW_WvAccess_offwire_twin(T, N, O) WAVORET_ROW_WvAccess_twin(T, N, O)
#define WAVORET_ROW_WvAccess_presence(N, M)                                                                 \
    bool N() const { return Wavoret::Model::IsPresent(M()); }

// the READ and WRITE functions of the Q_PROPERTYs
#define WAVORET_ROW_WvQml_
#define WAVORET_ROW_WvQml_member(T, N, D) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_constant(T, N, D) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_notifying(T, N, D) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_notifying_via(T, N, D, E) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_overridable(T, N, D) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_twin(T, N, O) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_offwire_twin(T, N, O) WAVORET_QML_ACCESS(T, N)
#define WAVORET_ROW_WvQml_presence(N, M)
#define WAVORET_QML_ACCESS(T, N)                                                                            \
    WAVORET_IF(WAVORET_IS_RECORDS(T))(WAVORET_QML_LIST_ACCESS(N),                                           \
                                      WAVORET_QML_ACCESS_I(WAVORET_CPP_TYPE(T), WAVORET_QML_TYPE(T), N))
// A list of records reads through to the stored list; QML does not assign it.
#define WAVORET_QML_LIST_ACCESS(N)                                                                          \
    auto qml_##N() const { return Wavoret::Model::RecordListProperty(const_cast<Self *>(this), N()); }
#define WAVORET_QML_ACCESS_I(T, Q, N)                                                                       \
    static_assert(std::is_same_v<Q, Wavoret::Model::QmlType<T>>, "the property's spelling is not its type"); \
    Wavoret::Model::QmlType<T> qml_##N() const { return Wavoret::Model::QmlValue<T>::ToQml(N()); }          \
    void qml_set_##N(const Wavoret::Model::QmlType<T> &value)                                               \
    {                                                                                                       \
        set_##N(Wavoret::Model::QmlValue<T>::FromQml(value));                                               \
    }

// storage
#define WAVORET_ROW_WvStore_
#define WAVORET_ROW_WvStore_member(T, N, D) WAVORET_STORE(WAVORET_CPP_TYPE(T), N, D)
#define WAVORET_ROW_WvStore_constant(T, N, D) WAVORET_STORE(WAVORET_CPP_TYPE(T), N, D)
#define WAVORET_ROW_WvStore_notifying(T, N, D) WAVORET_STORE(WAVORET_CPP_TYPE(T), N, D)
#define WAVORET_ROW_WvStore_notifying_via(T, N, D, E) WAVORET_STORE(WAVORET_CPP_TYPE(T), N, D)
#define WAVORET_ROW_WvStore_overridable(T, N, D) WAVORET_STORE(WAVORET_CPP_TYPE(T), N, D)
#define WAVORET_STORE(T, N, D) T m_##N = D;
#define WAVORET_ROW_WvStore_twin(T, N, O)
#define WAVORET_ROW_WvStore_offwire_twin(T, N, O)
#define WAVORET_ROW_WvStore_presence(N, M)

// the codec's member table, continuing the base's
#define WAVORET_ROW_WvWire_
#define WAVORET_ROW_WvWire_member(T, N, D) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_constant(T, N, D) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_notifying(T, N, D) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_notifying_via(T, N, D, E) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_overridable(T, N, D) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_twin(T, N, O) WAVORET_WIRE_ENTRY(N)
#define WAVORET_ROW_WvWire_offwire_twin(T, N, O)
#define WAVORET_ROW_WvWire_presence(N, M)
#define WAVORET_WIRE_ENTRY(N)                                                                               \
    , std::tuple{Wavoret::Contracts::WireMember<&Self::N, &Self::set_##N>{#N, ",\"" #N "\":"}}

// A row's type as C++ stores it and as QML sees it. A wrapped type is told from a plain one by pasting
// a probe before it: WAVORET_PROBE_record(X) expands to two arguments, WAVORET_PROBE_QString to one.
#define WAVORET_CPP_TYPE(T) WAVORET_IF(WAVORET_IS_WRAPPED(T))(WAVORET_PASTE(WAVORET_CPP_, T), T)
#define WAVORET_QML_TYPE(T) WAVORET_IF(WAVORET_IS_WRAPPED(T))(WAVORET_PASTE(WAVORET_QMLT_, T), T)
#define WAVORET_CPP_record(X) std::shared_ptr<X>
#define WAVORET_CPP_records(X) Wavoret::Model::RecordList<X>
#define WAVORET_CPP_list(X) Wavoret::Model::ListOf<X>
#define WAVORET_CPP_guarded(X) QPointer<X>
#define WAVORET_QMLT_record(X) X *
#define WAVORET_QMLT_records(X) QQmlListProperty<X>
#define WAVORET_QMLT_list(X) QList<X>
#define WAVORET_QMLT_guarded(X) X *
#define WAVORET_PROBE_record(X) probed, 1
#define WAVORET_PROBE_records(X) probed, 1
#define WAVORET_PROBE_list(X) probed, 1
#define WAVORET_PROBE_guarded(X) probed, 1
#define WAVORET_IS_WRAPPED(T) WAVORET_SECOND(WAVORET_PASTE(WAVORET_PROBE_, T), 0, unprobed)
#define WAVORET_RECORDS_PROBE_records(X) probed, 1
#define WAVORET_IS_RECORDS(T) WAVORET_SECOND(WAVORET_PASTE(WAVORET_RECORDS_PROBE_, T), 0, unprobed)
#define WAVORET_SECOND(...) WAVORET_SECOND_I(__VA_ARGS__)
#define WAVORET_SECOND_I(a, b, ...) b
#define WAVORET_IF(condition) WAVORET_PASTE(WAVORET_IF_, condition)
// Its own pasting: the rows are expanded inside WAVORET_CAT, which cannot expand again there.
#define WAVORET_PASTE(a, b) WAVORET_PASTE_I(a, b)
#define WAVORET_PASTE_I(a, b) a##b
#define WAVORET_IF_0(then, otherwise) otherwise
#define WAVORET_IF_1(then, otherwise) then

// Applies one pass to every row: pass Props and row member(int, x, 0) give
// WAVORET_ROW_WvProps_member(int, x, 0). An empty row list gives WAVORET_ROW_WvProps_, which is empty.
#define WAVORET_CAT(a, b) WAVORET_CAT_I(a, b)
#define WAVORET_CAT_I(a, b) a##b
#define WAVORET_ROW(pass, row) WAVORET_CAT(WAVORET_ROW_, WAVORET_CAT(pass, WAVORET_CAT(_, row)))
#define WAVORET_EACH(pass, ...) WAVORET_CAT(WAVORET_EACH_, WAVORET_COUNT(__VA_ARGS__))(pass, __VA_ARGS__)
#define WAVORET_COUNT(...) WAVORET_COUNT_I(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define WAVORET_COUNT_I(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, n, ...) n
#define WAVORET_EACH_1(pass, row) WAVORET_ROW(pass, row)
#define WAVORET_EACH_2(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_1(pass, __VA_ARGS__)
#define WAVORET_EACH_3(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_2(pass, __VA_ARGS__)
#define WAVORET_EACH_4(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_3(pass, __VA_ARGS__)
#define WAVORET_EACH_5(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_4(pass, __VA_ARGS__)
#define WAVORET_EACH_6(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_5(pass, __VA_ARGS__)
#define WAVORET_EACH_7(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_6(pass, __VA_ARGS__)
#define WAVORET_EACH_8(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_7(pass, __VA_ARGS__)
#define WAVORET_EACH_9(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_8(pass, __VA_ARGS__)
#define WAVORET_EACH_10(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_9(pass, __VA_ARGS__)
#define WAVORET_EACH_11(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_10(pass, __VA_ARGS__)
#define WAVORET_EACH_12(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_11(pass, __VA_ARGS__)
#define WAVORET_EACH_13(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_12(pass, __VA_ARGS__)
#define WAVORET_EACH_14(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_13(pass, __VA_ARGS__)
#define WAVORET_EACH_15(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_14(pass, __VA_ARGS__)
#define WAVORET_EACH_16(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_15(pass, __VA_ARGS__)
#define WAVORET_EACH_17(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_16(pass, __VA_ARGS__)
#define WAVORET_EACH_18(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_17(pass, __VA_ARGS__)
#define WAVORET_EACH_19(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_18(pass, __VA_ARGS__)
#define WAVORET_EACH_20(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_19(pass, __VA_ARGS__)
#define WAVORET_EACH_21(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_20(pass, __VA_ARGS__)
#define WAVORET_EACH_22(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_21(pass, __VA_ARGS__)
#define WAVORET_EACH_23(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_22(pass, __VA_ARGS__)
#define WAVORET_EACH_24(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_23(pass, __VA_ARGS__)
#define WAVORET_EACH_25(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_24(pass, __VA_ARGS__)
#define WAVORET_EACH_26(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_25(pass, __VA_ARGS__)
#define WAVORET_EACH_27(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_26(pass, __VA_ARGS__)
#define WAVORET_EACH_28(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_27(pass, __VA_ARGS__)
#define WAVORET_EACH_29(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_28(pass, __VA_ARGS__)
#define WAVORET_EACH_30(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_29(pass, __VA_ARGS__)
#define WAVORET_EACH_31(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_30(pass, __VA_ARGS__)
#define WAVORET_EACH_32(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_31(pass, __VA_ARGS__)
#define WAVORET_EACH_33(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_32(pass, __VA_ARGS__)
#define WAVORET_EACH_34(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_33(pass, __VA_ARGS__)
#define WAVORET_EACH_35(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_34(pass, __VA_ARGS__)
#define WAVORET_EACH_36(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_35(pass, __VA_ARGS__)
#define WAVORET_EACH_37(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_36(pass, __VA_ARGS__)
#define WAVORET_EACH_38(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_37(pass, __VA_ARGS__)
#define WAVORET_EACH_39(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_38(pass, __VA_ARGS__)
#define WAVORET_EACH_40(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_39(pass, __VA_ARGS__)
#define WAVORET_EACH_41(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_40(pass, __VA_ARGS__)
#define WAVORET_EACH_42(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_41(pass, __VA_ARGS__)
#define WAVORET_EACH_43(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_42(pass, __VA_ARGS__)
#define WAVORET_EACH_44(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_43(pass, __VA_ARGS__)
#define WAVORET_EACH_45(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_44(pass, __VA_ARGS__)
#define WAVORET_EACH_46(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_45(pass, __VA_ARGS__)
#define WAVORET_EACH_47(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_46(pass, __VA_ARGS__)
#define WAVORET_EACH_48(pass, row, ...) WAVORET_ROW(pass, row) WAVORET_EACH_47(pass, __VA_ARGS__)
