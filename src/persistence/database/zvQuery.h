#pragma once
// The query of a data-access object: its own dataset on the caller's connection (or, on the MySQL side
// with CriaConMy, on a private copy of it that this object frees). It also tells the two database sides
// apart by the connection's provider name.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"

#include <memory>

class TzvQuery {
public:
    TzvQuery(TzvConexao* aConnection, bool CriaConMy);
    static std::unique_ptr<TzvQuery> New(TzvConexao* aConnection, bool CriaConMy)
    {
        return std::make_unique<TzvQuery>(aConnection, CriaConMy);
    }
    ~TzvQuery();
    TzvQuery(const TzvQuery&) = delete;
    TzvQuery& operator=(const TzvQuery&) = delete;

    bool IsMySQL() const noexcept { return FMysql; }
    // Statements of this query's connection are never pooled (MySQL, or a private copy).
    bool ConexaoEfemera() const noexcept { return FFinalizarConnection || FMysql; }
    TzvConexao* Conn() const noexcept { return FConnection; }
    TzvDataSet& DataSet() noexcept { return *FQuery; }
    const QString& SQL() const noexcept { return FQuery->SQL(); }
    void SetSQL(const QString& sql) { FQuery->SetSQL(sql); }

    // Closes, replaces the SQL when aSQL is not blank, opens.
    TzvQuery& Open(const QString& aSQL = QString());
    // Replaces the SQL when aSQL is not blank, executes.
    TzvQuery& ExecSQL(const QString& aSQL = QString());
    void Close() { FQuery->Close(); }
    TField* FieldByName(const QString& aName) const { return FQuery->FindField(aName); }   // nullptr when absent
    TzvQuery& InsertOrEdit();        // Edit when there are rows, else Insert
    TzvQuery& ApplyUpdates();
    int UltimoId() const;            // the last insert id (MySQL auto-increment; 0 here)

    // WHERE and ORDER BY editing of the SQL text.
    TzvQuery& AddWhere(const QString& aValue);
    TzvQuery& DeleteWhere();
    TzvQuery& OrderBy(const QString& aOrder);

private:
    bool FMysql = false;
    TzvConexao* FConnection = nullptr;
    std::unique_ptr<TzvDataSet> FQuery;
    std::unique_ptr<TzvConexao> FConexaoPropria;
    bool FFinalizarConnection = false;
};

namespace zv {
// The clauses of a select at its top level: where its WHERE starts and ends, and where its GROUP BY,
// HAVING, ORDER BY, LIMIT and OFFSET start (-1 when absent). Used to edit the text of a select.
struct TClausulasSelect {
    qsizetype Where = -1, FimWhere = -1, OrderBy = -1, FimOrderBy = -1;
};
TClausulasSelect ClausulasSelect(const QString& sql);
QString RemoveWhere(const QString& sql);
QString AdicionaWhere(const QString& sql, const QString& condicao);
QString DefineOrderBy(const QString& sql, const QString& ordem);
} // namespace zv
