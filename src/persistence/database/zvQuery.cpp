#include "persistence/database/zvQuery.h"

#include "persistence/database/zvPoolQuery.h"

TzvQuery::TzvQuery(TzvConexao* aConnection, bool CriaConMy)
{
    FMysql = aConnection && aConnection->IsMySQL();
    if (FMysql && CriaConMy) {
        // A private copy with the same settings. This program never runs statements over MySQL (that side
        // of the mapping is text only), so the copy is not connected here: a statement on it says so.
        FConexaoPropria = std::make_unique<TzvConexao>();
        FConexaoPropria->ProviderName = aConnection->ProviderName;
        FConexaoPropria->Server = aConnection->Server;
        FConexaoPropria->Port = aConnection->Port;
        FConexaoPropria->Username = aConnection->Username;
        FConexaoPropria->Password = aConnection->Password;
        FConexaoPropria->Database = aConnection->Database;
        FConnection = FConexaoPropria.get();
        FFinalizarConnection = true;
    } else {
        FConnection = aConnection;
    }
    FQuery = std::make_unique<TzvDataSet>(FConnection);
    FQuery->CachedUpdates = true;
    FQuery->DefaultValues = true;
}

TzvQuery::~TzvQuery()
{
    FQuery.reset();
    if (FMysql && FFinalizarConnection && FConexaoPropria) {
        TzvPoolQuery::RemoverConexao(FConexaoPropria.get());
        try {
            FConexaoPropria->Disconnect();
        } catch (...) {
        }
    }
}

TzvQuery& TzvQuery::Open(const QString& aSQL)
{
    FQuery->Close();
    if (!aSQL.trimmed().isEmpty())
        FQuery->SetSQL(aSQL);
    FQuery->Open();
    return *this;
}

TzvQuery& TzvQuery::ExecSQL(const QString& aSQL)
{
    if (!aSQL.trimmed().isEmpty())
        FQuery->SetSQL(aSQL);
    FQuery->ExecSQL();
    return *this;
}

TzvQuery& TzvQuery::InsertOrEdit()
{
    if (FQuery->RecordCount() > 0)
        FQuery->Edit();
    else
        FQuery->Insert();
    return *this;
}

TzvQuery& TzvQuery::ApplyUpdates()
{
    FQuery->ApplyUpdates();
    return *this;
}

int TzvQuery::UltimoId() const
{
    return 0;
}

TzvQuery& TzvQuery::AddWhere(const QString& aValue)
{
    FQuery->SetSQL(zv::AdicionaWhere(FQuery->SQL(), aValue));
    return *this;
}

TzvQuery& TzvQuery::DeleteWhere()
{
    const QString semWhere = zv::RemoveWhere(FQuery->SQL());
    if (semWhere != FQuery->SQL())
        FQuery->SetSQL(semWhere);
    return *this;
}

TzvQuery& TzvQuery::OrderBy(const QString& aOrder)
{
    FQuery->SetSQL(zv::DefineOrderBy(FQuery->SQL(), aOrder));
    return *this;
}

// ---------------------------------------------------------------------------------------------------------
namespace zv {

namespace {
bool letra(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Top-level keywords of a select, with their positions.
struct TPalavra {
    QString Texto;
    qsizetype Pos;
};
std::vector<TPalavra> palavrasDoTopo(const QString& sql)
{
    std::vector<TPalavra> r;
    const qsizetype n = sql.size();
    int nivel = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype f = sql.indexOf(c, i + 1);
            while (f >= 0 && f + 1 < n && sql[f + 1] == c)
                f = sql.indexOf(c, f + 2);
            i = f < 0 ? n : f + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype f = sql.indexOf(u'\n', i);
            i = f < 0 ? n : f + 1;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype f = sql.indexOf(QLatin1String("*/"), i + 2);
            i = f < 0 ? n : f + 2;
        } else if (c == u'(') {
            ++nivel;
            ++i;
        } else if (c == u')') {
            --nivel;
            ++i;
        } else if (letra(c) && (i == 0 || !letra(sql[i - 1]))) {
            qsizetype j = i;
            while (j < n && letra(sql[j]))
                ++j;
            if (nivel == 0)
                r.push_back({sql.mid(i, j - i).toLower(), i});
            i = j;
        } else {
            ++i;
        }
    }
    return r;
}
} // namespace

