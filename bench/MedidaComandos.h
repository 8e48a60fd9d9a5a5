#pragma once
// What the statement-counting benches share: the trace of what the main connection sends, read back as
// the statements executed between two points of it, and the database those benches run on.
#include "orders/uFontesEstoquePedidos.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvConexao.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuorvaneBench {

// Every message the connection sends, to a file; Comandos gives the statements executed between two
// points of it (simple queries by their text, executed portals by the text they were prepared with),
// each on one line, cut at `largura` characters.
class Rastro {
public:
    explicit Rastro(TzvConexao& c, std::size_t largura = 120) : FConexao(c), FArquivo(std::tmpfile()), FLargura(largura)
    {
        PQtrace(c.Handle(), FArquivo);
        PQsetTraceFlags(c.Handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~Rastro()
    {
        if (FConexao.Handle())
            PQuntrace(FConexao.Handle());
        std::fclose(FArquivo);
    }
    Rastro(const Rastro&) = delete;
    Rastro& operator=(const Rastro&) = delete;

    long Ponto()
    {
        std::fflush(FArquivo);
        return std::ftell(FArquivo);
    }

    std::vector<std::string> Comandos(long de, long ate)
    {
        std::vector<std::string> r;
        std::map<std::string, std::string> preparados;
        std::string sql;
        for (const auto& [m, fim] : Mensagens()) {
            if (m.rfind("F\t", 0) != 0)
                continue;
            const auto a = Aspas(m);
            const bool dentro = fim > de && fim <= ate;
            if (m.find("\tQuery\t") != std::string::npos && !a.empty()) {
                if (dentro)
                    r.push_back(Resumo(a[0]));
            } else if (m.find("\tParse\t") != std::string::npos && a.size() >= 2) {
                sql = Resumo(a[1]);
                if (!a[0].empty())
                    preparados[a[0]] = sql;
            } else if (m.find("\tBind\t") != std::string::npos && a.size() >= 2 && !a[1].empty()) {
                sql = preparados.count(a[1]) ? preparados[a[1]] : "(prepared " + a[1] + ")";
            } else if (m.find("\tExecute\t") != std::string::npos) {
                if (dentro)
                    r.push_back(sql);
            } else if (m.find("\tSync") != std::string::npos) {
                sql.clear();
            }
        }
        return r;
    }

private:
    // The trace so far, one entry per message with the offset of its end. A statement's text may span
    // lines, so a message ends where the next line starts with a direction.
    std::vector<std::pair<std::string, long>> Mensagens()
    {
        std::fflush(FArquivo);
        std::rewind(FArquivo);
        std::string texto;
        std::vector<char> bloco(1 << 16);
        for (std::size_t n; (n = std::fread(bloco.data(), 1, bloco.size(), FArquivo)) > 0;)
            texto.append(bloco.data(), n);
        std::fseek(FArquivo, 0, SEEK_END);
        std::vector<std::pair<std::string, long>> mensagens;
        std::size_t inicio = 0;
        while (inicio < texto.size()) {
            std::size_t fim = inicio;
            for (;;) {
                fim = texto.find('\n', fim);
                if (fim == std::string::npos) {
                    fim = texto.size();
                    break;
                }
                ++fim;
                if (fim >= texto.size() || texto.compare(fim, 2, "F\t") == 0 || texto.compare(fim, 2, "B\t") == 0)
                    break;
            }
            mensagens.emplace_back(texto.substr(inicio, fim - inicio), long(fim));
            inicio = fim;
        }
        return mensagens;
    }

    std::string Resumo(const std::string& sql) const
    {
        std::string r;
        for (char c : sql)
            if (r.size() < FLargura)
                r += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        return r;
    }

    // The quoted texts of a message, in order.
    static std::vector<std::string> Aspas(const std::string& l)
    {
        std::vector<std::string> r;
        for (std::size_t i = l.find('"'); i != std::string::npos;) {
            const std::size_t fim = l.find('"', i + 1);
            if (fim == std::string::npos)
                break;
            r.push_back(l.substr(i + 1, fim - i - 1));
            i = l.find('"', fim + 1);
        }
        return r;
    }

    TzvConexao& FConexao;
    std::FILE* FArquivo;
    std::size_t FLargura;
};

// A clone of the migrated template as the main connection, with the stock sources of the orders
// registered. The bench takes the connection out of the query pool itself, when it is done.
struct BancoMedido {
    QuorvaneTest::BancoTemporario banco;
    std::unique_ptr<TzvConexao> conexao = QuorvaneTest::ConectaBancoTeste(banco);
    TDM1 dm1;

    BancoMedido()
    {
        dm1.DefineConexaoPrincipal(conexao.get());
        zv::orders::RegistraFontesEstoque();
    }
};

} // namespace QuorvaneBench
