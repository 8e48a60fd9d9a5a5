#pragma once
// A clone of the migrated company database with TDM1 pointed at it, and small builders of dashboard
// payloads and outbox rows for the store, service and sender tests.
#include "dashboard/DTODashboardMovimento.h"
#include "support/BancoEmpresa.h"

#include <memory>
#include <string>

namespace QuorvaneTest {

class BancoDashboard : public BancoEmpresa {
protected:
    int Inteiro(const std::string& sql) { return std::stoi(Valor(sql)); }
    std::unique_ptr<TzvConexao> NovaConexao() { return ConectaBancoTeste(Banco()); }
};

// A delivery movement of issuer 12345678000199 with its snapshot time and one item line per description.
inline std::unique_ptr<TDashboardMovimentoPayload> NovoPayload(const QString& chave, TDateTime snapshot,
                                                               const std::vector<QString>& itens = {},
                                                               const QString& servidor = QStringLiteral("31"))
{
    auto p = std::make_unique<TDashboardMovimentoPayload>();
    TDashboardMovimento& m = *p->Movimento;
    m.Chave_integracao = chave;
    m.Origem = QStringLiteral("ENTREGA");
    m.Operacao = QStringLiteral("FINALIZACAO");
    m.Tipo = QStringLiteral("ENTREGA");
    m.Status_movimento = QStringLiteral("FECHADA");
    m.Cnpj_emitente = QStringLiteral("12345678000199");
    m.Imei = QStringLiteral("IMEI-A");
    m.Cod_movimento_app = 0;
    m.Cod_movimento_servidor = servidor;
    if (!snapshot.IsZero())
        m.Data_snapshot = snapshot;
    m.Total_geral = 10.0;
    int seq = 0;
    for (const QString& d : itens) {
        auto& l = p->Itens.emplace_back(std::make_unique<TDashboardMovimentoItem>());
        l->Sequencia = ++seq;
        l->Descricao = d;
        l->Quantidade = 1.0;
    }
    return p;
}

} // namespace QuorvaneTest
