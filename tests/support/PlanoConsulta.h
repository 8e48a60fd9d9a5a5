#pragma once
// What the server does for one statement a routine sent: its text as the server received it, read back
// from pg_stat_activity for the routine's connection, and its plan run with EXPLAIN (ANALYZE, BUFFERS),
// summed up for one table: which nodes read it and how many of its rows they looked at. The nodes are not
// timed: on a virtual machine's clock, timing every row costs several times what the statement does.
#include "persistence/database/zvConexao.h"
#include "support/BancoTeste.h"

#include <functional>
#include <string>
#include <vector>

namespace QuorvaneTest {

// The text of the last statement `conexao` sent, after running `rotina` on it.
std::string UltimoComando(const BancoTemporario& banco, const TzvConexao& conexao, const std::function<void()>& rotina);

struct NoDoPlano {
    std::string tipo;     // "Seq Scan", "Index Scan", "Index Only Scan", "Bitmap Heap Scan", …
    std::string indice;   // empty when the node reads no index
    double linhas = 0;    // rows it returned, over all its loops
    double removidas = 0; // rows it read and a filter threw away (by filter or by an index recheck)
};

struct PlanoConsulta {
    std::vector<NoDoPlano> nos;   // the nodes that read the table, in plan order
    double tempoMs = 0;           // execution time as the server measured it
    std::string texto;            // the plan in the server's text form, for a report

    // Rows of the table the plan looked at: returned plus thrown away.
    double LinhasLidas() const;
    bool LeSequencial() const;
};

// Runs `sql` under EXPLAIN (ANALYZE, BUFFERS) on `banco` and sums up the nodes on `tabela`.
PlanoConsulta PlanoDe(const BancoTemporario& banco, const std::string& sql, const std::string& tabela);

} // namespace QuorvaneTest
