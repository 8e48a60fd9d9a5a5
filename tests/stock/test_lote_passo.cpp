// The batch return of a sold item (a batch row cancelled and its quantity given back to its batch; a
// quantity that cannot go back leaves the row cancelled and owed; errors logged and swallowed) and the transaction step of the stock engine (its own
// transaction or part of the caller's; run again after a deadlock only when it owns the transaction).
#include "BancoEstoque.h"
#include "persistence/database/zvTransacao.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "stock/uDMReceituario.h"
#include "stock/uPassoEstoque.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Lote : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zv::DefinePastaPrograma(FPasta.path());
        Banco().Executa("insert into loteproduto (codloteproduto, quantidadelote) values (7, 10)");
        Banco().Executa("insert into loteprodutovendanf (codloteprodutovendanf, codloteproduto, qlote, sequenciaprodutovenda) "
                        "values (1, 7, 3, 40), (2, null, 2, 40)");
    }
    void TearDown() override
    {
        LiberaDMReceituario();
        zv::DefinePastaPrograma(QString());
        BancoEstoque::TearDown();
    }
    std::string Linha(int codigo)
    {
        return Valor("select cancelado || ':' || voltouestoque from loteprodutovendanf where codloteprodutovendanf = "
                     + std::to_string(codigo));
    }
    QTemporaryDir FPasta;
};

} // namespace

TEST_F(Lote, CancelaALinhaEDevolveAQuantidadeAoLote)
{
    CancelaLote(1);
    EXPECT_EQ(Linha(1), "true:true");
    EXPECT_EQ(Valor("select quantidadelote from loteproduto where codloteproduto = 7"), "13");
    CancelaLote(2);   // no batch: the statement reaches no row
    EXPECT_EQ(Linha(2), "true:true");
    CancelaLote(99);   // no row: nothing
    EXPECT_EQ(Valor("select count(*) from loteprodutovendanf where cancelado"), "2");
}

// The batch's quantity cannot go back (a trigger refuses the update): the row is still cancelled, its
// voltouestoque stays as stored to say the quantity is owed, the failure is logged, and the enclosing
// work goes on and commits.
TEST_F(Lote, QuantidadeQueNaoVoltaDeixaALinhaCanceladaEDevendo)
{
    Banco().Executa("update loteprodutovendanf set voltouestoque = null where codloteprodutovendanf = 1");
    FalhaQuando("loteproduto", "true");
    {
        TzvTransacao t(*FConexao);
        CancelaLote(1);
        FConexao->Executa("update loteprodutovendanf set codvenda = 5 where codloteprodutovendanf = 2");
        t.Commit();
    }
    EXPECT_EQ(Valor("select cancelado || ':' || coalesce(voltouestoque::text, 'null') from loteprodutovendanf "
                    "where codloteprodutovendanf = 1"),
              "true:null");
    EXPECT_EQ(Valor("select quantidadelote from loteproduto where codloteproduto = 7"), "10");
    EXPECT_EQ(Valor("select codvenda from loteprodutovendanf where codloteprodutovendanf = 2"), "5");
    QFile log(zv::ArquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("CancelaLote"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("falha injetada"))) << texto.toStdString();
}

// The row itself cannot be written: nothing changes, the batch's quantity included, and the enclosing
// work goes on.
TEST_F(Lote, LinhaQueNaoPodeSerGravadaNaoDevolveAQuantidade)
{
    FalhaQuando("loteprodutovendanf", "new.codloteprodutovendanf = 1");
    {
        TzvTransacao t(*FConexao);
        CancelaLote(1);
        CancelaLote(2);
        t.Commit();
    }
    EXPECT_EQ(Linha(1), "false:false");
    EXPECT_EQ(Linha(2), "true:true");
    EXPECT_EQ(Valor("select quantidadelote from loteproduto where codloteproduto = 7"), "10");
}

using PassoEstoque = BancoEstoque;

TEST_F(PassoEstoque, ImpasseRepeteOPassoQuandoATransacaoEhDele)
{
    Produto(1, "Normal", 0);
    int tentativas = 0;
    zv::estoque::ExecutaPasso([&] {
        ++tentativas;
        FConexao->Executa("update produto set quantidade = quantidade + 1 where codproduto = 1");
        if (tentativas == 1)
            FConexao->Executa("do $$ begin raise exception 'impasse' using errcode = '40P01'; end $$");
    });
    EXPECT_EQ(tentativas, 2);
    EXPECT_EQ(Quantidade(1), 1);
    EXPECT_FALSE(FConexao->InTransaction());

    // Inside the caller's transaction the step is part of it: the error goes up at once, and the caller's
    // transaction cannot commit half of its work - its commit raises and nothing of it stays.
    tentativas = 0;
    {
        TzvTransacao t(*FConexao);
        FConexao->Executa("update produto set quantidade = 50 where codproduto = 1");
        try {
            zv::estoque::ExecutaPasso([&] {
                ++tentativas;
                FConexao->Executa("update produto set quantidade = quantidade + 1 where codproduto = 1");
                FConexao->Executa("do $$ begin raise exception 'impasse' using errcode = '40P01'; end $$");
            });
            ADD_FAILURE() << "no error";
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QStringLiteral("40P01"));
        }
        EXPECT_THROW(t.Commit(), EzvErroBanco);
    }
    EXPECT_EQ(tentativas, 1);
    EXPECT_EQ(Quantidade(1), 1);
    EXPECT_FALSE(FConexao->InTransaction());

    // Other errors are not repeated; a step that keeps deadlocking gives up after a bounded number of runs.
    tentativas = 0;
    EXPECT_THROW(zv::estoque::ExecutaPasso([&] {
                     ++tentativas;
                     FConexao->Executa("do $$ begin raise exception 'impasse' using errcode = '40P01'; end $$");
                 }),
                 EzvErroBanco);
    EXPECT_EQ(tentativas, zv::estoque::TentativasPasso);
    tentativas = 0;
    EXPECT_THROW(zv::estoque::ExecutaPasso([&] {
                     ++tentativas;
                     FConexao->Executa("select 1/0");
                 }),
                 EzvErroBanco);
    EXPECT_EQ(tentativas, 1);
}
