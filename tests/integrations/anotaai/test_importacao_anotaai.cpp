// The validation of an Anota AI order against the local products and payment methods, and its import as
// one local delivery, on a clone of the migrated company database: the delivery, items, add-ons, stock,
// payments and change it writes, a failure at each step leaving nothing, and two copies of the program
// importing one order once.
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/BancoAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "stock/ControllerProduto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


using namespace QuorvaneTest;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const QString CRLF = QStringLiteral("\r\n");

class ImportacaoAnotaAI : public BancoAnotaAI {
protected:
    static Json Exemplo(const std::string& id = "p1", int referencia = 1234) { return fake::FakeAnotaAI::PedidoExemplo(id, referencia); }
    // An order with one line and one payment.
    static Json Simples(const Json& pagamento, const std::string& produto = "10", double quantidade = 1)
    {
        Json j = Exemplo();
        j["items"] = Json::array({{{"name", "X-Burger"}, {"quantity", quantidade}, {"externalId", produto}, {"total", 20}}});
        j["payments"] = Json::array({pagamento});
        return j;
    }
};

} // namespace

TEST_F(ImportacaoAnotaAI, AdvertenciasDeProdutosEQuantidades)
{
    Json j = Exemplo();
    j["items"][1]["externalId"] = "abc";
    j["items"][0]["subItems"][0]["externalId"] = "0";
    j["items"].push_back({{"name", "Brinde"}, {"quantity", 0}, {"externalId", "11"}, {"total", 0}});
    j["payments"] = Json::array({{{"name", "money"}, {"value", "61.4"}}});
    Config("pagamento", "dinheiro", "");
    QString erros = QStringLiteral("antigo");
    EXPECT_FALSE(ValidarPedidoAnotaAI(Pedido(j), erros));
    EXPECT_EQ(erros, QStringLiteral("Verifique as Advertências Abaixo Para Relizar a Importação do Pedido") + CRLF + CRLF
                         + QStringLiteral("Produto não Vinculado: Bacon") + CRLF + QStringLiteral("Produto não Vinculado: Refrigerante")
                         + CRLF + QStringLiteral("Quantidade Inválida: Brinde") + CRLF
                         + QStringLiteral("Forma de Pagamento não Vinculada: Dinheiro") + CRLF);

    Config("pagamento", "dinheiro", "3");
    EXPECT_TRUE(ValidarPedidoAnotaAI(Pedido(Exemplo()), erros));
    EXPECT_EQ(erros, QString());
}

// An add-on is taken over as sent: with quantity 0, or none, it is imported with its item row and moves no
// stock. A negative quantity, one below what moves stock or a huge one still keeps the order out.
TEST_F(ImportacaoAnotaAI, AcrescimoComQuantidadeZeroOuSemQuantidadeEhImportado)
{
    Json j = Exemplo();
    j["items"][0]["subItems"][0]["quantity"] = 0;
    j["items"][1]["subItems"] = Json::array({{{"name", "Bacon extra"}, {"externalId", "20"}, {"price", 0}, {"total", 0}}});
    QString erros;
    EXPECT_TRUE(ValidarPedidoAnotaAI(Pedido(j), erros)) << erros.toStdString();
    Linha("p1", "1");
    ImportarPedidoAnotaAI(Pedido(j));
    const std::string cod = Coluna("p1", "codentrega");
    EXPECT_EQ(Banco().Coluna("select codproduto || '|' || quantidade || '|' || valortotal || '|' || (sequenciaacrescimo > 0) "
                             "from produtoentrega where codentrega = " + cod + " order by sequencia"),
              (std::vector<std::string>{"10|2|51.98|false", "20|0|3.5|true", "11|1|5.92|false", "20|0|0|true"}));
    EXPECT_EQ(Valor("select string_agg(quantidade::text, ',' order by codproduto) from produto where codproduto in (10, 11, 20)"),
              "18,19,20");

    for (const double quantidade : {-1.0, 0.00001, 2e9}) {
        SCOPED_TRACE(quantidade);
        j["items"][0]["subItems"][0]["quantity"] = quantidade;
        EXPECT_FALSE(ValidarPedidoAnotaAI(Pedido(j), erros));
        EXPECT_THAT(erros.toStdString(), HasSubstr("\r\n\r\nQuantidade Inválida: Bacon\r\n"));
    }
}

