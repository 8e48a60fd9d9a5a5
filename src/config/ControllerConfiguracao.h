#pragma once
// TController_Configuracao: one reader per switch of configuracao that other code asks for (stock
// engine, delivery routines), the writers, the two partial records and the receipt logo. The operations
// are static; each builds its own data-access object and runs one statement. Readers take the first row
// the database returns and raise "Argument out of range" on an empty table; writers update every row.
#include "config/DTOConfiguracao.h"
#include "config/uAcessoConfiguracao.h"

#include <QString>

#include <memory>
#include <vector>

// The single-column accessors: (operation, type, member of TConfiguracao, column, kind).
// clang-format off
#define QV_ACESSOS_CONFIGURACAO(X)                                                                                       \
    X(SetContingenciaForcada,        bool,    ContingenciaForcada,              "contingenciaforcada",              Gravador)    \
    X(EmContingenciaForcada,         bool,    ContingenciaForcada,              "contingenciaforcada",              Obrigatorio) \
    X(ReduzirIcmsBasePisCofins,      bool,    ReduzirIcmsBasePisCofins,         "reduziricmsbasepiscofins",         Obrigatorio) \
    X(BaixaEstoqueRestaurante,       bool,    UtilizarBaixaEstoqueRestaurante,  "utilizarbaixaestoquerestaurante",  Obrigatorio) \
    X(BaixaComposicao,               bool,    UtilizaBaixaAutomaticaComposicao, "utilizabaixaautomaticacomposicao", Obrigatorio) \
    X(EstoqueNegativo,               bool,    EstoqueNegativo,                  "estoquenegativo",                  Obrigatorio) \
    X(ProdBaixarDireto,              bool,    ProdBaixarDireto,                 "prodbaixardireto",                 Obrigatorio) \
    X(CalculaComissao,               bool,    Calculacomissao,                  "calculacomissao",                  Obrigatorio) \
    X(ComissaoPedido,                double,  ComissaoPedido,                   "comissaopedido",                   Obrigatorio) \
    X(PdvVisualizarImpressoes,       bool,    PdvVisualizarImpressoes,          "pdvvisualizarimpressoes",          Obrigatorio) \
    X(VenderReceitaProduto,          bool,    VenderReceitaProduto,             "venderreceitaproduto",             Obrigatorio) \
    X(ImprimirGuiaCancelamento,      bool,    ImprimirGuiaCancelamento,         "imprimirguiacancelamento",         Obrigatorio) \
    X(PermitirLancarItensMesaConta,  bool,    PermitirLancarItensMesaConta,     "permitirlancaritensmesaconta",     Obrigatorio) \
    X(MesaFuncionario,               bool,    MesaFuncionario,                  "mesafuncionario",                  Obrigatorio) \
    X(GravarObsPedidoComandaMobile,  bool,    GravarObsPedidoComandaMobile,     "gravarobspedidocomandamobile",     Obrigatorio) \
    X(ImprimeGuiaTransfMesa,         bool,    ImprimeGuiaTransfMesa,            "imprimeguiatransfmesa",            Obrigatorio) \
    X(TefIp,                         bool,    TefIp,                            "tefip",                            Obrigatorio) \
    X(PdvRecargaCelular,             bool,    PdvRecargaCelular,                "pdvrecargacelular",                Obrigatorio) \
    X(CodigoFreteAutomatico,         QString, CodigoFreteAutomatico,            "codigofreteautomatico",            Obrigatorio) \
    X(Taxaentrega,                   double,  Taxaentrega,                      "taxaentrega",                      Obrigatorio) \
    X(Fechamentoautomaticobalcao,    bool,    Fechamentoautomaticobalcao,       "fechamentoautomaticobalcao",       Obrigatorio) \
    X(InformacoesAdicionais,         QString, InformacoesAdicionais,            "informacoesadicionais",            Obrigatorio) \
    X(InformacoesFisco,              QString, InformacoesFisco,                 "informacoesfisco",                 Obrigatorio) \
    X(ProdutoAgrupadoTablet,         bool,    ProdutoAgrupadoTablet,            "produtoagrupadotablet",            Obrigatorio) \
    X(UtilizarLocalizacaoRestaurante, bool,   Utilizarlocalizacaorestaurante,   "utilizarlocalizacaorestaurante",   Obrigatorio) \
    X(SequenciaUnificada,            bool,    SequenciaUnificada,               "sequenciaunificada",               Obrigatorio) \
    X(ZerarSequenciaDiaria,          bool,    ZerarSequenciaDiaria,             "zerarsequenciadiaria",             Obrigatorio)
// clang-format on

class TController_Configuracao {
public:
    TController_Configuracao() = delete;

    static std::shared_ptr<izvDAO<TConfiguracao>> GetDao();

    QV_ACESSOS_CONFIGURACAO(QV_DECLARA_ACESSO)

    // The receipt layout columns of the first row (the others keep their initial values); the caller
    // owns the record, which has initial values when the table is empty.
    static std::unique_ptr<TConfiguracao> GetConfigDanfeNfce();
    // The product-search columns (alternative codes, reference search, bar-code cleaning) of the first
    // row; the caller owns the record.
    static std::unique_ptr<TConfiguracao> getConfigLocalizaProduto();
    // The consumer-invoice receipt logo (pdvlogodanfe) as 8-bit text; "" when null, empty or no row.
    static QString GetLogoDataString();
    // Sets the daily reset of delivery and of counter order numbers together, on every row.
    static void setZerarSequenciaDiaria(bool Zerar);
    // The switches a new delivery order needs (sequenciaunificada, zerarsequenciadiaria, taxaentrega) in
    // one statement; the other columns keep their initial values. An empty table raises "Argument out of
    // range", as each single reader does.
    static std::unique_ptr<TConfiguracao> GetConfigEntrega();

    static const std::vector<zv::config::TAcessoConfiguracao>& Acessos();
};
