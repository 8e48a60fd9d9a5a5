#include "persistence/sql/zvSQL.h"

#include <QStringList>

namespace zv {

namespace {
constexpr int kLinhasPorPagina = 300;
}

QString GeradorSQL::TabelaComAlias() const
{
    QString t;
    FRtti.TableName(t, true);
    return t;
}

QString GeradorSQL::TabelaSemAlias() const
{
    QString t;
    FRtti.TableName(t, false);
    return t;
}

QString GeradorSQL::Join() const
{
    QString j;
    FRtti.JoinTables(j);
    if (j.trimmed().isEmpty())
        return QString();
    return QLatin1Char(' ') + j + QLatin1Char(' ');
}

QString GeradorSQL::CondicaoEmpresa(int Empresa_Id) const
{
    // One local database per company on PostgreSQL; the MySQL schema holds every company.
    if (FPg || Empresa_Id <= 0)
        return QString();
    return QLatin1String(" and empresa_id = ") + QString::number(Empresa_Id);
}

void GeradorSQL::Select(QString& aSQL) const
{
    QString campos;
    FRtti.FieldsSelect(campos);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" FROM ") + TabelaComAlias() + Join();
}

void GeradorSQL::Select(const std::vector<QString>& aCampos, QString& aSQL) const
{
    QString campos;
    FRtti.FieldsSelect(aCampos, campos);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" FROM ") + TabelaComAlias() + Join();
}

void GeradorSQL::SelectItem(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const
{
    Select(aSQL);
    QString chave;
    FRtti.WhereChave(aValue, true, chave, AParams);
    if (chave.trimmed().isEmpty())
        return;
    if (AParams)
        aSQL += QLatin1String(" WHERE ") + chave;
    else
        aSQL += QLatin1String(" where ") + chave + QLatin1Char(' ');
}

void GeradorSQL::SelectAgrupado(const std::vector<TCampoAgrupado>& aCampos, QString& aSQL) const
{
    QString campos, grupo;
    FRtti.FieldsSelect(aCampos, campos);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" FROM ") + TabelaComAlias() + Join();
    FRtti.GroupFields(aCampos, grupo);
    if (!grupo.trimmed().isEmpty())
        aSQL += QLatin1String(" GROUP BY ") + grupo;
}

void GeradorSQL::Order(const std::vector<TCampoOrder>& aCampos, QString& aOrder) const { FRtti.FieldsOrder(aCampos, aOrder); }

void GeradorSQL::Count(QString& aSQL) const
{
    aSQL = QLatin1String(" SELECT count(*) as qtd from ") + TabelaComAlias();
}

void GeradorSQL::MaxUpdate(QString& aSQL) const
{
    aSQL = QLatin1String(" SELECT max(updated_at) as max from ") + TabelaComAlias();
}

void GeradorSQL::UltimoUpdate(QString& aSQL) const
{
    aSQL += QLatin1String(" SELECT max(updated_at) as updated_at FROM ") + TabelaComAlias();
}

void GeradorSQL::SelectPaginado(int Pagina, QString& aSQL) const
{
    QString campos, ordem;
    FRtti.FieldsSelect(campos);
    FRtti.OrderByPKs(ordem);
    aSQL += QLatin1String(" SELECT ") + campos + QLatin1String(" FROM ") + TabelaComAlias() + Join()
        + QLatin1String(" ORDER BY ") + ordem;
    const QString linhas = QString::number(kLinhasPorPagina);
    if (FPg)
        aSQL += QLatin1String("   LIMIT ") + linhas + QLatin1String(" OFFSET( ") + QString::number(Pagina)
            + QLatin1String(" - 1) * ") + linhas + QLatin1String("   ");
    else
        aSQL += QLatin1String("   LIMIT ") + linhas + QLatin1String(" OFFSET ")
            + QString::number(static_cast<long long>(Pagina) * kLinhasPorPagina - kLinhasPorPagina)
            + QLatin1String("   ");
}

