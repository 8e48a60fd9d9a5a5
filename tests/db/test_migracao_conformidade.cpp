// A company database made by the bootstrap and every migration script holds every column the program
// maps or queries.
#include "ConformidadeBanco.h"
#include "app/ScriptsEmbutidos.h"
#include "config/DTOConfig.h"
#include "config/DTOConfiguracao.h"
#include "config/DTOConfiguracao2.h"
#include "config/DTODispositivos.h"
#include "config/DTOEmitente.h"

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

// The queries of the frame itself (connection, login, configuration, forms, audit).
TEST_F(BancoTeste, ColunasDasConsultasDoProgramaExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    junta(e, daConsulta("QVersaoBanco", "configuracao", {"codconfiguracao", "versaobanco"}));
    junta(e, daConsulta("QExecutavel", "executavel", {"codexecutavel", "nome", "data", "pausar", "exe"}));
    junta(e, daConsulta("QFuncionarioLogado", "funcionario",
                        {"codfuncionario", "codcidade", "nome", "cpf", "rg", "logradouro", "numero", "bairro", "cep", "telefone",
                         "celular", "email", "datanascimento", "usuario", "senha", "administrador",
                         "restauranteimprimirfechamentoembranco", "alertacorrecaort"}));
    junta(e, daConsulta("QListaUsuario", "funcionario", {"codfuncionario", "administrador", "inativo", "senha"}));
    junta(e, daConsulta("TabEmitente", "emitente",
                        {"codemitente", "codcidade", "razaosocial", "nomefantasia", "responsavel", "cep", "logradouro", "numero",
                         "complemento", "bairro", "telefone", "fax", "celular", "cnpjcpf", "inscricaoestadualrg",
                         "inscricaomunicipal", "email", "site", "cnaeprimario", "cnaesecundario", "codregime", "versaosistema",
                         "versaobanco", "versaosintegra", "versaospedicms", "versaospedpiscofins", "versaoquorvanepdv",
                         "cpfresponsavel", "cei", "farmacia", "industria", "atividadepreponderante", "whatsapp",
                         "excessofaturamento", "mei"}));
    junta(e, daConsulta("TabEmitente", "vcrtemitente", {"codemitente", "crt"}));
    junta(e, daConsulta("TabEmitente", "regimetributario", {"codregime", "nomeregime", "aliquota"}));
    junta(e, daConsulta("TabEmitente", "cidade", {"codcidade", "nomecidade", "uf", "codigomunicipio", "exterior", "regiao"}));
    junta(e, daConsulta("QAtivaRegras", "configuracao2", {"codconfiguracao", "ativourtautomatico", "ativaregrasreforma"}));
    junta(e, daConsulta("TFPrincipal", "configuracao2", {"integracaoifood", "tempoconsultapedidoanotaai"}));
    junta(e, daConsulta("TabConfiguracaoBackup", "configuracao",
                        {"horabackup", "emailusuariobackup", "usuariobackup", "senhabackup", "portabackup", "hostbackup",
                         "emaildestinatariobackup", "enviacopiasegurancaporemail", "copiasegurancaautomatica", "naoefetuarcopia",
                         "pdvlogodanfe"}));
    junta(e, daConsulta("QConfiguracao", "configuracao",
                        {"supervisor", "pdvsenhafecharoperador", "zerarsuprimentoaofecharoperador", "pdvgravasupsangrialivrocaixa",
                         "pdvcodplanocontasangria", "pdvcodplanocontasuprimento", "pdvusarsaldolivrocaixasangria",
                         "suprimentosangriacomsenha", "senhaverificarsaldooperador", "retiradadecaixaobrigatorio",
                         "valormaximocaixa", "suprimentosangria2vias", "pdvcontasareceber", "operadorrestaurante",
                         "pdvlogorelatorio", "linhacupomtroca01", "linhacupomtroca02", "linhacupomtroca03",
                         "naoimprimipromissoriapdv", "pdvexibirlimiteclientepromissoria", "pdvexibirsaldodevedorpromissoria",
                         "pdvpromissoriaprazomod02", "guiacontroleentrega", "pdvperguntaimprimircupom",
                         "pdvperguntaimprimirdiretononao", "pdvgerencialtrocosolidario", "pdvtouch", "pdvusacartaosenhaadm",
                         "pdvprefixocartao", "pdvvisualizarimpressoes", "saircomesc", "pdvdatanascimentoclienteobrigatoria",
                         "pdvtelefoneclienteobrigatorio", "pdvdestacarclientebloqueadoaopesquisar",
                         "utilizarbaixaestoquerestaurante", "restaurante", "utilizabaixaautomaticacomposicao", "prodbaixardireto",
                         "estoquenegativo", "alertaquantidademaxima", "reduziricmsbasepiscofins", "pdvexibirdescontoacrescimoitem",
                         "pdvimprimiemumalinha", "rel_danfcasasdecimais", "salvarelatoriovendaspornfemovimentacao",
                         "restcancelarmesacomsenha", "motivocancelamentoobrigatorio"}));
    junta(e, daConsulta("QConfiguracao", "configuracao2",
                        {"retaguardasupervisor", "retaguardasenhafecharoperador", "retaguardazerarsuprimentoaofecharoperador",
                         "retaguardagravasupsangrialivrocaixa", "retaguardacodplanocontasangria",
                         "retaguardacodplanocontasuprimento", "retaguardausarsaldolivrocaixasangria",
                         "retaguardasuprimentosangriacomsenha", "retaguardasenhaverificarsaldooperador",
                         "retaguardaretiradadecaixaobrigatorio", "retaguardavalormaximocaixa", "retaguardasuprimentosangria2vias",
                         "restcodplanocontasangria", "restcodplanocontasuprimento", "restgravasupsangrialivrocaixa",
                         "restsuprimentosangria2vias", "retaguardausacartaosenhaadm", "retaguardalogorelatorio",
                         "retaguardavisualizarimpressoes", "pdvexibecodfichacliente", "pdvnaoexibirclientebloqueado",
                         "restlogorelatorio", "rest_supsang_motivo_obrigatorio", "rest_supsang_informa_planoconta",
                         "restvalorsangriazerado", "caminhocopiaxmlnfce", "senhaadmalterarcadastrobairro",
                         "visualizarimpressaorestaurante", "restconferirfechamentobrigatorio", "rest_supsang_informa_cliente",
                         "rest_quitar_todas_contas_a_receber_no_suprimento", "modelocatraca", "caminhoarquivocatraca",
                         "criarcontasareceberaoinformarclientesangria", "pdvfechamentoascegas", "conferenciapdv",
                         "pdvautoatendimento", "pdvjustificativacancelamentoautoatendimento",
                         "pdvpesquisaclientediretonotelefone", "senhaadm_abriroperador", "senhaadm_suprimento",
                         "senhaadm_verificarsaldo", "senhaadm_fecharoperador", "senhaadm_sangria", "senhaadm_reimprimirfechamento",
                         "delivery_usar_restaurante", "produtosmovimentadosnofechamento", "perguntarimprimircomprovantetef",
                         "perguntarcupomdetroca", "pdvpesquisaclientediretononome", "bloqueaverificarsaldooperador",
                         "salvarapenaschaveacessoxml", "perguntarparaatualizar", "pdvimprimirguiaentrega", "spc_f111_num_proc",
                         "spc_f111_ind_proc", "naoexibir_usuario_inativo", "naoexibir_vendedor_inativo",
                         "pdv_naoxibir_saldo_caixa_sangria", "pdvreceberduasvias", "pdvreabrirparcelas",
                         "pdvsaldorestantereciboquitacao", "pdv_exibeitens_reciboquitacao", "pdv_motivocancelamentoitemobrigatorio",
                         "gerarrelatorioprodutoscanceladosfechamento", "pdv_valorficoaberturacaixa", "ativaregrasreforma",
                         "rest_plano_de_contas_obrigatorio", "pdv_tempoexibicaoalerta_autoatendimento",
                         "pdv_cadastrocliente_campos_facultativo", "corpdv", "naoimprimirfechamentooperador", "informadataficha",
                         "naoinformarmotivocancelamentomesa", "restsenhainseriracrescimo", "restsenhainserirdesconto",
                         "codformapagamentoutilizadescontoproduto", "rest_solicita_nome_pagante", "rest_senhaadmzerarcomissao",
                         "rest_informarmotivozerarcomissao", "tocarsomsequenciamentonovoproducaopedido",
                         "logoetiquetamod7oferta"}));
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
    junta(e, daConsulta("QDadosPAF", "dadospaf", {"versao"}));
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}

// Every record class the program reads and writes on PostgreSQL. A new record class adds its line here.
TEST_F(BancoTeste, ColunasDasClassesDeRegistroExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    junta(e, ColunasDe<TConfig>());
    junta(e, ColunasDe<TConfiguracao>());
    junta(e, ColunasDe<TConfiguracao2>());
    junta(e, ColunasDe<TEmitente>());
    junta(e, ColunasDe<TDispositivos>());
    ASSERT_GT(e.size(), 200u);
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
