#pragma once
// A clone of the migrated company database with TDM1 pointed at it, and small builders of dashboard
// payloads and outbox rows for the store, service and sender tests.
#include "dashboard/DTODashboardMovimento.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <memory>
#include <string>

namespace QuorvaneTest {

class BancoDashboard : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        if (!BancoTemporario::TemplateExiste())
            GTEST_SKIP() << "no migrated template database (the test command makes one)";
        FConexao = ConectaBancoTeste(Banco());
        FDM1 = std::make_unique<TDM1>();
        FDM1->DefineConexaoPrincipal(FConexao.get());
    }
    void TearDown() override
    {
        FDM1.reset();
        if (FConexao)
            TzvPoolQuery::RemoverConexao(FConexao.get());
        FConexao.reset();
        BancoTeste::TearDown();
    }
    std::string Valor(const std::string& sql) { return Banco().Valor(sql); }
    int Inteiro(const std::string& sql) { return std::stoi(Valor(sql)); }
    std::unique_ptr<TzvConexao> NovaConexao() { return ConectaBancoTeste(Banco()); }

    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TDM1> FDM1;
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
