#include "orders/ControllerProdutoEntrega.h"

#include "config/ControllerConfiguracao.h"
#include "config/ControllerConfiguracao2.h"
#include "config/uControllerComum.h"
#include "orders/ControllerProdutoEntregaEstoque.h"
#include "persistence/database/dmDM1.h"
#include "persistence/sql/zvRTTI.h"
#include "persistence/database/zvTransacao.h"
#include "stock/zvEstoque.h"

#include <algorithm>
#include <vector>

namespace controller::produtoentrega {

namespace {

const QString MarcaImpresso = QStringLiteral("1");

// The add-ons of one product under the item, gathered in the order of their first appearance.
struct TAcrescimoSomado {
    int Codproduto = 0;
    double Quantidade = 0, Total = 0, Preco = 0;
    bool PrecoUnico = true;
};

std::vector<TAcrescimoSomado> SomaAcrescimos(const TObjectList<TAcrescimo>& aAcrescimos)
{
    std::vector<TAcrescimoSomado> r;
    for (const auto& a : aAcrescimos) {
        auto it = std::find_if(r.begin(), r.end(), [&](const TAcrescimoSomado& s) { return s.Codproduto == a->Codproduto; });
        if (it == r.end()) {
            r.push_back({a->Codproduto, a->Quantidade, a->Total, a->Preco, true});
            continue;
        }
        it->Quantidade += a->Quantidade;
        it->Total += a->Total;
        if (a->Preco != it->Preco)
            it->PrecoUnico = false;
    }
    return r;
}

double PrecoUnitario(const TAcrescimoSomado& s)
{
    if (s.PrecoUnico || s.Quantidade == 0)
        return s.Preco;
    return s.Total / s.Quantidade;
}

// The stored row's stock marks, read under the row's lock (held until the caller's transaction ends):
// the record handed in knows nothing of them, and another program moving the row is waited for instead
// of having its marks overwritten by the save. False when the row is gone by now.
bool LeMarcasTravadas(TProdutoEntrega& aLinha)
{
    const auto marcas = GetOperacaoSaida(aLinha.Sequencia);
    if (marcas->Sequencia == 0)
        return false;
    aLinha.BaixouEstoque = marcas->BaixouEstoque;
    aLinha.CodProducao = marcas->CodProducao;
    aLinha.QuantidadeProduto = marcas->QuantidadeBaixar;
    aLinha.CodBaixar = marcas->CodBaixar;
    aLinha.VoltouEstoque = marcas->VoltouEstoque;
    return true;
}

void CopiaMarcas(const TOperacaoSaida& aOperacao, TProdutoEntrega& aLinha)
{
    aLinha.BaixouEstoque = aOperacao.BaixouEstoque;
    aLinha.CodProducao = aOperacao.CodProducao;
    aLinha.QuantidadeProduto = aOperacao.QuantidadeBaixar;
    aLinha.CodBaixar = aOperacao.CodBaixar;
    aLinha.VoltouEstoque = aOperacao.VoltouEstoque;
}

// Stores one row and takes it out of stock. A stored row (key above 0, marks read under its lock) is
// updated and its exit decided from what it holds; a new row is inserted once, with the marks of the
// stock that left for it.
void GravaComSaida(izvDAO<TProdutoEntrega>& aDao, TProdutoEntrega& aLinha, int EmpresaId, izvEstoqueSaida& aSaida,
                   const TConfigGravacaoItens& Config)
{
    if (aLinha.Sequencia > 0) {
        aDao.InsertOrUpdate(aLinha, EmpresaId);
        aSaida.BaixaItem(zv::tmEntrega, aLinha.Sequencia);
        return;
    }
    const auto operacao = ConverteOperacaoSaida(aLinha);
    aSaida.BaixaItemNovo(
        zv::tmEntrega, *operacao,
        [&](const TOperacaoSaida& o) {
            aLinha.Sequencia = 0;
            CopiaMarcas(o, aLinha);
            aDao.InsertOrUpdate(aLinha, EmpresaId);
            return aLinha.Sequencia;
        },
        Config.BaixaEstoque);
    CopiaMarcas(*operacao, aLinha);
}

void Grava(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia, const TConfigGravacaoItens& Config)
{
    TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
    auto dao = GetDao();
    const std::shared_ptr<izvEstoque> estoque = NovoEstoque();
    const std::shared_ptr<izvEstoqueSaida> saida = estoque->Saida();

    int sequencia = 0;
    if (BuscaSequencia) {
        dao->Campos({QStringLiteral("sequencia")})
            .AddWhere(QStringLiteral("codentrega"), Item.Codentrega, twIgual)
            .AddWhere(QStringLiteral("sequenciaapp"), Item.Sequenciaapp, twIgual)
            .AddWhere(QStringLiteral("imei"), Item.Imei, twIgual)
            .Find(0);
        Item.Sequencia = dao->First()->Sequencia;
        if (Item.Sequencia > 0 && LeMarcasTravadas(Item))
            sequencia = Item.Sequencia;
        // The restriction to that column stays on the object; the add-on look-ups need every column.
        dao = GetDao();
    }
    // A row of the caller's own transaction that was just written has no add-on rows to find again.
    const bool novo = sequencia == 0;
    Item.Sequencia = sequencia;
    Item.Observacoes = Item.GetObsComAcrescimo(Config.IdentificacaoAcrescimo, Config.QuebrarLinhaObs);
    Item.Impressao = Config.MarcaImpressao;
    GravaComSaida(*dao, Item, EmpresaId, *saida, Config);

    for (const TAcrescimoSomado& a : SomaAcrescimos(Item.Acrescimos)) {
        std::unique_ptr<TProdutoEntrega> linha;
        if (novo) {
            linha = std::make_unique<TProdutoEntrega>();
        } else {
            dao->AddWhere(QStringLiteral("codentrega"), Item.Codentrega, twIgual)
                .AddWhere(QStringLiteral("sequenciaacrescimo"), Item.Sequencia, twIgual)
                .AddWhere(QStringLiteral("codproduto"), a.Codproduto, twIgual)
                .Find(0);
            linha = dao->First();
            if (linha->Sequencia > 0 && !LeMarcasTravadas(*linha))
                linha = std::make_unique<TProdutoEntrega>();
        }
        linha->Sequenciaacrescimo = Item.Sequencia;
        linha->Codentrega = Item.Codentrega;
        linha->Codpedidoapp = Item.Codpedidoapp;
        linha->Codproduto = a.Codproduto;
        linha->Quantidade = a.Quantidade;
        linha->Valorunitario = PrecoUnitario(a);
        linha->Valortotal = a.Total;
        linha->Sequenciaapp = Item.Sequenciaapp;
        linha->Imei = Item.Imei;
        linha->Impressao = Config.MarcaImpressao;
        GravaComSaida(*dao, *linha, EmpresaId, *saida, Config);
    }
    transacao.Commit();
}

} // namespace

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao() { return zv::NovoDAO<TProdutoEntrega>(); }

void LimpaImpressaoItens(int CodEntrega)
{
    GetDao()->Update({CampoValorIsNull(QStringLiteral("impressao"))},
                     {CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)});
}