QString GeradorSQL::Insert(bool IgnoreAutoInc, const QString& aValores) const
{
    QString campos, upsert;
    FRtti.FieldsInsert(IgnoreAutoInc, campos);
    FRtti.FieldsUpsert(IgnoreAutoInc, upsert);
    QString sql = QLatin1String("INSERT INTO ") + TabelaSemAlias() + QLatin1String(" (") + campos
        + QLatin1String(") ") + QLatin1String(" VALUES ") + aValores;
    if (!upsert.isEmpty())
        sql += QLatin1String("  ON DUPLICATE KEY UPDATE  ") + upsert;
    return sql;
}

void GeradorSQL::InsertItem(bool IgnoreAutoInc, const TzvEntidade& Item, QString& aSQL, TzvParams* AParams) const
{
    QString valores;
    FRtti.ValuesInsert(IgnoreAutoInc, Item, valores, AParams);
    aSQL += Insert(IgnoreAutoInc, valores);
}

void GeradorSQL::InsertList(bool IgnoreAutoInc, const std::vector<const TzvEntidade*>& Lista, QString& aSQL,
                            TzvParams* AParams) const
{
    QString valores;
    FRtti.ValuesInsert(IgnoreAutoInc, Lista, valores, AParams);
    aSQL += Insert(IgnoreAutoInc, valores);
}

void GeradorSQL::MontaTable(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const
{
    QString campos, chave;
    FRtti.FieldsInsert(false, campos);
    FRtti.WhereChave(aValue, false, chave, AParams);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" from ") + TabelaSemAlias() + QLatin1String(" WHERE ")
        + chave;
}

void GeradorSQL::SelectInsercao(QString& aSQL) const
{
    QString campos;
    FRtti.FieldsInsert(false, campos);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" from ") + TabelaSemAlias();
}

QString GeradorSQL::NomeDaLinhaDevolvida() const
{
    const Tabela* tabela = FRtti.Meta().GetTabela();
    return tabela && !tabela->Alias.trimmed().isEmpty() ? tabela->Alias.trimmed().toLower() : TabelaSemAlias();
}

void GeradorSQL::SelectInserido(const QString& aInsert, QString& aSQL) const
{
    QString campos;
    FRtti.FieldsSelect(campos);
    const QString nome = NomeDaLinhaDevolvida();
    aSQL = QLatin1String("WITH ") + nome + QLatin1String(" AS (") + aInsert + QLatin1String(" RETURNING *) SELECT ")
        + campos + QLatin1String(" FROM ") + nome + Join();
}

void GeradorSQL::SelectAlterado(const QString& aUpdate, QString& aSQL) const
{
    QString campos;
    FRtti.FieldsSelect(campos);
    const QString nome = NomeDaLinhaDevolvida();
    aSQL = QLatin1String("WITH ") + nome + QLatin1String(" AS (") + aUpdate
        + QLatin1String(" RETURNING *) SELECT zv_k.zv_alteradas, zv_r.* FROM (SELECT count(*) AS zv_alteradas FROM ") + nome
        + QLatin1String(") zv_k LEFT JOIN (SELECT ") + campos + QLatin1String(", true AS zv_lida FROM ") + nome + Join()
        + QLatin1String(") zv_r ON true");
}

namespace {

// The words of a select fragment (identifiers and keywords, dotted names kept whole) and its other
// characters one by one; literals are left out. False when it holds a quoted name.
bool Palavras(const QString& aTexto, QStringList& aPalavras)
{
    auto letra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.'; };
    const qsizetype n = aTexto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aTexto[i];
        if (c == u'"')
            return false;
        if (c == u'\'') {
            const qsizetype f = aTexto.indexOf(u'\'', i + 1);
            i = f < 0 ? n : f;
        } else if (letra(c)) {
            qsizetype j = i;
            while (j < n && letra(aTexto[j]))
                ++j;
            aPalavras << aTexto.mid(i, j - i).toLower();
            i = j - 1;
        } else if (!c.isSpace()) {
            aPalavras << QString(c);
        }
    }
    return true;
}

} // namespace