// A line is linked exactly when ProdutoExiste finds its product, which reads it through its group.
TEST_F(ImportacaoAnotaAI, ProdutoSemGrupoValidoNaoEstaVinculado)
{
    Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) values "
            "(30, 'Sem grupo', null, 'Normal', 5), (31, 'Grupo apagado', 99, 'Normal', 5), (32, 'Inativo', 1, 'Normal', 5)");
    Executa("update produto set inativo = true where codproduto = 32");
    const struct {
        const char* produto;
        bool vinculado;
    } casos[] = {{"30", false}, {"31", false}, {"32", true}, {"10", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        EXPECT_EQ(controller::produto::ProdutoExiste(QString::fromLatin1(c.produto)), c.vinculado);
        QString erros;
        EXPECT_EQ(ValidarPedidoAnotaAI(Pedido(Simples({{"name", "pix"}, {"value", "20"}}, c.produto)), erros), c.vinculado);
        EXPECT_EQ(erros, c.vinculado ? QString()
                                     : QStringLiteral("Verifique as Advertências Abaixo Para Relizar a Importação do Pedido") + CRLF + CRLF
                                           + QStringLiteral("Produto não Vinculado: X-Burger") + CRLF);
    }
    // An add-on whose product lost its group warns as well.
    Json j = Exemplo();
    j["items"][0]["subItems"][0]["externalId"] = "31";
    QString erros;
    EXPECT_FALSE(ValidarPedidoAnotaAI(Pedido(j), erros));
    EXPECT_THAT(erros.toStdString(), HasSubstr("\r\n\r\nProduto não Vinculado: Bacon\r\n"));
}

TEST_F(ImportacaoAnotaAI, FormaDePagamentoVinculadaSoQuandoExiste)
{
    struct Caso {
        Json pagamento;
        const char* config;        // "nome/identificador=valor" of the anotaai settings, or ""
        const char* configuracao2; // "coluna = valor", or ""
        const char* aviso;         // the warning, or "" when linked
    };
    const Caso casos[] = {
        {{{"name", "money"}}, "pagamento/dinheiro=3", "", ""},
        {{{"name", "money"}}, "pagamento/dinheiro=", "", "Forma de Pagamento não Vinculada: Dinheiro"},
        // A code left pointing at a method that no longer exists is not a link.
        {{{"name", "money"}}, "pagamento/dinheiro=99", "", "Forma de Pagamento não Vinculada: Dinheiro"},
        {{{"name", "pix"}}, "pagamento/pix=0", "", "Forma de Pagamento não Vinculada: PIX"},
        {{{"name", "pix-ifood"}}, "pagamento/pix=2", "", ""},
        {{{"name", "tuna_wallet_debit"}}, "", "", "Forma de Pagamento não Vinculada: AnotaAi Online"},
        {{{"name", "tuna_nupay_credit"}}, "pagamento/online=6", "", ""},
        {{{"name", "pagamento_online"}}, "", "integracao_online = 0", "Forma de Pagamento não Vinculada: Pagamento Online"},
        {{{"name", "pagamento_online"}}, "", "integracao_online = 6", ""},
        {{{"name", "debit"}}, "", "integracao_debito = 4", ""},
        {{{"name", "card"}, {"cardSelected", "Mastercard - débito"}}, "", "integracao_debito = 4, integracao_credito = 0", ""},
        {{{"name", "card"}, {"cardSelected", "Mastercard - débito"}}, "", "integracao_debito = 0, integracao_credito = 5",
         "Forma de Pagamento não Vinculada: Cartao Débito"},
        {{{"name", "card"}, {"cardSelected", "Visa - crédito"}}, "", "integracao_debito = 4, integracao_credito = 0",
         "Forma de Pagamento não Vinculada: Cartao Cédito"},
        {{{"name", "card"}, {"cardSelected", "Elo"}}, "", "integracao_credito = 0", "Forma de Pagamento não Vinculada: card"},
        {{{"name", "card"}, {"cardSelected", "Elo"}}, "", "integracao_credito = 5", ""},
        // Names are compared exactly: a capital M is not cash, and the external id decides.
        {{{"name", "Money"}, {"externalId", ""}}, "pagamento/dinheiro=3", "", "Forma de Pagamento não Vinculada: Money"},
        {{{"name", "Money"}, {"externalId", "3"}}, "", "", ""},
        {{{"name", "voucher"}, {"externalId", "77"}}, "", "", "Forma de Pagamento não Vinculada: voucher"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagamento.dump() + " " + c.config + " " + c.configuracao2);
        Executa("update configuracao2 set integracao_online = null, integracao_debito = null, integracao_credito = null");
        if (*c.configuracao2)
            Executa(std::string("update configuracao2 set ") + c.configuracao2);
        Config("pagamento", "dinheiro", "");
        Config("pagamento", "pix", "");
        if (*c.config) {
            const std::string s = c.config;
            const auto barra = s.find('/'), igual = s.find('=');
            Config(s.substr(0, barra), s.substr(barra + 1, igual - barra - 1), s.substr(igual + 1));
        }
        QString erros;
        const bool valido = ValidarPedidoAnotaAI(Pedido(Simples(c.pagamento)), erros);
        EXPECT_EQ(valido, !*c.aviso);
        if (*c.aviso) {
            EXPECT_THAT(erros.toStdString(), HasSubstr(std::string(c.aviso) + "\r\n"));
        }
        Config("pagamento", "online", "");
    }
}

