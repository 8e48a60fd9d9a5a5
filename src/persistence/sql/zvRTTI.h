#pragma once
// The generic mapper between one record class and one database side: the fragments of SQL text the
// statement writer assembles (table, joins, select, insert, update, key, order and grouping lists,
// VALUES rows, key and filter conditions), property values as literals or bound parameters, and the
// copying of result rows into records and of records into an editable row.
//
// zv::MapeadorRTTI does the work over a class's metadata; TzvRTTI<T> is the typed face every record
// class uses. The fragments that depend only on the class and the side come from TCacheMetaRTTI.
//
// Text builders take the caller's text last, in/out: they extend it (TableName replaces it). The
// parameter forms take the statement's TzvParams and write ":p_N" references in place of literals.
#include "persistence/sql/zvCampoValor.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvResultado.h"

#include <QString>

#include <vector>

enum TTipoAddWhere { tAddAnd, tAddOr };

// One mapped column of a result: the property, its column, and the three tests made once per result.
struct TzvParPropCampo {
    const zv::Propriedade* Prop = nullptr;
    int Campo = -1;
    TFieldType TipoCampo = ftUnknown;
    bool Nullable = false;
    bool FotoBytea = false;
    bool Pfx = false;
};

namespace zv {

class MapeadorRTTI {
public:
    MapeadorRTTI(const Metadados& aMetadados, bool aPg) : FMeta(aMetadados), Fpg(aPg) {}

    bool Pg() const noexcept { return Fpg; }
    const Metadados& Meta() const noexcept { return FMeta; }
    // Class, side and purpose: "TConfig|True|FieldsSelect".
    QString ChaveCache(const QString& aFinalidade) const;

    // ---- lists ----
    void FieldsSelect(QString& aFields) const;
    void FieldsSelect(const std::vector<QString>& aCampos, QString& aFields) const;
    void FieldsSelect(const std::vector<TCampoAgrupado>& aCampos, QString& aFields) const;
    void GroupFields(const std::vector<TCampoAgrupado>& aCampos, QString& aGroup) const;
    // Raw items must be a mapped column or a plain (optionally alias-qualified) column name; any other
    // text raises an Exception rather than reach the statement.
    void FieldsOrder(const std::vector<TCampoOrder>& aCampos, QString& aOrder) const;
    void FieldsInsert(bool IgnoreAutoInc, QString& aFields) const;
    int QtdCamposInsert(bool IgnoreAutoInc) const;
    void FieldsChave(QString& aFields) const;
    void OrderByPKs(QString& aOrder) const;
    void FieldsUpsert(bool IgnoreAutoInc, QString& aUpsert) const;
    void FieldsUpdate(const TzvEntidade& aValue, QString& aFieldsUpdate, TzvParams* AParams) const;
    void FieldsUpdate(const TzvEntidade& aValue, const std::vector<QString>& aCampos, QString& aFieldsUpdate,
                      TzvParams* AParams) const;
    void FieldsUpdate(const std::vector<TCampoValor>& aCampos, QString& aFieldsUpdate, TzvParams* AParams) const;
    void ValuesInsert(bool IgnoreAutoInc, const TzvEntidade& Item, QString& aValues, TzvParams* AParams) const;
    void ValuesInsert(bool IgnoreAutoInc, const std::vector<const TzvEntidade*>& Lista, QString& aValues,
                      TzvParams* AParams) const;
    void WhereChave(const TzvEntidade& aEntity, bool AliasTable, QString& aWhereChave, TzvParams* AParams) const;
    void WhereUpdate(const std::vector<TCampoValor>& aCampos, QString& aWhereUpdate, TzvParams* AParams) const;
    void AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo, QString& aWhere,
                  TzvParams* AParams) const;

    // ---- other texts ----
    void TableName(QString& aTableName, bool SetAlias) const;
    void JoinTables(QString& aJoinTables) const;
    // The column of the property found for aCampo, else aCampo in lower case when it is a plain column
    // name; any other text raises an Exception.
    QString GetNomeCampo(const QString& aCampo) const;
    QString NomeDoTipo() const { return FMeta.NomeClasse(); }
    bool TemEmpresaID() const;
    QString GetValueFromName(const TzvEntidade& aEntity, const QString& aNome) const;

    // ---- values of one property ----
    // SQL literal (aExibicao false) or the text people read (true).
    QString ValorSQLPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity, bool aExibicao) const;
    void ValorParametroPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity, Variant& aValor,
                                   TFieldType& aTipo) const;
    QString AddParametroPropriedade(const Propriedade& aProp, const TzvEntidade& aEntity, TzvParams& AParams) const;

    // ---- records ----
    // The property-to-column pairs of a result (properties without a column are left out).
    std::vector<TzvParPropCampo> ParesDoResultado(const izvResultado& aDataSet) const;
    void CopiaLinha(const std::vector<TzvParPropCampo>& aPares, const izvResultado& aDataSet, int aLinha,
                    TzvEntidade& aEntity) const;
    void DataSetToEntity(const izvResultado& aDataSet, int aLinha, TzvEntidade& aEntity) const;
    void EntityToDataSet(izvLinhaEditavel& aDataSet, const TzvEntidade& aEntity, bool IgnorePKPg) const;
    void SetEmpresaID(int EmpresaID, TzvEntidade& aEntity) const;

    // ---- generated keys ----
    bool PKPgParaGerar(const TzvEntidade& aEntity, QString& aTabela, QString& aColuna) const;
    void SetPKPg(TzvEntidade& aEntity, int64_t AId) const;
    void SetPKPgNaEntidade(const izvResultado& aDataSet, int aLinha, TzvEntidade& aEntity) const;
    int64_t GetAutoIncMy(const TzvEntidade& aEntity) const;
    void SetAutoIncMY(int64_t idItem, TzvEntidade& aEntity) const;

