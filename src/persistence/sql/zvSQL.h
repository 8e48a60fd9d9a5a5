#pragma once
// The text of every statement the generic data access sends for a record class, on either side:
// selects (all columns, chosen columns, by key, grouped, paged), counts, inserts of one record or a
// list (with the MySQL upsert clause), updates and deletes. Literal forms write the values into the
// text; parameter forms append TzvParam items (p_0, p_1, …) and write ":p_N" references.
//
// Methods marked "appends" add to the caller's text; the others replace it. The WHERE of filtered
// selects is not written here: the data access puts it into the select text.
#include "persistence/sql/zvRTTI.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zv {

class GeradorSQL {
public:
    GeradorSQL(const Metadados& aMetadados, bool aPg) : FRtti(aMetadados, aPg), FPg(aPg) {}

    const MapeadorRTTI& Rtti() const noexcept { return FRtti; }
    bool Pg() const noexcept { return FPg; }

    void Select(QString& aSQL) const;
    void Select(const std::vector<QString>& aCampos, QString& aSQL) const;
    void SelectItem(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const;
    void SelectAgrupado(const std::vector<TCampoAgrupado>& aCampos, QString& aSQL) const;
    void Order(const std::vector<TCampoOrder>& aCampos, QString& aOrder) const;   // appends
    void Count(QString& aSQL) const;
    void MaxUpdate(QString& aSQL) const;
    void UltimoUpdate(QString& aSQL) const;                         // appends
    void SelectPaginado(int Pagina, QString& aSQL) const;           // appends
    void InsertItem(bool IgnoreAutoInc, const TzvEntidade& Item, QString& aSQL, TzvParams* AParams) const;   // appends
    void InsertList(bool IgnoreAutoInc, const std::vector<const TzvEntidade*>& Lista, QString& aSQL,
                    TzvParams* AParams) const;                      // appends
    void MontaTable(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const;
    void MontaVerificaExiste(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const;
    // MontaTable's select without its condition: the columns a new row is written with.
    void SelectInsercao(QString& aSQL) const;
    // The class's select (its fields and joins) over the row aInsert gives back, in the same statement:
    // "WITH <alias> AS (<aInsert> RETURNING *) SELECT <fields> FROM <alias> <joins>". The returned row
    // takes the class's alias (the table's name when it has none), the name its fields and joins use.
    void SelectInserido(const QString& aInsert, QString& aSQL) const;
    // The same over the row aUpdate changes, as one row that always comes back: "zv_alteradas" (how many
    // rows the update changed), then the class's fields and "zv_lida" (null when its joins find nothing).
    void SelectAlterado(const QString& aUpdate, QString& aSQL) const;
    // The tables the class's select reads through its joins (names as written, schema left out); false
    // when its text reads tables some other way (a subquery, a comma, a quoted name) and the list
    // cannot be trusted.
    bool TabelasJuntadas(QStringList& aTabelas) const;
    void Update(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const;   // appends
    void Update(const TzvEntidade& aValue, const std::vector<QString>& aCampos, QString& aSQL,
                TzvParams* AParams) const;                          // appends
    void Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves, QString& aSQL,
                TzvParams* AParams) const;                          // appends
    void Delete(const QString& aField, int aValue, int Empresa_Id, QString& aSQL) const;
    void Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id, QString& aSQL, TzvParams* AParams) const;

private:
    QString TabelaComAlias() const;   // TA
    QString TabelaSemAlias() const;   // TN
    QString Join() const;             // " " J " ", or empty
    QString NomeDaLinhaDevolvida() const;   // the class's alias, else the table's name
    QString CondicaoEmpresa(int Empresa_Id) const;
    QString Insert(bool IgnoreAutoInc, const QString& aValores) const;

    MapeadorRTTI FRtti;
    bool FPg;
};

} // namespace zv

template <class T> class TzvSQL {
    static_assert(std::is_base_of_v<TzvEntidade, T>, "TzvSQL writes statements of record classes");

public:
    explicit TzvSQL(bool Pg) : FGerador(zv::MetadadosDe<T>(), Pg) {}
    static std::unique_ptr<TzvSQL> New(bool Pg) { return std::make_unique<TzvSQL>(Pg); }

    bool Pg() const noexcept { return FGerador.Pg(); }
    const zv::GeradorSQL& Gerador() const noexcept { return FGerador; }

    TzvSQL& Select(QString& aSQL) { FGerador.Select(aSQL); return *this; }
    TzvSQL& Select(const std::vector<QString>& aCampos, QString& aSQL) { FGerador.Select(aCampos, aSQL); return *this; }
    TzvSQL& SelectItem(const T& aValue, QString& aSQL) { FGerador.SelectItem(aValue, aSQL, nullptr); return *this; }
    TzvSQL& SelectItem(const T& aValue, QString& aSQL, TzvParams& AParams) { FGerador.SelectItem(aValue, aSQL, &AParams); return *this; }
    TzvSQL& SelectAgrupado(const std::vector<TCampoAgrupado>& aCampos, QString& aSQL) { FGerador.SelectAgrupado(aCampos, aSQL); return *this; }
    TzvSQL& Order(const std::vector<TCampoOrder>& aCampos, QString& aOrder) { FGerador.Order(aCampos, aOrder); return *this; }
    TzvSQL& Count(QString& aSQL) { FGerador.Count(aSQL); return *this; }
    TzvSQL& MaxUpdate(QString& aSQL) { FGerador.MaxUpdate(aSQL); return *this; }
    TzvSQL& UltimoUpdate(QString& aSQL) { FGerador.UltimoUpdate(aSQL); return *this; }
    TzvSQL& SelectPaginado(int Pagina, QString& aSQL) { FGerador.SelectPaginado(Pagina, aSQL); return *this; }

    TzvSQL& InsertItem(bool IgnoreAutoInc, const T& Item, QString& aSQL) { FGerador.InsertItem(IgnoreAutoInc, Item, aSQL, nullptr); return *this; }
    TzvSQL& InsertItem(bool IgnoreAutoInc, const T& Item, QString& aSQL, TzvParams& AParams) { FGerador.InsertItem(IgnoreAutoInc, Item, aSQL, &AParams); return *this; }
    TzvSQL& InsertList(bool IgnoreAutoInc, const TObjectList<T>& Lista, QString& aSQL) { FGerador.InsertList(IgnoreAutoInc, zv::Ponteiros(Lista), aSQL, nullptr); return *this; }
    TzvSQL& InsertList(bool IgnoreAutoInc, const TObjectList<T>& Lista, QString& aSQL, TzvParams& AParams) { FGerador.InsertList(IgnoreAutoInc, zv::Ponteiros(Lista), aSQL, &AParams); return *this; }

    TzvSQL& MontaTable(const T& aValue, QString& aSQL) { FGerador.MontaTable(aValue, aSQL, nullptr); return *this; }
    TzvSQL& MontaTable(const T& aValue, QString& aSQL, TzvParams& AParams) { FGerador.MontaTable(aValue, aSQL, &AParams); return *this; }
    TzvSQL& MontaVerificaExiste(const T& aValue, QString& aSQL) { FGerador.MontaVerificaExiste(aValue, aSQL, nullptr); return *this; }
    TzvSQL& MontaVerificaExiste(const T& aValue, QString& aSQL, TzvParams& AParams) { FGerador.MontaVerificaExiste(aValue, aSQL, &AParams); return *this; }

    TzvSQL& Update(const T& aValue, QString& aSQL) { FGerador.Update(aValue, aSQL, nullptr); return *this; }
    TzvSQL& Update(const T& aValue, QString& aSQL, TzvParams& AParams) { FGerador.Update(aValue, aSQL, &AParams); return *this; }
    TzvSQL& Update(const T& aValue, const std::vector<QString>& aCampos, QString& aSQL) { FGerador.Update(aValue, aCampos, aSQL, nullptr); return *this; }
    TzvSQL& Update(const T& aValue, const std::vector<QString>& aCampos, QString& aSQL, TzvParams& AParams) { FGerador.Update(aValue, aCampos, aSQL, &AParams); return *this; }
    TzvSQL& Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves, QString& aSQL) { FGerador.Update(aCampos, aChaves, aSQL, nullptr); return *this; }
    TzvSQL& Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves, QString& aSQL, TzvParams& AParams) { FGerador.Update(aCampos, aChaves, aSQL, &AParams); return *this; }

    TzvSQL& Delete(const QString& aField, int aValue, int Empresa_Id, QString& aSQL) { FGerador.Delete(aField, aValue, Empresa_Id, aSQL); return *this; }
    TzvSQL& Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id, QString& aSQL) { FGerador.Delete(aCampos, Empresa_Id, aSQL, nullptr); return *this; }
    TzvSQL& Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id, QString& aSQL, TzvParams& AParams) { FGerador.Delete(aCampos, Empresa_Id, aSQL, &AParams); return *this; }

private:
    zv::GeradorSQL FGerador;
};
