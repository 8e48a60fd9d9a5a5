#pragma once
// The generic data access over generated SQL (TzvSQL<T>) and the record mapping (TzvRTTI<T>): one
// implementation of izvDAO<T> for every record class. The work that does not depend on T lives in
// zv::NucleoDAO; TzvDAO<T> adds the typed record list.
//
// Beyond what the family's code did, it:
// - refuses an update, an insert-or-update or a delete that would run without a key condition (a
//   record class without a key on the side, or filters that all fell away), with a clear message;
// - copies the re-read row into the record after InsertOrUpdate only when the row came back;
// - inserts a new row whose key its sequence fills (the key is zero) in one statement on PostgreSQL, which
//   gives the row back through the class's select with the key, the column defaults and the joined
//   columns; a table with an AFTER INSERT trigger is read back by a second statement instead, so what
//   the trigger writes shows as it did. The values are bound as the dataset binds them;
// - writes an existing row's changed columns and reads it back by one statement after its look-up (the
//   same fallback for an AFTER UPDATE trigger);
// - leaves only a new row's null key out of its INSERT in InsertOrUpdate and InsertSemPkERetorno, so the
//   key's sequence fills it; every other null the mapping writes (an empty VazioNull text, a zero FKPg
//   reference, a zero date…) is stored as null even where the column has a default.
#include "persistence/json/TJsonBr.h"
#include "persistence/database/zvInterface.h"
#include "persistence/database/zvQuery.h"
#include "persistence/sql/zvSQL.h"
#include "persistence/compression/zvUtils.h"

#include <functional>
#include <memory>

namespace zv {

// Timing of every Find ("DAO TConfig: 3 reg | monta SQL 0 ms, banco 1 ms, monta DTO 0 ms"), when set.
// Nothing in the program sets it.
extern std::function<void(const QString&)> OnLogDAO;

class NucleoDAO {
public:
    using Preenche = std::function<void(const izvResultado&)>;

    NucleoDAO(const Metadados& aMeta, TzvConexao* aConnection, bool CriaConMy);

    bool IsPg() const noexcept { return !FMysql; }
    TzvConexao* Conn() const noexcept { return FQuery->Conn(); }
    const GeradorSQL& Sql() const noexcept { return FSql; }
    const MapeadorRTTI& Rtti() const noexcept { return FSql.Rtti(); }
    TzvQuery& Query() noexcept { return *FQuery; }

    // Accumulated state (tests look at it).
    const QString& Where() const noexcept { return FWhere; }
    const QString& OrderTexto() const noexcept { return FOrder; }
    const TzvParams& Params() const noexcept { return FParams; }

    void AddEmpresaID(int aValue);
    void AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo);
    void AddWhereUpdateAt(const QString& aValue);
    void Order(const std::vector<TCampoOrder>& aCampos);
    void Campos(const std::vector<QString>& aCampos);
    void CamposAgrupado(const std::vector<TCampoAgrupado>& aCampos);

    void Find(int Limit, const Preenche& aPreenche);
    void FindOffset(int Limit, int Offset, const Preenche& aPreenche);
    int Count();
    TField* FindField(const QString& aField);
    QString UltimoUpdateData(int Empresa_Id);
    QString UltimoUpdateZvData(const QString& CnpjEmitente);
    // One page of FindUpdate: the counts and newest change on page 1, the rows of the page.
    void ContaAtualizacao(int Empresa_id, TDateTime DataInicio, int& QtdRegistros, int& QtdPagina);
    TDateTime MaxAtualizacao(int Empresa_id);
    void PaginaAtualizacao(int Pagina, TDateTime DataInicio, int Empresa_id, const Preenche& aPreenche);

