#pragma once
// Conformance of a company database with what the program reads and writes: every PostgreSQL column of
// a record class's mapping (its own table, and the joined tables and views its join text names) and every
// column the program's own queries name must exist once the bootstrap and the migration scripts have run.
#include "persistence/mapping/zvRTTIHelper.h"
#include "support/BancoTeste.h"

#include <QRegularExpression>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace QuorvaneTest {

struct TColunaEsperada {
    std::string origem;   // who needs it: a record class or a query
    std::string tabela;
    std::string coluna;
};

// The joined tables of a join text by their alias ("left join vendedor v on …" gives v → vendedor).
inline std::map<std::string, std::string> TabelasDoJoin(const QString& join)
{
    std::map<std::string, std::string> r;
    static const QRegularExpression re(QStringLiteral(R"(\bjoin\s+([a-z_0-9]+)\s+(?:as\s+)?([a-z_0-9]+)\s+on\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    auto it = re.globalMatch(join);
    while (it.hasNext()) {
        const auto m = it.next();
        r[m.captured(2).toLower().toStdString()] = m.captured(1).toLower().toStdString();
    }
    return r;
}

// The PostgreSQL columns a record class's mapping relies on.
inline std::vector<TColunaEsperada> ColunasDaClasse(const zv::Metadados& md)
{
    std::vector<TColunaEsperada> r;
    const zv::Tabela* t = md.GetTabela();
    if (!t || t->NamePg.trimmed().isEmpty())
        return r;
    const std::string classe = md.NomeClasse().toStdString();
    const std::string propria = t->NamePg.trimmed().toLower().toStdString();
    const std::string aliasProprio = t->Alias.trimmed().toLower().toStdString();
    const auto joins = TabelasDoJoin(md.GetRelacionamentoPg() ? md.GetRelacionamentoPg()->Join : QString());
    for (const zv::Propriedade& p : md.Propriedades()) {
        if (p.IsIgnorePg() || !p.IsCampo() || p.GetNomePg().trimmed().isEmpty())
            continue;
        const std::string coluna = p.GetNomePg().trimmed().toLower().toStdString();
        const std::string alias = p.GetAliasPg().trimmed().toLower().toStdString();
        const auto j = joins.find(alias);
        const bool deOutraTabela = !alias.empty() && alias != aliasProprio && j != joins.end();
        // A join column is read from the joined table; any other is written to the class's own table
        // (and, when it carries a joined alias without being a join column, also read from there).
        if (deOutraTabela)
            r.push_back({classe, j->second, coluna});
        if (!p.IsCampoJoinPg())
            r.push_back({classe, propria, coluna});
    }
    return r;
}

template <class T> std::vector<TColunaEsperada> ColunasDe() { return ColunasDaClasse(zv::MetadadosDe<T>()); }

// "origem: tabela.coluna" for every expected column the database lacks (tables and views of the public
// schema), in the order given.
inline std::vector<std::string> ColunasAusentes(const std::string& connInfo, const std::vector<TColunaEsperada>& esperadas)
{
    std::set<std::string> existentes;
    for (const auto& s : ConsultaColuna(connInfo, "select table_name || '.' || column_name from information_schema.columns "
                                                  "where table_schema = 'public'"))
        existentes.insert(s);
    std::vector<std::string> r;
    for (const auto& e : esperadas)
        if (!existentes.count(e.tabela + "." + e.coluna))
            r.push_back(e.origem + ": " + e.tabela + "." + e.coluna);
    return r;
}

} // namespace QuorvaneTest
