#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet file (CSV) read whole: its rows of fields as texts, in the
// order the file holds them. Blank lines hold no row.
struct CsvTable {
    enum class Coding { Utf8WithMark, Utf8, Windows1252 };

    QList<QStringList> rows;
    char separator = ',';
    Coding coding = Coding::Utf8;
    // Why the bytes are no spreadsheet file the program reads; empty when
    // they are.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads a spreadsheet file's bytes: UTF-8 with or without its byte-order
// mark, or Windows-1252 where the bytes are not UTF-8; the separator is the
// one of separators that splits the first row into the most fields (the
// first of them on a tie), as spreadsheet programs write ';' under regional
// settings whose decimal separator is ','.
CsvTable readCsv(const QByteArray &bytes, const QByteArray &separators = QByteArrayLiteral(",;"));

// The UTF-8 byte-order mark, which lets a spreadsheet program open the
// accents of a UTF-8 file correctly.
QByteArray utf8Mark();

// One row of a UTF-8 spreadsheet file, ended with CR LF: a field is quoted
// (its quotes doubled) only where it holds the separator, a quote, a line
// break or a blank at either end, as RFC 4180 has it.
QByteArray csvRow(const QStringList &fields, char separator = ',');