TConfigGravacaoItens LeConfigGravacaoItens()
{
    TConfigGravacaoItens c;
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    if (conexao.IsMySQL()) {
        if (!TDM1::BancoUnificado()) {
            const auto obs = TController_Configuracao2::GetConfigObsItens();
            c.IdentificacaoAcrescimo = obs->IdentificacaoAcrescimo;
            c.QuebrarLinhaObs = obs->Rest_QuebrarLinhaObsItens;
        }
        c.BaixaEstoque = TController_Configuracao::BaixaEstoqueRestaurante();
        return c;
    }
    // Both one-row tables in one statement; each side tells whether its table has a row, since an empty
    // one raises as its single readers do.
    const TzvResultado r = conexao.Executa(QStringLiteral("select %1, c.existe from (select 1) um %2"
                                                          " left join lateral (select utilizarbaixaestoquerestaurante, true as existe from configuracao limit 1) c on true")
                                               .arg(QLatin1String(ColunasConfigGravacaoItens), QLatin1String(JuncaoConfigGravacaoItens)));
    if (r.EhNulo(0, 4))
        throw EArgumentOutOfRangeException();
    return ConfigGravacaoItensDaLinha(r, 0);
}

const char* const ColunasConfigGravacaoItens =
    "c2.identificacaoacrescimo, c2.rest_quebrarlinhaobsitens, c2.existe, c.utilizarbaixaestoquerestaurante";
const char* const JuncaoConfigGravacaoItens =
    " left join lateral (select identificacaoacrescimo, rest_quebrarlinhaobsitens, true as existe from configuracao2 limit 1) c2 on true";

TConfigGravacaoItens ConfigGravacaoItensDaLinha(const TzvResultado& r, int aPrimeira)
{
    const auto booleano = [&r](int coluna) { return !r.EhNulo(0, coluna) && r.Texto(0, coluna)[0] == 't'; };
    TConfigGravacaoItens c;
    if (!TDM1::BancoUnificado()) {
        if (!booleano(aPrimeira + 2))
            throw EArgumentOutOfRangeException();
        c.IdentificacaoAcrescimo = r.Valor(0, aPrimeira);
        c.QuebrarLinhaObs = booleano(aPrimeira + 1);
    }
    c.BaixaEstoque = booleano(aPrimeira + 3);
    return c;
}

void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia)
{
    GravarItemEntrega(Item, EmpresaId, BuscaSequencia, LeConfigGravacaoItens());
}

void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia, const TConfigGravacaoItens& Config)
{
    TProdutoEntrega original;
    zv::CopyObject(Item, original);
    try {
        Grava(Item, EmpresaId, BuscaSequencia, Config);
    } catch (const Exception& e) {
        zv::CopyObject(original, Item);
        throw Exception(e.Message());
    } catch (...) {
        zv::CopyObject(original, Item);
        throw;
    }
}

} // namespace controller::produtoentrega
