#include "support/PlanoConsulta.h"

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace QuorvaneTest {

std::string UltimoComando(const BancoTemporario& banco, const TzvConexao& conexao, const std::function<void()>& rotina)
{
    const int pid = PQbackendPID(conexao.Handle());
    rotina();
    return banco.Valor("select query from pg_stat_activity where pid = " + std::to_string(pid));
}

double PlanoConsulta::LinhasLidas() const
{
    double n = 0;
    for (const auto& no : nos)
        n += no.linhas + no.removidas;
    return n;
}

bool PlanoConsulta::LeSequencial() const
{
    return std::any_of(nos.begin(), nos.end(), [](const NoDoPlano& no) { return no.tipo == "Seq Scan"; });
}

namespace {
void Percorre(const nlohmann::json& no, const std::string& tabela, std::vector<NoDoPlano>& nos)
{
    if (no.value("Relation Name", std::string()) == tabela) {
        const double voltas = no.value("Actual Loops", 1.0);
        nos.push_back({no.value("Node Type", std::string()), no.value("Index Name", std::string()),
                       no.value("Actual Rows", 0.0) * voltas,
                       (no.value("Rows Removed by Filter", 0.0) + no.value("Rows Removed by Index Recheck", 0.0)) * voltas});
    }
    if (no.contains("Plans"))
        for (const auto& filho : no["Plans"])
            Percorre(filho, tabela, nos);
}
} // namespace

PlanoConsulta PlanoDe(const BancoTemporario& banco, const std::string& sql, const std::string& tabela)
{
    PlanoConsulta r;
    const auto plano = nlohmann::json::parse(banco.Valor("explain (analyze, buffers, timing off, format json) " + sql)).at(0);
    Percorre(plano.at("Plan"), tabela, r.nos);
    r.tempoMs = plano.value("Execution Time", 0.0);
    for (const auto& linha : banco.Coluna("explain (analyze, buffers, timing off) " + sql))
        r.texto += linha + '\n';
    return r;
}

} // namespace QuorvaneTest