TEST_F(ImportacaoAnotaAI, PedidoViraUmaEntregaComItensEstoqueEPagamentos)
{
    Linha("p1", "1");
    const std::string clientes = Valor("select count(*) from cliente");
    // The cash value arrives as a JSON number (30.5) on a machine whose regional settings write "30,5".
    ImportarPedidoAnotaAI(Pedido(Exemplo()));

    const std::string cod = Valor("select max(codentrega) from entrega");
    EXPECT_EQ(Coluna("p1", "codentrega"), cod);
    EXPECT_EQ(Coluna("p1", "dataaceito is not null"), "t");
    EXPECT_EQ(Valor("select tipo || '|' || status || '|' || descontoentrega || '|' || taxaentrega || '|' || taxatotalgeral || '|' || "
                    "totalprodutos || '|' || troco || '|' || c.razaosocialnome || '|' || c.anotaai_id || '|' || c.celular "
                    "from entrega e join cliente c using (codcliente) where codentrega = " + cod),
              "ENTREGA|Aberta|2.5|5|61.4|58.9|19.5|Ana D'Ávila|cli-p1|(11)98765-4321");
    EXPECT_EQ(QString::fromStdString(Valor("select observacoes from entrega where codentrega = " + cod)),
              QStringLiteral("Sem cebola, \"bem passado\" e troco em moedas \\ obrigado") + CRLF
                  + QStringLiteral("Nº Pedido Anota AI: 1234") + CRLF);
    EXPECT_EQ(Banco().Coluna("select codproduto || '|' || quantidade || '|' || valorunitario || '|' || valortotal || '|' || "
                             "(sequenciaacrescimo > 0) || '|' || coalesce(impressao, '<null>') from produtoentrega "
                             "where codentrega = " + cod + " order by sequencia"),
              (std::vector<std::string>{"10|2|25.99|51.98|false|<null>", "20|1|3.5|3.5|true|<null>", "11|1|5.92|5.92|false|<null>"}));
    EXPECT_EQ(Banco().Coluna("select codformapagamento || '|' || valorpago || '|' || troco || '|' || descformapgto "
                             "from pagamentoparcial where codentrega = " + cod + " order by codpagamentoparcial"),
              (std::vector<std::string>{"3|50|19.5|DINHEIRO", "2|31.4|0|PIX"}));
    EXPECT_EQ(Rastro(), "1|3|2|" + std::to_string(std::stoi(clientes) + 1) + "|18,19,19");

    // Once imported, a second import of the same order writes nothing.
    ImportarPedidoAnotaAI(Pedido(Exemplo()));
    EXPECT_EQ(Rastro(), "1|3|2|" + std::to_string(std::stoi(clientes) + 1) + "|18,19,19");
}