bool GeradorSQL::TabelasJuntadas(QStringList& aTabelas) const
{
    aTabelas.clear();
    QString campos, juncao;
    FRtti.FieldsSelect(campos);
    FRtti.JoinTables(juncao);
    QStringList palavrasCampos, palavras;
    if (!Palavras(campos, palavrasCampos) || !Palavras(juncao, palavras))
        return false;
    for (const QString& p : palavrasCampos)
        if (p == QLatin1String("select") || p == QLatin1String("from"))
            return false;
    int nivel = 0;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString& p = palavras[i];
        if (p == QLatin1String("select") || p == QLatin1String("from") || p == QLatin1String("lateral")
            || p == QLatin1String("only"))
            return false;
        if (p == QLatin1String("("))
            ++nivel;
        else if (p == QLatin1String(")"))
            --nivel;
        else if (p == QLatin1String(",") && nivel == 0)
            return false;   // a table joined by comma
        else if (p == QLatin1String("join")) {
            if (i + 1 >= palavras.size() || !(palavras[i + 1][0].isLetter() || palavras[i + 1][0] == u'_'))
                return false;
            // a function in the join may read any table
            if (i + 2 < palavras.size() && palavras[i + 2] == QLatin1String("("))
                return false;
            const QString& nome = palavras[i + 1];
            const QString tabela = nome.mid(nome.lastIndexOf(u'.') + 1);
            if (tabela.isEmpty())
                return false;
            aTabelas << tabela;
        }
    }
    return true;
}

void GeradorSQL::MontaVerificaExiste(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const
{
    QString campos, chave;
    FRtti.FieldsChave(campos);
    FRtti.WhereChave(aValue, true, chave, AParams);
    aSQL = QLatin1String("SELECT ") + campos + QLatin1String(" from ") + TabelaComAlias() + QLatin1String(" WHERE ")
        + chave;
}

void GeradorSQL::Update(const TzvEntidade& aValue, QString& aSQL, TzvParams* AParams) const
{
    QString campos, chave;
    FRtti.FieldsUpdate(aValue, campos, AParams);
    FRtti.WhereChave(aValue, false, chave, AParams);
    aSQL += QLatin1String("UPDATE ") + TabelaSemAlias() + QLatin1String(" SET ") + campos + QLatin1String(" WHERE ")
        + chave;
}

void GeradorSQL::Update(const TzvEntidade& aValue, const std::vector<QString>& aCampos, QString& aSQL,
                        TzvParams* AParams) const
{
    QString campos, chave;
    FRtti.FieldsUpdate(aValue, aCampos, campos, AParams);
    FRtti.WhereChave(aValue, false, chave, AParams);
    aSQL += QLatin1String("UPDATE ") + TabelaSemAlias() + QLatin1String(" SET ") + campos + QLatin1String(" WHERE ")
        + chave;
}

void GeradorSQL::Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves, QString& aSQL,
                        TzvParams* AParams) const
{
    QString campos, chave;
    FRtti.FieldsUpdate(aCampos, campos, AParams);
    FRtti.WhereUpdate(aChaves, chave, AParams);
    aSQL += QLatin1String("UPDATE ") + TabelaSemAlias() + QLatin1String(" SET ") + campos + QLatin1String(" WHERE ")
        + chave;
}

void GeradorSQL::Delete(const QString& aField, int aValue, int Empresa_Id, QString& aSQL) const
{
    aSQL = QLatin1String("DELETE FROM ") + TabelaSemAlias() + QLatin1String(" WHERE ") + FRtti.GetNomeCampo(aField)
        + QLatin1String(" = ") + QString::number(aValue) + CondicaoEmpresa(Empresa_Id);
}

void GeradorSQL::Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id, QString& aSQL, TzvParams* AParams) const
{
    QString condicoes;
    FRtti.WhereUpdate(aCampos, condicoes, AParams);
    aSQL = QLatin1String("DELETE FROM ") + TabelaSemAlias() + QLatin1String(" WHERE ") + condicoes
        + CondicaoEmpresa(Empresa_Id);
}

} // namespace zv
