// A company database made by the bootstrap and every migration script holds every column the program
// maps or queries.
#include "ConformidadeBanco.h"
#include "migrations/ScriptsEmbutidos.h"
#include "session/dbDMConexao.h"
#include "config/dmUteis.h"
#include "config/DTOConfig.h"
#include "config/DTOConfiguracao.h"
#include "config/DTOConfiguracao2.h"
#include "config/DTODispositivos.h"
#include "config/DTOEmitente.h"
#include "persistence/database/dmDM1.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

// A record class shaped to show what the check must catch: a missing own column, a missing column of a
// joined table, and a column read from a joined table that is written to the own one.
struct TClienteConformidade : TzvEntidade {
    ZV_ENTIDADE(TClienteConformidade, Tabela("cliente", "clientes", "c"),
                RelacionamentoPg(" inner JOIN cidade cid ON cid.codcidade = c.codcidade  left join vendedor v on v.codvendedor = c.codvendedor "))
    ZV_PROP(int, Codcliente, Campo("codcliente", "codcliente", "c"), PKPg)
    ZV_PROP(QString, Nomecidade, Campo("nomecidade", "nome", "cid"), CampoJoinPg)
    ZV_PROP(QString, Falta, Campo("coluna_que_falta", "x", "c"))
    ZV_PROP(QString, FaltaNoJoin, Campo("outra_que_falta", "y", "cid"), CampoJoinPg)
    ZV_PROP(QString, Contato, Campo("contato", "contato", "v"))
    ZV_PROP(int, Empresa_id, Campo("", "empresa_id", ""), IgnorePg | PKMy)
};

class SoBootstrap : public BancoTeste {
protected:
    SoBootstrap() { FBancoVazio = true; }
};

std::vector<TColunaEsperada> daConsulta(const std::string& consulta, const std::string& tabela, const std::vector<std::string>& colunas)
{
    std::vector<TColunaEsperada> r;
    for (const auto& c : colunas)
        r.push_back({consulta, tabela, c});
    return r;
}

void junta(std::vector<TColunaEsperada>& destino, const std::vector<TColunaEsperada>& origem)
{
    destino.insert(destino.end(), origem.begin(), origem.end());
}

} // namespace

TEST_F(SoBootstrap, ListaAsColunasQueFaltamDeUmaClasse)
{
    Banco().Executa(std::string(zv::embutidos::BootstrapBanco()));
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), ColunasDe<TClienteConformidade>()),
              (std::vector<std::string>{"TClienteConformidade: cliente.coluna_que_falta",
                                        "TClienteConformidade: cidade.outra_que_falta",
                                        "TClienteConformidade: vendedor.contato"}));
}

// The program's own queries of the connection module, opened on a migrated database.
TEST_F(BancoTeste, ConsultasDoModuloDeConexaoAbremNoBancoMigrado)
{
    QUORVANE_EXIGE_TEMPLATE();
    TDM1 dm1;
    TDMUteis uteis;
    TDMConexao conexao;
    const auto& s = Banco().Servidor();
    conexao.DBPostgres.Server = QString::fromStdString(s.host);
    conexao.DBPostgres.Port = std::stoi(s.porta);
    conexao.DBPostgres.Username = QString::fromStdString(s.usuario);
    conexao.DBPostgres.Database = QString::fromStdString(Banco().Nome());
    conexao.DBPostgres.Connect();
    EXPECT_NO_THROW(conexao.AbreTabEmitente());
    EXPECT_NO_THROW(EXPECT_FALSE(conexao.VerificaFuncionario("ninguem", "nada")));
    for (TzvDataSet* q : {&conexao.QConfiguracao, &conexao.QAtivaRegras, &conexao.TabConfiguracaoBackup, &conexao.QDadosPAF,
                          &TDMUteis::NaConexaoPrincipal(uteis.QConfiguracao)})
        EXPECT_NO_THROW(q->Open()) << q->SQL().left(120).toStdString();
}

// Columns that other queries of the frame name (runner, executable copy, staff authorisation, forms,
// history, audit, tax estimate).
TEST_F(BancoTeste, ColunasDasOutrasConsultasDoProgramaExistemNoBancoMigrado)
{
    QUORVANE_EXIGE_TEMPLATE();
    std::vector<TColunaEsperada> e;
    junta(e, daConsulta("QVersaoBanco", "configuracao", {"codconfiguracao", "versaobanco"}));
    junta(e, daConsulta("QExecutavel", "executavel", {"codexecutavel", "nome", "data", "pausar", "exe"}));
    junta(e, daConsulta("QListaUsuario", "funcionario", {"codfuncionario", "administrador", "inativo", "senha", "usuario", "nome"}));
    junta(e, daConsulta("QConfiguracaoFormulario", "configuracaoformulario",
                        {"codconfiguracaoformulario", "codfuncionario", "formulario", "codigoultimaordenacao", "lista", "tamanhofonte"}));
    junta(e, daConsulta("QListasFormulario", "configuracaoformulariolistas",
                        {"configuracaoformulariolistas", "codconfiguracaoformulario", "nomelista", "lista", "tamanhofonte",
                         "ordenacao", "negrito"}));
    junta(e, daConsulta("QCamposOrdenacao", "ordenacaocampo", {"codordenacaocampo", "codordenacao", "campo", "caption", "decrescente", "posicao"}));
    junta(e, daConsulta("QInsereHistoricoRegistro", "historicoregistro",
                        {"codfuncionario", "datahora", "modulo", "tabelabanco", "codregistro", "sequenciaregistro", "informacoes",
                         "tipoalteracao"}));
    junta(e, daConsulta("qInsereOperacoes", "operacaoadm", {"formulario", "codusuario", "dataoperacao", "tipooperacao"}));
    junta(e, daConsulta("QListaIBPT", "ibpt", {"codibpt", "aliqnacional", "ncm"}));
    junta(e, daConsulta("cidade", "cidade", {"codcidade", "nomecidade", "uf", "codigomunicipio", "exterior", "regiao"}));
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}

// Every record class the program reads and writes on PostgreSQL. A new record class adds its line here.
TEST_F(BancoTeste, ColunasDasClassesDeRegistroExistemNoBancoMigrado)
{
    QUORVANE_EXIGE_TEMPLATE();
    std::vector<TColunaEsperada> e;
    junta(e, ColunasDe<TConfig>());
    junta(e, ColunasDe<TConfiguracao>());
    junta(e, ColunasDe<TConfiguracao2>());
    junta(e, ColunasDe<TEmitente>());
    junta(e, ColunasDe<TDispositivos>());
    ASSERT_GT(e.size(), 200u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