TEST_F(ImportacaoAnotaAI, BalcaoNotaEValorUnitario)
{
    struct Caso {
        const char* tipo;
        std::string observacao;
        const char* tipoEntrega;
        std::string nota;   // without the final line of the order number
    };
    const std::string longa(200, 'x');
    const Caso casos[] = {
        {"TAKEOUT", "  Sem sal  ", "BALCAO", "Sem sal\r\n"},
        {"", "   ", "BALCAO", ""},
        {"DELIVERY", "", "ENTREGA", ""},
        // The note is cut to the column, never the order number after it.
        {"DELIVERY", longa, "ENTREGA", std::string(150 - 2 - 26, 'x') + "\r\n"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo + c.observacao);
        const std::string id = "b" + std::to_string(++n);
        Json j = Simples({{"name", "pix"}, {"value", "10"}}, "10", 3);
        j["_id"] = id;
        j["type"] = c.tipo;
        j["observation"] = c.observacao;
        j["shortReference"] = 4321;
        j["items"][0]["total"] = 10;
        Linha(id, "1");
        ImportarPedidoAnotaAI(Pedido(j));
        const std::string cod = Coluna(id, "codentrega");
        EXPECT_EQ(Valor("select tipo from entrega where codentrega = " + cod), c.tipoEntrega);
        EXPECT_EQ(Valor("select observacoes from entrega where codentrega = " + cod), c.nota + "Nº Pedido Anota AI: 4321\r\n");
        EXPECT_EQ(Valor("select valorunitario from produtoentrega where codentrega = " + cod), "3.33");
    }
}

// The buyer is already a customer with an address: a delivery brings the address it is delivered to,
// a pickup order keeps the stored one whatever address the platform sends with it.
TEST_F(ImportacaoAnotaAI, EnderecoDoClienteSoMudaComPedidoDeEntrega)
{
    struct Caso {
        const char* tipo;
        const char* rua;
    };
    Executa("insert into cliente (razaosocialnome, codcidade, anotaai_id) select 'Ana', min(codcidade), 'cli-guardado' from cidade");
    int n = 0;
    for (const Caso& c : {Caso{"TAKEOUT", "Rua Guardada"}, Caso{"DELIVERY", "Rua São João"}}) {
        SCOPED_TRACE(c.tipo);
        const std::string id = "e" + std::to_string(++n);
        Json j = Simples({{"name", "pix"}, {"value", "20"}});
        j["_id"] = id;
        j["type"] = c.tipo;
        j["customer"]["id"] = "cli-guardado";
        Executa("update cliente set logradouro = 'Rua Guardada', numero = '5' where anotaai_id = 'cli-guardado'");
        Linha(id, "1");
        ImportarPedidoAnotaAI(Pedido(j));
        EXPECT_NE(Coluna(id, "codentrega"), "<null>");
        EXPECT_EQ(Valor("select logradouro from cliente where anotaai_id = 'cli-guardado'"), c.rua);
    }
}

TEST_F(ImportacaoAnotaAI, FalhaEmCadaPassoNaoDeixaNada)
{
    struct Passo {
        const char* nome;
        const char* tabela;
        const char* evento;
        const char* condicao;
    };
    // The delivery goes in once with its change, and the items without print mark: no update follows.
    const Passo passos[] = {
        {"cliente", "cliente", "before insert on cliente", ""},
        {"nova_entrega", "entrega", "before insert on entrega", ""},
        {"item", "produtoentrega", "before insert on produtoentrega", "new.codproduto = 11"},
        {"acrescimo", "produtoentrega", "before insert on produtoentrega", "new.sequenciaacrescimo > 0"},
        {"estoque", "produto", "before update on produto", "new.codproduto = 11"},
        {"pagamento", "pagamentoparcial", "before insert on pagamentoparcial", "new.codformapagamento = 2"},
        {"marca", "anotaaipedido", "before update on anotaaipedido", "new.codentrega is not null"},
    };
    Linha("p1", "1");
    const std::string antes = Rastro();
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        FalhaNoBanco(p.nome, p.evento, p.condicao);
        try {
            ImportarPedidoAnotaAI(Pedido(Exemplo()));
            ADD_FAILURE() << "the import went through";
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(std::string("falha injetada: ") + p.nome));
        }
        SemFalhaNoBanco(p.nome, p.tabela);
        EXPECT_EQ(Rastro(), antes);
        EXPECT_EQ(Coluna("p1", "coalesce(codentrega::text, '<null>')"), "<null>");
    }
    // With every step working again the order is imported once.
    ImportarPedidoAnotaAI(Pedido(Exemplo()));
    EXPECT_EQ(Valor("select count(*) from entrega"), "1");
    EXPECT_EQ(Coluna("p1", "codentrega"), Valor("select codentrega from entrega"));
}