TClausulasSelect ClausulasSelect(const QString& sql)
{
    TClausulasSelect c;
    const auto ps = palavrasDoTopo(sql);
    auto segue = [&](size_t i, const char* w) { return i + 1 < ps.size() && ps[i + 1].Texto == QLatin1String(w); };
    for (size_t i = 0; i < ps.size(); ++i) {
        const QString& w = ps[i].Texto;
        const bool fimDeClausula = (w == QLatin1String("group") && segue(i, "by")) || w == QLatin1String("having")
            || (w == QLatin1String("order") && segue(i, "by")) || w == QLatin1String("limit") || w == QLatin1String("offset")
            || w == QLatin1String("for") || w == QLatin1String("union") || w == QLatin1String("window");
        if (w == QLatin1String("where") && c.Where < 0) {
            c.Where = ps[i].Pos;
        } else if (fimDeClausula && c.Where >= 0 && c.FimWhere < 0) {
            c.FimWhere = ps[i].Pos;
        }
        if (w == QLatin1String("order") && segue(i, "by")) {
            c.OrderBy = ps[i].Pos;
        } else if (c.OrderBy >= 0 && c.FimOrderBy < 0 && ps[i].Pos > c.OrderBy
                   && (w == QLatin1String("limit") || w == QLatin1String("offset") || w == QLatin1String("for"))) {
            c.FimOrderBy = ps[i].Pos;
        }
    }
    if (c.Where >= 0 && c.FimWhere < 0)
        c.FimWhere = sql.size();
    if (c.OrderBy >= 0 && c.FimOrderBy < 0)
        c.FimOrderBy = sql.size();
    return c;
}

QString RemoveWhere(const QString& sql)
{
    const auto c = ClausulasSelect(sql);
    if (c.Where < 0)
        return sql;
    return sql.left(c.Where) + sql.mid(c.FimWhere);
}

QString AdicionaWhere(const QString& sql, const QString& condicao)
{
    const auto c = ClausulasSelect(sql);
    if (c.Where >= 0) {
        const QString atual = sql.mid(c.Where + 5, c.FimWhere - c.Where - 5).trimmed();
        return sql.left(c.Where) + QStringLiteral("where (") + atual + QStringLiteral(") and ") + condicao + u' '
            + sql.mid(c.FimWhere);
    }
    // before the first clause that must follow WHERE
    const auto ps = palavrasDoTopo(sql);
    qsizetype corte = sql.size();
    for (size_t i = 0; i < ps.size(); ++i) {
        const QString& w = ps[i].Texto;
        const bool proximoBy = i + 1 < ps.size() && ps[i + 1].Texto == QLatin1String("by");
        if (((w == QLatin1String("group") || w == QLatin1String("order")) && proximoBy) || w == QLatin1String("having")
            || w == QLatin1String("limit") || w == QLatin1String("offset") || w == QLatin1String("for")
            || w == QLatin1String("window")) {
            corte = ps[i].Pos;
            break;
        }
    }
    return sql.left(corte) + QStringLiteral(" where ") + condicao + u' ' + sql.mid(corte);
}

QString DefineOrderBy(const QString& sql, const QString& ordem)
{
    const auto c = ClausulasSelect(sql);
    if (c.OrderBy >= 0)
        return sql.left(c.OrderBy) + (ordem.trimmed().isEmpty() ? QString() : QStringLiteral("order by ") + ordem + u' ')
            + sql.mid(c.FimOrderBy);
    if (ordem.trimmed().isEmpty())
        return sql;
    const auto ps = palavrasDoTopo(sql);
    qsizetype corte = sql.size();
    for (const auto& p : ps)
        if (p.Texto == QLatin1String("limit") || p.Texto == QLatin1String("offset") || p.Texto == QLatin1String("for")) {
            corte = p.Pos;
            break;
        }
    return sql.left(corte) + QStringLiteral(" order by") + u' ' + ordem + u' ' + sql.mid(corte);
}

} // namespace zv
