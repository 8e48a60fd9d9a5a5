// Staff names by code (untrimmed, '' when missing, the left join with the seller rows), the whole staff
// record with and without a seller row, the password kept out of failure messages and the log, and the
// cash-session read of the operator through the inner join with the staff table.
#include "config/BancoConfig.h"
#include "persistence/values/zvExcecao.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "registers/ControllerFuncionario.h"
#include "registers/DTOMovimentoAcumulado.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest;
using controller::funcionario::GetNomeFuncionario;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class Funcionarios : public BancoConfig {
protected:
    // A staff row with user "u<cod>" and password "segredo<cod>"; colunas/valores add further columns.
    void Funcionario(int cod, const std::string& nome, const std::string& colunas = "", const std::string& valores = "")
    {
        const std::string c = std::to_string(cod);
        Banco().Executa("insert into funcionario (codfuncionario, nome, usuario, senha" + colunas + ") values (" + c + ", " + nome
                        + ", 'u" + c + "', 'segredo" + c + "'" + valores + ")");
    }
    // A seller row of the staff member: multiple prices, maximum discount, balance, inactive.
    void Vendedor(int codfuncionario, const std::string& valores)
    {
        Banco().Executa("insert into vendedor (codfuncionario, ultilizarmultiplosprecostabelapreco, valormaxdesconto, saldo_dc, "
                        "inativo) values (" + std::to_string(codfuncionario) + ", " + valores + ")");
    }
};

} // namespace

TEST_F(Funcionarios, NomePorCodigo)
{
    Funcionario(1, "'  Ana Maria '");
    Vendedor(1, "true, 5, 1.5, false");
    Funcionario(2, "'Bruno'");                 // no seller row: the left join still finds him
    Funcionario(3, "'Carla'");
    Vendedor(3, "false, 1, 0, false");
    Vendedor(3, "false, 2, 0, false");         // two seller rows: two rows, the first one's name
    Funcionario(4, "null");

    struct Caso {
        int codigo;
        QString nome;
    };
    for (const Caso& c : {Caso{1, QStringLiteral("  Ana Maria ")}, Caso{2, QStringLiteral("Bruno")}, Caso{3, QStringLiteral("Carla")},
                          Caso{4, QString()}, Caso{99, QString()}, Caso{0, QString()}, Caso{-1, QString()}})
        EXPECT_EQ(GetNomeFuncionario(c.codigo), c.nome) << c.codigo;
}

TEST_F(Funcionarios, RegistroCompletoComESemVendedor)
{
    Funcionario(1, "'Ana'", ", inativo, administrador, app_codmesa, codcidade", ", false, true, 7, 2");
    Vendedor(1, "true, 12.5, 3.25, true");
    Funcionario(2, "'Bruno'");

    auto dao = controller::funcionario::GetDao();
    dao->AddWhere(QStringLiteral("codfuncionario"), 1, twIgual).Find(0);
    auto ana = dao->First();
    EXPECT_EQ(ana->Codfuncionario, 1);
    EXPECT_GT(ana->Codvendedor, 0);
    EXPECT_TRUE(ana->Ultilizarmultiplosprecostabelapreco);
    EXPECT_DOUBLE_EQ(ana->Valormaxdesconto, 12.5);
    EXPECT_DOUBLE_EQ(ana->Saldo_dc, 3.25);
    EXPECT_TRUE(ana->Inativo) << "read from the seller row, not from funcionario.inativo";
    EXPECT_TRUE(ana->Administrador);
    EXPECT_EQ(ana->App_codmesa, 7);
    EXPECT_EQ(ana->CodCidade, 2);
    EXPECT_TRUE(ana->App_ativo) << "the table's default";
    EXPECT_TRUE(ana->rest_rel_fechamento_comissaozerada);
    EXPECT_FALSE(ana->Created_at.IsZero());
    EXPECT_EQ(ana->Senha, QStringLiteral("segredo1"));

    dao->AddWhere(QStringLiteral("codfuncionario"), 2, twIgual).Find(0);
    auto bruno = dao->First();
    EXPECT_EQ(bruno->Nome, QStringLiteral("Bruno"));
    EXPECT_EQ(bruno->Codvendedor, 0);
    EXPECT_EQ(bruno->Valormaxdesconto, 0.0);
    EXPECT_EQ(bruno->Saldo_dc, 0.0);
    EXPECT_FALSE(bruno->Ultilizarmultiplosprecostabelapreco);
    EXPECT_FALSE(bruno->Inativo);

    // The record's own JSON form keeps the password (the family's apps receive staff that way).
    EXPECT_TRUE(bruno->ToJSON().contains(QStringLiteral("\"senha\":\"segredo2\"")));
}

TEST_F(Funcionarios, GravacaoEscreveSoAsColunasDaPropriaTabela)
{
    // The seller values come from the join and are never written; Inativo goes to funcionario's own column.
    TFuncionario f;
    f.Nome = QStringLiteral("Diego");
    f.Usuario = QStringLiteral("diego");
    f.Senha = QStringLiteral("s3nh@");
    f.Inativo = true;
    f.Codvendedor = 55;
    f.Valormaxdesconto = 9;
    controller::funcionario::GetDao()->InsertOrUpdate(f);
    ASSERT_GT(f.Codfuncionario, 0);
    const std::string cod = std::to_string(f.Codfuncionario);
    EXPECT_EQ(Valor("select nome || '/' || senha || '/' || inativo from funcionario where codfuncionario = " + cod), "Diego/s3nh@/true");
    EXPECT_EQ(Valor("select count(*) from vendedor"), "0");
    EXPECT_EQ(f.Codvendedor, 55) << "no seller row: the read-back leaves the joined value as it was";
}