    void InsertOrUpdate(TzvEntidade& aValue, int Empresa_Id);
    void Insert(bool IgnoreAutoInc, const std::vector<TzvEntidade*>& Lista, int Empresa_Id);
    void InsertSemPkERetorno(const TzvEntidade& Item);
    void Delete(const QString& aField, int aValue, int Empresa_Id);
    void Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id);
    void Update(const TzvEntidade& aValue);
    void Update(const std::vector<QString>& aCampos, const TzvEntidade& aValue);
    void Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves);
    void ExecuteQuery(const QString& aQuery);
    void LimpaFiltros();

    // The parameters of a statement onto a dataset's: by index when the names agree, else by name;
    // a parameter the statement lacks is ignored.
    static void PreencheParametros(TzvDataSet& aDataSet, const TzvParams& AParams);
    // The generated-list insert switches to one literal statement at this many values.
    static constexpr int LimiteValoresParametros = 60000;

private:
    void GaranteSelect();
    void AddCondicao(const QString& aTexto);
    QString MontaSQL() const;
    void ExecutaSQL(const QString& aSQL, const TzvParams& AParams);
    void InsertOrUpdatePg(TzvEntidade& aValue);
    void InsereNovaPg(TzvEntidade& aValue, const QString& aColunaGerada);
    void LeDeVolta(TzvEntidade& aValue);
    // Whether what the table's AFTER triggers write may show in the row the class's select reads back:
    // then it must be read by a later statement.
    bool GatilhosMudamALeitura(const TzvGatilhosApos& aGatilhos) const;
    // The pending change of an existing row read into aLida, written and read back with the class's
    // joins by one statement; false (nothing sent) when the dataset path must write it.
    bool AlteraNumComando(TzvDataSet& aLida, TzvEntidade& aValue);
    void InsertOrUpdateMy(TzvEntidade& aValue, int EmpresaID);
    void GeraPKPg(TzvEntidade& aEntity);
    void ExigeChave(const char* aOperacao) const;
    // Refuses a change whose filter names no column of the table (it would reach every row).
    void ExigeCondicao(const std::vector<TCampoValor>& aCampos, const char* aOperacao) const;
    // Runs aFaz on the object's own query and clears the query's statement afterwards, failed or not.
    void DepoisLimpa(const std::function<void()>& aFaz);
    // One statement on the object's own query: aBase, then the conditions aCondicoes adds, bound and
    // opened, read by aLe; closed, its text cleared and the filters reset in every case.
    void ConsultaPropria(const QString& aBase, const std::function<void()>& aCondicoes,
                         const std::function<void(TzvDataSet&)>& aLe);
    void CondicoesAtualizacao(TDateTime DataInicio, int Empresa_id);
    QString ColunasChave() const;

    std::unique_ptr<TzvQuery> FQuery;
    bool FMysql = false;
    GeradorSQL FSql;
    QString FWhere;
    QString FOrder;
    TzvParams FParams;
};

} // namespace zv

