#pragma once
// TzvExcelReader reads the first worksheet of an .xlsx file row by row: row 1 is the header row, rows
// from 2 on are data, and FieldByName hands out the cell under a named header column of the current row.
// The file is read directly (the zip package and its XML parts, never unpacked to disk), once, when the
// reader is created; rows changed in the file afterwards are not seen.
//
// Cell values keep their kinds: texts (shared or inline), numbers, Booleans, and date-times for cells
// whose number format is a date or time format. Blank cells are Empty.
#include "persistence/values/zvExcecao.h"
#include "persistence/values/zvVariant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// A spreadsheet that is missing, is not an .xlsx file, or is damaged.
class EzvExcel : public Exception {
public:
    using Exception::Exception;
};

class TzvExcelField {
public:
    explicit TzvExcelField(Variant valor) : FValue(std::move(valor)) {}

    const Variant& Value() const { return FValue; }
    bool IsNull() const { return FValue.IsNullOrEmpty(); }
    QString AsString() const;      // "" when IsNull; else the value's regional text
    int AsInteger() const;         // 0 when the text is not an integer
    double AsFloat() const;        // 0 when the text is not a number (regional form)
    bool AsBoolean() const;        // "true", "yes" or "1", in any case
    TDateTime AsDateTime() const;  // the value of a date cell; 0 for any other cell

private:
    Variant FValue;
};

class TzvExcelReader {
public:
    // Reads the file; raises EzvExcel when it is missing, not an .xlsx file, or damaged.
    explicit TzvExcelReader(const QString& AFileName);
    ~TzvExcelReader();
    TzvExcelReader(const TzvExcelReader&) = delete;
    TzvExcelReader& operator=(const TzvExcelReader&) = delete;

    void First() { FCurrentRow = 2; }
    bool Eof() const { return FCurrentRow > FRowCount; }
    void Next() { ++FCurrentRow; }
    bool FieldExists(const QString& AName) const { return indiceColuna(AName) >= 0; }
    // The cell of the current row under the header AName (first match), or nullptr. The field belongs to
    // the reader and lives until the next FieldByName call or the reader's end.
    TzvExcelField* FieldByName(const QString& AName);

    int RowCount() const { return FRowCount; }
    int ColCount() const { return FColCount; }
    int CurrentRow() const { return FCurrentRow; }
    const QStringList& Header() const { return FHeader; }
    // The value at (row, column), both from 1; Empty outside the used cells.
    Variant Cell(int row, int col) const;

private:
    int indiceColuna(const QString& nome) const;

    // Rows hold only their used cells, by column, in column order: a row with one cell far to the right
    // costs one cell, not the columns before it.
    using TLinha = std::vector<std::pair<int, Variant>>;
    std::vector<TLinha> FLinhas;
    int FRowCount = 0;
    int FColCount = 0;
    int FCurrentRow = 2;
    QStringList FHeader;
    std::unique_ptr<TzvExcelField> FLastField;
};

namespace zv::excel {
// A header text as the reader keeps it: trimmed, the letters a to z upper-cased.
QString NormalizaCabecalho(const QString& texto);
// Whether a number format code (or built-in format id) shows a date or a time.
bool FormatoEhData(int numFmtId, const QString& formatCode);
} // namespace zv::excel