TEST_F(Funcionarios, FalhaNaoLevaASenhaAoErroNemAoLog)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    zv::DefinePastaPrograma(pasta.path());
    struct Restaura {
        ~Restaura() { zv::DefinePastaPrograma(QString()); }
    } restaura;

    // The server reports the whole refused row in the error's detail, password included; the message that
    // callers show and log is the primary text alone.
    Banco().Executa("alter table funcionario add constraint ck_teste_nome check (nome <> 'Recusado')");
    TFuncionario f;
    f.Nome = QStringLiteral("Recusado");
    f.Usuario = QStringLiteral("recusado");
    f.Senha = QStringLiteral("Xq9-senha-secreta");
    QStringList mensagens;
    try {
        controller::funcionario::GetDao()->InsertOrUpdate(f);
        ADD_FAILURE() << "the check constraint refuses the row";
    } catch (const EzvErroBanco& e) {
        EXPECT_TRUE(e.Detalhe().contains(f.Senha)) << "the fixture must put the password where it could leak";
        mensagens << e.Message() << QString::fromUtf8(e.what());
    }

    // A failed read (the column is gone) reaches the caller with the server's message.
    Banco().Executa("update funcionario set senha = 'Xq9-senha-secreta'");
    Banco().Executa("alter table funcionario rename column nome to nome_antigo");
    try {
        GetNomeFuncionario(1);
        ADD_FAILURE() << "the select names a column that no longer exists";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nome"))) << e.Message().toStdString();
        mensagens << e.Message();
    }

    ASSERT_EQ(mensagens.size(), 3);
    for (const QString& m : mensagens) {
        EXPECT_FALSE(m.contains(f.Senha)) << m.toStdString();
        zv::GravaLog(QStringLiteral("Funcionario"), QStringLiteral("funcionario"), QStringLiteral("GetNomeFuncionario"), m, false, false);
    }
    QFile log(zv::ArquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray conteudo = log.readAll();
    EXPECT_TRUE(conteudo.contains("check constraint"));
    EXPECT_FALSE(conteudo.contains("Xq9-senha-secreta"));
}

// ---------------------------------------------------------------------------------------------------------
namespace {

// The read of one session's operator as the dashboard makes it.
std::unique_ptr<TMovimentoAcumulado> OperadorDaSessao(int cod)
{
    auto dao = TzvDAO<TMovimentoAcumulado>::New(zv::ConexaoObrigatoria(), true);
    dao->Campos({QStringLiteral("codmovimentoacumulado"), QStringLiteral("codfuncionario"), QStringLiteral("nome")})
        .AddWhere(QStringLiteral("codmovimentoacumulado"), cod, twIgual)
        .Find(1);
    return dao->First();
}

} // namespace

TEST_F(Funcionarios, SessaoDeCaixaComONomeDoOperador)
{
    Funcionario(1, "' Ana '");
    Funcionario(2, "''");
    Banco().Executa("insert into movimentoacumulado (codmovimentoacumulado, codcaixa, codfuncionario, datainicial, imei, codapp, uuid) values "
                    "(10, 5, 1, '2026-03-01 08:00:00', 'IMEI-1', 3, 'u-10'), (11, 5, 2, null, null, null, ''), "
                    "(12, 5, 99, null, null, null, ''), (13, 5, null, null, null, null, '')");

    struct Caso {
        int sessao;
        int codigo, operador;
        QString nome;
    };
    for (const Caso& c : {Caso{10, 10, 1, QStringLiteral(" Ana ")}, Caso{11, 11, 2, QString()},
                          Caso{12, 0, 0, QString()},    // operator missing from the staff table: nothing read
                          Caso{13, 0, 0, QString()},    // no operator at all
                          Caso{14, 0, 0, QString()}}) { // no such session
        auto m = OperadorDaSessao(c.sessao);
        EXPECT_EQ(m->Codmovimentoacumulado, c.codigo) << c.sessao;
        EXPECT_EQ(m->Codfuncionario, c.operador) << c.sessao;
        EXPECT_EQ(m->Nome, c.nome) << c.sessao;
        // Only the three columns are read.
        EXPECT_EQ(m->Codcaixa, 0) << c.sessao;
        EXPECT_TRUE(m->Imei.isEmpty()) << c.sessao;
        EXPECT_TRUE(m->Datainicial.IsZero()) << c.sessao;
    }

    // The whole record reads every PostgreSQL column and the joined name.
    auto dao = TzvDAO<TMovimentoAcumulado>::New(zv::ConexaoObrigatoria(), true);
    dao->AddWhere(QStringLiteral("codmovimentoacumulado"), 10, twIgual).Find(0);
    auto m = dao->First();
    EXPECT_EQ(m->Codcaixa, 5);
    EXPECT_EQ(m->Imei, QStringLiteral("IMEI-1"));
    EXPECT_EQ(m->Codapp, 3);
    EXPECT_EQ(m->Uuid, QStringLiteral("u-10"));
    EXPECT_EQ(m->Datainicial, EncodeDateTime(2026, 3, 1, 8, 0, 0));
    EXPECT_EQ(m->Nome, QStringLiteral(" Ana "));
}
