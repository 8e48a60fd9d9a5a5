#pragma once
// Records from a spreadsheet: each data row of a TzvExcelReader becomes one record, its cells copied into
// the properties named by a map (key: the column name or select alias of the property; value: the
// spreadsheet's column title). Pairs whose property or column does not exist are skipped.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/spreadsheet/zvExcelReader.h"

#include <QHash>
#include <QString>
#include <memory>

namespace zv {

using TMapaCamposExcel = QHash<QString, QString>;

// The current row into an existing record. A value the property cannot take raises
// "Erro no SetValue() da propriedade [...]".
void ExcelToEntity(TzvExcelReader& Excel, const TMapaCamposExcel& aMapFields, TzvEntidade& aEntity);

// Clears the list and adds one new record per data row, from the first. When a row fails, its record is
// dropped and the error propagates; the rows before it stay in the list.
template <class T> void ExcelToEntityList(TzvExcelReader& Excel, const TMapaCamposExcel& aMapFields, TObjectList<T>& aList)
{
    aList.clear();
    for (Excel.First(); !Excel.Eof(); Excel.Next()) {
        auto registro = std::make_unique<T>();
        ExcelToEntity(Excel, aMapFields, *registro);
        aList.push_back(std::move(registro));
    }
}

// A new list of the records of a spreadsheet file (the reader is closed in every case).
template <class T> std::unique_ptr<TObjectList<T>> LoadFromExcel(const QString& aFileName, const TMapaCamposExcel& aMapFields)
{
    TzvExcelReader leitor(aFileName);
    auto lista = std::make_unique<TObjectList<T>>();
    ExcelToEntityList<T>(leitor, aMapFields, *lista);
    return lista;
}

} // namespace zv