TEST_F(ImportacaoAnotaAI, PedidoSemLinhaLocalNaoEhImportado)
{
    const std::string antes = Rastro();
    EXPECT_THROW(ImportarPedidoAnotaAI(Pedido(Exemplo())), std::exception);
    EXPECT_EQ(Rastro(), antes);
}

TEST_F(ImportacaoAnotaAI, DuasCopiasImportamUmPedidoUmaVez)
{
    // This copy has just accepted the order: its mark must land even though it imports nothing.
    Linha("p1", "0");
    OutraCopia outra(Banco().ConnInfo());
    const std::string cliente = std::to_string(NovoCliente("Outra"));
    const std::string clientes = Valor("select count(*) from cliente");
    // The other copy is importing p1: it holds the order's lock until its transaction ends.
    TravaPedido(outra, "p1");
    const std::string suaEntrega =
        outra.Executa("insert into entrega (codcliente, tipo, status) values (" + cliente + ", 'ENTREGA', 'Aberta') returning codentrega");
    outra.Executa("update anotaaipedido set codentrega = " + suaEntrega + " where id = 'p1'");

    const FimDaEspera fim = RodaAteEsperarOutraCopia(
        Banco(), outra, [&] { ImportarPedidoAnotaAI(Pedido(Exemplo()), nullptr, QStringLiteral("1")); });
    // This copy waits for the lock before it reads the row...
    EXPECT_TRUE(fim.esperou);
    // ... so its import, done after the other one committed, is undone as a whole and quietly.
    EXPECT_EQ(fim.erro, "");
    EXPECT_EQ(Coluna("p1", "coalesce(erroimportacao, '<null>')"), "<null>");
    EXPECT_EQ(Valor("select count(*) from cliente"), clientes);
    EXPECT_EQ(Valor("select count(*) from pagamentoparcial"), "0");
    EXPECT_EQ(Valor("select count(*) from entrega"), "1");
    EXPECT_EQ(Coluna("p1", "codentrega"), suaEntrega);
    EXPECT_EQ(Coluna("p1", "_check"), "1");
    EXPECT_EQ(Valor("select string_agg(quantidade::text, ',' order by codproduto) from produto"), "20,20,20");
}

TEST_F(ImportacaoAnotaAI, ClienteInseridoPorOutraCopiaNaoEhInseridoDeNovo)
{
    Linha("p1", "1");
    OutraCopia outra(Banco().ConnInfo());
    // The other copy is importing another order of the same buyer: it holds that customer's lock and
    // inserts the customer.
    outra.Executa("begin; select pg_advisory_xact_lock(hashtextextended('cliente/anotaai/cli-p1', 0))");
    const std::string seu = outra.Executa("insert into cliente (razaosocialnome, codcidade, anotaai_id) "
                                          "select 'Ana', codcidade, 'cli-p1' from emitente limit 1 returning codcliente");

    const FimDaEspera fim = RodaAteEsperarOutraCopia(Banco(), outra, [&] { ImportarPedidoAnotaAI(Pedido(Exemplo())); });
    // This copy waits for the customer's lock before it looks the customer up...
    EXPECT_TRUE(fim.esperou);
    // ... so it finds the one the other copy inserted.
    EXPECT_EQ(fim.erro, "");
    EXPECT_EQ(Valor("select count(*) from cliente where anotaai_id = 'cli-p1'"), "1");
    EXPECT_EQ(Valor("select codcliente from entrega"), seu);
}