private:
    const Metadados& FMeta;
    bool Fpg;
};

// The records of a list, as the generic code takes them.
template <class T> std::vector<const TzvEntidade*> Ponteiros(const TObjectList<T>& aLista)
{
    std::vector<const TzvEntidade*> r;
    r.reserve(aLista.size());
    for (const auto& e : aLista)
        r.push_back(e.get());
    return r;
}

// Copies the plain members (not nested records nor lists) of one record into another: all of them for
// the same class, those of the same name and type for different classes.
void CopyObject(const TzvEntidade& Source, TzvEntidade& Dest);

} // namespace zv

template <class T> class TzvRTTI {
    static_assert(std::is_base_of_v<TzvEntidade, T>, "TzvRTTI maps record classes");

public:
    explicit TzvRTTI(bool Pg) : FMapeador(zv::MetadadosDe<T>(), Pg) {}
    static std::unique_ptr<TzvRTTI> New(bool Pg) { return std::make_unique<TzvRTTI>(Pg); }

    bool Pg() const noexcept { return FMapeador.Pg(); }
    const zv::MapeadorRTTI& Mapeador() const noexcept { return FMapeador; }
    const zv::Metadados& Metadados() const noexcept { return FMapeador.Meta(); }

    TzvRTTI& FieldsSelect(QString& aFields) { FMapeador.FieldsSelect(aFields); return *this; }
    TzvRTTI& FieldsSelect(const std::vector<QString>& aCampos, QString& aFields) { FMapeador.FieldsSelect(aCampos, aFields); return *this; }
    TzvRTTI& FieldsSelect(const std::vector<TCampoAgrupado>& aCampos, QString& aFields) { FMapeador.FieldsSelect(aCampos, aFields); return *this; }
    TzvRTTI& GroupFields(const std::vector<TCampoAgrupado>& aCampos, QString& aGroup) { FMapeador.GroupFields(aCampos, aGroup); return *this; }
    TzvRTTI& FieldsOrder(const std::vector<TCampoOrder>& aCampos, QString& aOrder) { FMapeador.FieldsOrder(aCampos, aOrder); return *this; }
    TzvRTTI& FieldsInsert(bool IgnoreAutoInc, QString& aFields) { FMapeador.FieldsInsert(IgnoreAutoInc, aFields); return *this; }
    int QtdCamposInsert(bool IgnoreAutoInc) const { return FMapeador.QtdCamposInsert(IgnoreAutoInc); }
    TzvRTTI& FieldsChave(QString& aFields) { FMapeador.FieldsChave(aFields); return *this; }
    TzvRTTI& OrderByPKs(QString& aOrder) { FMapeador.OrderByPKs(aOrder); return *this; }
    TzvRTTI& FieldsUpsert(bool IgnoreAutoInc, QString& aUpsert) { FMapeador.FieldsUpsert(IgnoreAutoInc, aUpsert); return *this; }

    TzvRTTI& FieldsUpdate(const T& aValue, QString& aFieldsUpdate) { FMapeador.FieldsUpdate(aValue, aFieldsUpdate, nullptr); return *this; }
    TzvRTTI& FieldsUpdate(const T& aValue, QString& aFieldsUpdate, TzvParams& AParams) { FMapeador.FieldsUpdate(aValue, aFieldsUpdate, &AParams); return *this; }
    TzvRTTI& FieldsUpdate(const T& aValue, const std::vector<QString>& aCampos, QString& aFieldsUpdate) { FMapeador.FieldsUpdate(aValue, aCampos, aFieldsUpdate, nullptr); return *this; }
    TzvRTTI& FieldsUpdate(const T& aValue, const std::vector<QString>& aCampos, QString& aFieldsUpdate, TzvParams& AParams) { FMapeador.FieldsUpdate(aValue, aCampos, aFieldsUpdate, &AParams); return *this; }
    TzvRTTI& FieldsUpdate(const std::vector<TCampoValor>& aCampos, QString& aFieldsUpdate) { FMapeador.FieldsUpdate(aCampos, aFieldsUpdate, nullptr); return *this; }
    TzvRTTI& FieldsUpdate(const std::vector<TCampoValor>& aCampos, QString& aFieldsUpdate, TzvParams& AParams) { FMapeador.FieldsUpdate(aCampos, aFieldsUpdate, &AParams); return *this; }

    TzvRTTI& ValuesInsert(bool IgnoreAutoInc, const T& Item, QString& aValues) { FMapeador.ValuesInsert(IgnoreAutoInc, Item, aValues, nullptr); return *this; }
    TzvRTTI& ValuesInsert(bool IgnoreAutoInc, const T& Item, QString& aValues, TzvParams& AParams) { FMapeador.ValuesInsert(IgnoreAutoInc, Item, aValues, &AParams); return *this; }
    TzvRTTI& ValuesInsert(bool IgnoreAutoInc, const TObjectList<T>& Lista, QString& aValues) { FMapeador.ValuesInsert(IgnoreAutoInc, zv::Ponteiros(Lista), aValues, nullptr); return *this; }
    TzvRTTI& ValuesInsert(bool IgnoreAutoInc, const TObjectList<T>& Lista, QString& aValues, TzvParams& AParams) { FMapeador.ValuesInsert(IgnoreAutoInc, zv::Ponteiros(Lista), aValues, &AParams); return *this; }

    TzvRTTI& WhereChave(const T& aEntity, bool AliasTable, QString& aWhereChave) { FMapeador.WhereChave(aEntity, AliasTable, aWhereChave, nullptr); return *this; }
    TzvRTTI& WhereChave(const T& aEntity, bool AliasTable, QString& aWhereChave, TzvParams& AParams) { FMapeador.WhereChave(aEntity, AliasTable, aWhereChave, &AParams); return *this; }
    TzvRTTI& WhereUpdate(const std::vector<TCampoValor>& aCampos, QString& aWhereUpdate) { FMapeador.WhereUpdate(aCampos, aWhereUpdate, nullptr); return *this; }
    TzvRTTI& WhereUpdate(const std::vector<TCampoValor>& aCampos, QString& aWhereUpdate, TzvParams& AParams) { FMapeador.WhereUpdate(aCampos, aWhereUpdate, &AParams); return *this; }
    TzvRTTI& AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo, QString& aWhere) { FMapeador.AddWhere(aCampos, aTipo, aWhere, nullptr); return *this; }
    TzvRTTI& AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo, QString& aWhere, TzvParams& AParams) { FMapeador.AddWhere(aCampos, aTipo, aWhere, &AParams); return *this; }

    TzvRTTI& TableName(QString& aTableName, bool SetAlias) { FMapeador.TableName(aTableName, SetAlias); return *this; }
    TzvRTTI& JoinTables(QString& aJoinTables) { FMapeador.JoinTables(aJoinTables); return *this; }
    QString GetNomeCampo(const QString& aCampo) const { return FMapeador.GetNomeCampo(aCampo); }
    QString NomeDoTipo() const { return FMapeador.NomeDoTipo(); }
    bool TemEmpresaID() const { return FMapeador.TemEmpresaID(); }
    QString GetValueFromName(const T& aEntity, const QString& aNome) const { return FMapeador.GetValueFromName(aEntity, aNome); }

    // Clears aList, then one new record per row; a row that fails to convert leaves the records before
    // it in the list and the exception goes on to the caller.
    void DataSetToEntityList(const izvResultado& aDataSet, TObjectList<T>& aList) const
    {
        aList.clear();
        const std::vector<TzvParPropCampo> pares = FMapeador.ParesDoResultado(aDataSet);
        const int linhas = aDataSet.QtdLinhas();
        aList.reserve(static_cast<std::size_t>(linhas));
        for (int l = 0; l < linhas; ++l) {
            auto registro = std::make_unique<T>();
            FMapeador.CopiaLinha(pares, aDataSet, l, *registro);
            aList.push_back(std::move(registro));
        }
    }
    void DataSetToEntity(const izvResultado& aDataSet, int aLinha, T& aEntity) const { FMapeador.DataSetToEntity(aDataSet, aLinha, aEntity); }
    void EntityToDataSet(izvLinhaEditavel& aDataSet, const T& aEntity, bool IgnorePKPg) const { FMapeador.EntityToDataSet(aDataSet, aEntity, IgnorePKPg); }
    static void CopyObject(const TzvEntidade& Source, TzvEntidade& Dest) { zv::CopyObject(Source, Dest); }
    void SetEmpresaID(int EmpresaID, T& aEntity) const { FMapeador.SetEmpresaID(EmpresaID, aEntity); }

    bool PKPgParaGerar(const T& aEntity, QString& aTabela, QString& aColuna) const { return FMapeador.PKPgParaGerar(aEntity, aTabela, aColuna); }
    void SetPKPg(T& aEntity, int64_t AId) const { FMapeador.SetPKPg(aEntity, AId); }
    void SetPKPgNaEntidade(const izvResultado& aDataSet, int aLinha, T& aEntity) const { FMapeador.SetPKPgNaEntidade(aDataSet, aLinha, aEntity); }
    int64_t GetAutoIncMy(const T& aEntity) const { return FMapeador.GetAutoIncMy(aEntity); }
    void SetAutoIncMY(int64_t idItem, T& aEntity) const { FMapeador.SetAutoIncMY(idItem, aEntity); }

private:
    zv::MapeadorRTTI FMapeador;
};