template <class T> class TzvDAO final : public izvDAO<T> {
    static_assert(std::is_base_of_v<TzvEntidade, T>, "TzvDAO serves record classes");

public:
    TzvDAO(TzvConexao* aConnection, bool CriaConMy)
        : FNucleo(zv::MetadadosDe<T>(), aConnection, CriaConMy), FRtti(FNucleo.IsPg())
    {
    }
    static std::shared_ptr<izvDAO<T>> New(TzvConexao* aConnection, bool CriaConMy)
    {
        return std::make_shared<TzvDAO<T>>(aConnection, CriaConMy);
    }

    zv::NucleoDAO& Nucleo() noexcept { return FNucleo; }

    bool IsPg() const override { return FNucleo.IsPg(); }
    TzvConexao* Conn() const override { return FNucleo.Conn(); }
    std::unique_ptr<T> First() const override
    {
        auto r = std::make_unique<T>();
        if (!FList.empty())
            zv::CopyObject(*FList.front(), *r);
        return r;
    }
    QString FirstGzip() const override { return CompactaGZip(FirstJson()); }
    QString FirstJson() const override { return TJsonBr::ObjectToJsonString(First().get()); }
    TObjectList<T>& Itens() override { return FList; }
    TObjectList<T> ItensCopia() const override
    {
        TObjectList<T> r;
        r.reserve(FList.size());
        for (const auto& e : FList) {
            auto c = std::make_unique<T>();
            zv::CopyObject(*e, *c);
            r.push_back(std::move(c));
        }
        return r;
    }
    QString ItensGzip() const override { return CompactaGZip(ItensJson()); }
    QString ItensJson() const override { return TJsonBr::ObjectListToJsonString(FList); }

    izvDAO<T>& AddEmpresaID(int aValue) override { FNucleo.AddEmpresaID(aValue); return *this; }
    izvDAO<T>& AddWhere(const TCampoValor& aCampos) override { FNucleo.AddWhere({aCampos}, tAddAnd); return *this; }
    izvDAO<T>& AddWhere(const std::vector<TCampoValor>& aCampos) override { FNucleo.AddWhere(aCampos, tAddAnd); return *this; }
    izvDAO<T>& AddWhere(const QString& aCampo, const QString& aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, const char* aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, QString::fromUtf8(aValue), aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, int aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, double aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, TDate aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, TDateTime aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhere(const QString& aCampo, bool aValue, TCVWhere aTipoWhere) override { return AddWhere(CampoValor(aCampo, aValue, aTipoWhere)); }
    izvDAO<T>& AddWhereIn(const QString& aCampo, const std::vector<QString>& aValues) override { return AddWhere(CampoValor(aCampo, aValues, twIn)); }
    izvDAO<T>& AddWhereIn(const QString& aCampo, const std::vector<int>& aValues) override { return AddWhere(CampoValor(aCampo, aValues, twIn)); }
    izvDAO<T>& AddWhereNotIn(const QString& aCampo, const std::vector<QString>& aValues) override { return AddWhere(CampoValor(aCampo, aValues, twNotIn)); }
    izvDAO<T>& AddWhereNotIn(const QString& aCampo, const std::vector<int>& aValues) override { return AddWhere(CampoValor(aCampo, aValues, twNotIn)); }
    izvDAO<T>& AddWhereOr(const std::vector<TCampoValor>& aCampos) override { FNucleo.AddWhere(aCampos, tAddOr); return *this; }
    izvDAO<T>& AddWhereIsNull(const QString& aCampo) override { return AddWhere(CampoValorIsNull(aCampo)); }
    izvDAO<T>& AddWhereIsNotNull(const QString& aCampo) override { return AddWhere(CampoValorIsNotNull(aCampo)); }

    izvDAO<T>& Find(int Limit = 0) override
    {
        FNucleo.Find(Limit, [this](const izvResultado& r) { FRtti.DataSetToEntityList(r, FList); });
        return *this;
    }
    izvDAO<T>& FindOffset(int Limit, int Offset) override
    {
        FNucleo.FindOffset(Limit, Offset, [this](const izvResultado& r) { FRtti.DataSetToEntityList(r, FList); });
        return *this;
    }
    std::unique_ptr<TPageResult<T>> FindPage(int Limit, int Offset) override
    {
        if (Limit < 1)
            Limit = 1;
        if (Offset < 0)
            Offset = 0;
        const int total = FNucleo.Count();   // a failing count clears the filters inside
        auto page = std::make_unique<TPageResult<T>>();
        page->Limit = Limit;
        page->Offset = Offset;
        page->TotalItems = total;
        if (total != 0) {
            FindOffset(Limit, Offset);
            page->SetItems(ItensCopia());
            page->HasNextPage = Offset + static_cast<int>(page->Items.size()) < total;
        } else {
            page->HasNextPage = false;
            FNucleo.LimpaFiltros();   // no select runs
        }
        return page;
    }
    int Count() override { return FNucleo.Count(); }
    void InsertOrUpdate(T& aValue, int Empresa_Id = 0) override { FNucleo.InsertOrUpdate(aValue, Empresa_Id); }
    izvDAO<T>& AddWhereUpdateAt(const QString& aValue) override { FNucleo.AddWhereUpdateAt(aValue); return *this; }
    QString UltimoUpdate(int Empresa_Id) override { return CompactaGZip(UltimoUpdateData(Empresa_Id)); }
    QString UltimoUpdateData(int Empresa_Id) override { return FNucleo.UltimoUpdateData(Empresa_Id); }
    QString UltimoUpdateZv(const QString& CnpjEmitente) override { return CompactaGZip(FNucleo.UltimoUpdateZvData(CnpjEmitente)); }
    izvDAO<T>& Insert(bool IgnoreAutoInc, TObjectList<T>& Lista, int Empresa_Id = 0) override
    {
        std::vector<TzvEntidade*> registros;
        registros.reserve(Lista.size());
        for (auto& e : Lista)
            registros.push_back(e.get());
        FNucleo.Insert(IgnoreAutoInc, registros, Empresa_Id);
        return *this;
    }
    izvDAO<T>& InsertSemPkERetorno(const T& Item) override { FNucleo.InsertSemPkERetorno(Item); return *this; }
    izvDAO<T>& Campos(const std::vector<QString>& aCampos) override { FNucleo.Campos(aCampos); return *this; }
    izvDAO<T>& CamposAgrupado(const std::vector<TCampoAgrupado>& aCampos) override { FNucleo.CamposAgrupado(aCampos); return *this; }
    izvDAO<T>& Delete(const QString& aField, int aValue, int Empresa_Id = 0) override { FNucleo.Delete(aField, aValue, Empresa_Id); return *this; }
    izvDAO<T>& Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id = 0) override { FNucleo.Delete(aCampos, Empresa_Id); return *this; }
    izvDAO<T>& FindUpdate(TAtualizacaoApp<T>& att) override
    {
        if (att.Pagina == 1)
            FNucleo.ContaAtualizacao(att.Empresa_id, att.DataInicio, att.QtdRegistros, att.QtdPagina);
        TObjectList<T> lista;
        FNucleo.PaginaAtualizacao(att.Pagina, att.DataInicio, att.Empresa_id,
                                  [&](const izvResultado& r) { FRtti.DataSetToEntityList(r, lista); });
        att.Dados = std::move(lista);
        if (att.Pagina == 1) {
            att.MaxDate = FNucleo.MaxAtualizacao(att.Empresa_id);
            if (att.MaxDate.IsZero())
                att.MaxDate = att.DataInicio;
            att.DataInicio = att.MaxDate;
        }
        return *this;
    }
    izvDAO<T>& Update(const T& aValue) override { FNucleo.Update(aValue); return *this; }
    izvDAO<T>& Update(const std::vector<QString>& aCampos, const T& aValue) override { FNucleo.Update(aCampos, aValue); return *this; }
    izvDAO<T>& Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves) override
    {
        FNucleo.Update(aCampos, aChaves);
        return *this;
    }
    izvDAO<T>& Order(const std::vector<TCampoOrder>& aCampos) override { FNucleo.Order(aCampos); return *this; }
    izvDAO<T>& Order(const TCampoOrder& aCampos) override { return Order(std::vector<TCampoOrder>{aCampos}); }
    izvDAO<T>& Order(const QString& aCampo) override { return Order(CampoOrder(aCampo, tcoCrescente, true)); }
    TField* FindField(const QString& aField) override { return FNucleo.FindField(aField); }
    void ExecuteQuery(const QString& aQuery) override { FNucleo.ExecuteQuery(aQuery); }
    std::unique_ptr<TObjectList<T>> LoadFromExcel(const QString& aFileName, const zv::TMapaCamposExcel& aMapFields) override
    {
        return zv::LoadFromExcel<T>(aFileName, aMapFields);
    }

private:
    zv::NucleoDAO FNucleo;
    TzvRTTI<T> FRtti;
    TObjectList<T> FList;
};
