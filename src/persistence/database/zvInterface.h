#pragma once
// The one data-access interface: every controller routine reads and writes its record class through it.
//
// It is fluent: filters, order and the column choice accumulate on the object and return it; a read
// runs the statement, keeps the records (Itens) and clears the filters, order and parameters (Count
// keeps them); writes leave them untouched. Controllers make a new object for every use:
//
//     auto dao = TzvDAO<TConfig>::New(TDM1::DM1->GetConn(), true);
//     dao->AddWhere("chave", chave, twIgual).Order("nome").Find(1);
//     if (!dao->Itens().empty()) ...
//
// Only Find and FindOffset turn a failure into a plain Exception with the same message; every other
// operation lets the database layer's error through as it is.
#include "persistence/json/zvAtualizacaoApp.h"
#include "persistence/sql/zvCampoValor.h"
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/spreadsheet/zvExcelImporta.h"
#include "persistence/mapping/zvPageResult.h"

#include <QString>

#include <memory>
#include <vector>

template <class T> class izvDAO {
public:
    virtual ~izvDAO() = default;

    virtual bool IsPg() const = 0;
    virtual TzvConexao* Conn() const = 0;
    virtual std::unique_ptr<T> First() const = 0;          // a copy of the first record, or a new empty one
    virtual QString FirstGzip() const = 0;
    virtual QString FirstJson() const = 0;
    virtual TObjectList<T>& Itens() = 0;                   // the object's own records
    virtual TObjectList<T> ItensCopia() const = 0;         // copies the caller owns
    virtual QString ItensGzip() const = 0;
    virtual QString ItensJson() const = 0;

    virtual izvDAO& AddEmpresaID(int aValue) = 0;
    virtual izvDAO& AddWhere(const TCampoValor& aCampos) = 0;
    virtual izvDAO& AddWhere(const std::vector<TCampoValor>& aCampos) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, const QString& aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, const char* aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, int aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, double aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, TDate aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, TDateTime aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhere(const QString& aCampo, bool aValue, TCVWhere aTipoWhere) = 0;
    virtual izvDAO& AddWhereIn(const QString& aCampo, const std::vector<QString>& aValues) = 0;
    virtual izvDAO& AddWhereIn(const QString& aCampo, const std::vector<int>& aValues) = 0;
    virtual izvDAO& AddWhereNotIn(const QString& aCampo, const std::vector<QString>& aValues) = 0;
    virtual izvDAO& AddWhereNotIn(const QString& aCampo, const std::vector<int>& aValues) = 0;
    virtual izvDAO& AddWhereOr(const std::vector<TCampoValor>& aCampos) = 0;
    virtual izvDAO& AddWhereIsNull(const QString& aCampo) = 0;
    virtual izvDAO& AddWhereIsNotNull(const QString& aCampo) = 0;

    virtual izvDAO& Find(int Limit = 0) = 0;
    virtual izvDAO& FindOffset(int Limit, int Offset) = 0;
    virtual std::unique_ptr<TPageResult<T>> FindPage(int Limit, int Offset) = 0;
    virtual int Count() = 0;
    // Stores one record, inserting or updating by its key, and writes the stored row back into it.
    virtual void InsertOrUpdate(T& aValue, int Empresa_Id = 0) = 0;
    virtual izvDAO& AddWhereUpdateAt(const QString& aValue) = 0;
    virtual QString UltimoUpdate(int Empresa_Id) = 0;
    virtual QString UltimoUpdateData(int Empresa_Id) = 0;
    virtual QString UltimoUpdateZv(const QString& CnpjEmitente) = 0;
    // Every record of Lista in one statement; Empresa_Id above 0 is written into the records first.
    virtual izvDAO& Insert(bool IgnoreAutoInc, TObjectList<T>& Lista, int Empresa_Id = 0) = 0;
    virtual izvDAO& InsertSemPkERetorno(const T& Item) = 0;
    virtual izvDAO& Campos(const std::vector<QString>& aCampos) = 0;
    virtual izvDAO& CamposAgrupado(const std::vector<TCampoAgrupado>& aCampos) = 0;
    virtual izvDAO& Delete(const QString& aField, int aValue, int Empresa_Id = 0) = 0;
    virtual izvDAO& Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id = 0) = 0;
    virtual izvDAO& FindUpdate(TAtualizacaoApp<T>& att) = 0;
    virtual izvDAO& Update(const T& aValue) = 0;
    virtual izvDAO& Update(const std::vector<QString>& aCampos, const T& aValue) = 0;
    virtual izvDAO& Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves) = 0;
    virtual izvDAO& Order(const std::vector<TCampoOrder>& aCampos) = 0;
    virtual izvDAO& Order(const TCampoOrder& aCampos) = 0;
    virtual izvDAO& Order(const QString& aCampo) = 0;
    // Runs the current statement and returns its field for aField's column (valid until the object's
    // next statement), or nullptr.
    virtual TField* FindField(const QString& aField) = 0;
    virtual void ExecuteQuery(const QString& aQuery) = 0;
    // A new list of the records of a spreadsheet file (keys of aMapFields: column names or select
    // aliases; values: the spreadsheet's column titles).
    virtual std::unique_ptr<TObjectList<T>> LoadFromExcel(const QString& aFileName, const zv::TMapaCamposExcel& aMapFields) = 0;
};
