#pragma once

#include <QByteArray>
#include <QtGlobal>

// The three registry calls the program makes, in their 8-bit text forms:
// names go in and texts come out in the system code page, and the result
// codes are the system's own.
class Registry {
public:
    using Key = quintptr;

    static constexpr quint32 LocalMachine = 0x80000002;

    static constexpr qint32 Success = 0;
    static constexpr qint32 FileNotFound = 2;
    static constexpr qint32 AccessDenied = 5;
    static constexpr qint32 InvalidHandle = 6;
    static constexpr qint32 MoreData = 234;

    static constexpr quint32 TypeText = 1;
    static constexpr quint32 TypeExpandableText = 2;
    static constexpr quint32 TypeBinary = 3;
    static constexpr quint32 TypeNumber = 4;
    static constexpr quint32 TypeTextList = 7;

    virtual ~Registry() = default;

    // Opens subKey under one of the root keys; key is set only on success.
    virtual qint32 openKey(quint32 root, const QByteArray &subKey, quint32 options, quint32 access,
                           Key &key) = 0;
    // size is the capacity of data on the way in and the value's length on the
    // way out; a value longer than the capacity gives MoreData with its length.
    // data may be null to ask for the type and length alone.
    virtual qint32 queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                              quint32 &size) = 0;
    virtual qint32 closeKey(Key key) = 0;
};
