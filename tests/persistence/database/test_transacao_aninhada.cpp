// Nested transaction scopes cost no round trip: they send nothing, and one that ends without committing
// spoils the whole transaction so nothing partial is committed; a scope opened as a savepoint still
// undoes only its own part and lets the enclosing transaction go on.
#include "persistence/database/BancoTransacao.h"
#include "persistence/database/zvTransacao.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace QuorvaneTest;

class TransacaoAninhada : public BancoTransacao {
protected:
    void SetUp() override
    {
        BancoTransacao::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("create table item (codigo serial primary key, nome varchar(20))");
    }
    void Insere(const std::string& nome)
    {
        FConexao->Executa(QStringLiteral("insert into item (nome) values (%1)").arg(TzvConexao::Literal(QString::fromStdString(nome))));
    }
    std::vector<std::string> Nomes() { return Banco().Coluna("select nome from item order by codigo"); }
};

TEST_F(TransacaoAninhada, ParteNaoEnviaNadaAoAbrirNemAoConfirmarEEscopoComumEhPontoDeSalvamento)
{
    TzvTransacao externa(*FConexao);
    uint64_t antes = FConexao->ComandosEnviados();
    {
        TzvTransacao comum(*FConexao);
        comum.Commit();
    }
    EXPECT_EQ(FConexao->ComandosEnviados(), antes + 2);   // savepoint, release
    antes = FConexao->ComandosEnviados();
    {
        TzvTransacao interna(*FConexao, TzvTransacao::Participante);
        EXPECT_EQ(interna.Nivel(), 2);
        {
            TzvTransacao maisInterna(*FConexao, TzvTransacao::Participante);
            EXPECT_EQ(maisInterna.Nivel(), 3);
            maisInterna.Commit();
        }
        interna.Commit();
    }
    EXPECT_EQ(FConexao->ComandosEnviados(), antes);
    Insere("um");
    externa.Commit();
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"um"}));
}

TEST_F(TransacaoAninhada, FalhaInternaFazOCommitDeCadaEscopoExternoFalharENadaEhGravado)
{
    // An exception unwinds through the inner scope, and the caller catches it and goes on: every
    // enclosing commit raises and the outermost rolls back, so "antes" never reaches the table.
    {
        TzvTransacao externa(*FConexao);
        Insere("antes");
        TzvTransacao meio(*FConexao, TzvTransacao::Participante);
        try {
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            Insere("dentro");
            throw std::runtime_error("falhou");
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(FConexao->TransacaoDesfeita());
        try {
            meio.Commit();
            ADD_FAILURE() << "the middle scope committed a spoiled transaction";
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QLatin1String("25P02"));
        }
        Insere("depois");   // the server still takes statements, but they will not stay
        EXPECT_THROW(externa.Commit(), EzvErroBanco);
    }
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_TRUE(Nomes().empty());

    // An explicit Rollback() of the inner scope, and a failed statement inside it, spoil it the same way.
    {
        TzvTransacao externa(*FConexao);
        Insere("a");
        TzvTransacao interna(*FConexao, TzvTransacao::Participante);
        interna.Rollback();
        EXPECT_THROW(externa.Commit(), EzvErroBanco);
    }
    {
        TzvTransacao externa(*FConexao);
        Insere("b");
        {
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            EXPECT_THROW(Insere(std::string(30, 'x')), EzvErroBanco);   // too long for varchar(20)
            EXPECT_THROW(interna.Commit(), EzvErroBanco);
        }
        EXPECT_THROW(externa.Commit(), EzvErroBanco);
    }
    EXPECT_TRUE(Nomes().empty());
    // the connection is usable again afterwards
    {
        TzvTransacao t(*FConexao);
        Insere("c");
        t.Commit();
    }
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"c"}));
}

TEST_F(TransacaoAninhada, PontoDeSalvamentoDesfazSoASuaParteEOExternoConfirmaORestante)
{
    {
        TzvTransacao externa(*FConexao);
        Insere("fora");
        try {
            TzvTransacao passo(*FConexao, TzvTransacao::PontoDeSalvamento);
            Insere("no passo");
            {
                TzvTransacao interna(*FConexao, TzvTransacao::Participante);   // a part inside the savepoint
                Insere(std::string(30, 'x'));
                interna.Commit();
            }
            passo.Commit();
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QLatin1String("22001"));
        }
        try {
            TzvTransacao passo(*FConexao, TzvTransacao::PontoDeSalvamento);
            Insere("desfeito");
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            interna.Rollback();   // spoils only up to the savepoint
            passo.Commit();
            ADD_FAILURE() << "the savepoint scope committed a spoiled part";
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QLatin1String("25P02"));
        }
        EXPECT_FALSE(FConexao->TransacaoDesfeita());
        {
            TzvTransacao passo(*FConexao, TzvTransacao::PontoDeSalvamento);
            Insere("confirmado");
            passo.Commit();
        }
        Insere("depois");
        externa.Commit();
    }
    EXPECT_EQ(Nomes(), (std::vector<std::string>{"fora", "confirmado", "depois"}));
}

TEST_F(TransacaoAninhada, AcoesSoDepoisDoCommitMaisExternoELargadasComOEscopoQueFalhou)
{
    {
        TzvTransacao externa(*FConexao);
        FConexao->AoConfirmar(Marca("externa"));
        {
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            FConexao->AoConfirmar(Marca("interna"));
            interna.Commit();
        }
        try {
            TzvTransacao passo(*FConexao, TzvTransacao::PontoDeSalvamento);
            FConexao->AoConfirmar(Marca("passo desfeito"));
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            FConexao->AoConfirmar(Marca("interna desfeita"));
            throw std::runtime_error("falhou");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(FFeitas, "");
        externa.Commit();
    }
    EXPECT_EQ(FFeitas, "externa;interna;");

    FFeitas.clear();
    {
        TzvTransacao externa(*FConexao);
        FConexao->AoConfirmar(Marca("perdida"));
        {
            TzvTransacao interna(*FConexao, TzvTransacao::Participante);
            FConexao->AoConfirmar(Marca("interna perdida"));
        }
        EXPECT_THROW(externa.Commit(), EzvErroBanco);
    }
    EXPECT_EQ(FFeitas, "") << "a transaction spoiled by an inner scope runs none of its actions";
}
