#pragma once
// A clone of the migrated company database with TDM1 pointed at it, and the rows stock tests build on:
// one product group (code 1) and products of a kind and quantity.
#include "support/BancoEmpresa.h"
#include "stock/zvEstoque.h"
#include "support/OutraCopia.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QuorvaneTest {

class BancoEstoque : public BancoEmpresa {
protected:
    void SetUp() override
    {
        BancoEmpresa::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Banco().Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'GERAL')");
    }

    // A product of group 1; a quantity of nullopt stores NULL.
    void Produto(int codigo, const std::string& tipo, std::optional<double> quantidade, bool permiteNegativo = false)
    {
        Banco().Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade, permitivendernegativo) values ("
                        + std::to_string(codigo) + ", 'PRODUTO " + std::to_string(codigo) + "', 1, '" + tipo + "', "
                        + (quantidade ? Numero(*quantidade) : std::string("null")) + ", "
                        + (permiteNegativo ? "true" : "false") + ")");
    }
    // An origin line: final product, origin product, quantity per unit.
    void Origem(int final, int origem, double quantidade, const std::string& tipo = "Composto")
    {
        Banco().Executa("insert into produtoorigemfinal (codprodutofinal, codprodutoorigem, quantidade, tipo) values ("
                        + std::to_string(final) + ", " + std::to_string(origem) + ", " + Numero(quantidade) + ", '" + tipo + "')");
    }
    // The stored quantity of a product as a double ("<null>" rows give NaN).
    double Quantidade(int codigo)
    {
        const std::string v = Banco().Valor("select quantidade from produto where codproduto = " + std::to_string(codigo));
        return v == "<null>" ? std::nan("") : QByteArray::fromStdString(v).toDouble();
    }
    // The switches of configuracao the stock engine reads.
    void Configura(bool baixaRestaurante, bool baixaComposicao, bool estoqueNegativo = false)
    {
        Banco().Executa(std::string("update configuracao set utilizarbaixaestoquerestaurante = ") + (baixaRestaurante ? "true" : "false")
                        + ", utilizabaixaautomaticacomposicao = " + (baixaComposicao ? "true" : "false")
                        + ", estoquenegativo = " + (estoqueNegativo ? "true" : "false"));
    }

    // Makes every insert or update of `tabela` whose new row satisfies `condicao` (over NEW) fail, as a
    // write that another program's trigger or a lost connection refuses. One at a time.
    void FalhaQuando(const std::string& tabela, const std::string& condicao)
    {
        RemoveFalha();
        Banco().Executa("create function falha_injetada() returns trigger language plpgsql as $$ begin if " + condicao
                        + " then raise exception 'falha injetada'; end if; return new; end $$");
        Banco().Executa("create trigger tg_falha_injetada before insert or update on " + tabela
                        + " for each row execute function falha_injetada()");
        FTabelaFalha = tabela;
    }
    void RemoveFalha()
    {
        if (FTabelaFalha.empty())
            return;
        Banco().Executa("drop trigger tg_falha_injetada on " + FTabelaFalha + "; drop function falha_injetada()");
        FTabelaFalha.clear();
    }

    // Another copy of the program runs aOutra (which opens a transaction and leaves it open) while ours
    // runs aNossa: ours is let go once it waits on a lock of the other copy (or, wrongly, has not waited
    // at all), and the other copy then runs aFim. What ours threw; "" when nothing.
    std::string ComOutraCopia(const std::string& aOutra, const std::function<void()>& aNossa, const std::string& aFim = "commit")
    {
        OutraCopia outra(Banco().ConnInfo());
        outra.Executa(aOutra);
        return RodaAteEsperarTrava(Banco(), aNossa, [&] { outra.Executa(aFim); }).erro;
    }

    // Another copy of the program takes item `sequencia` of `tabela` (3 units of product 1, which holds
    // 10) out of stock, or gives it back, and has not committed: ours, doing the same through the exit's
    // item source of `tipo` (the item's operation is `operacao`), waits for it and sees its marks, so the
    // stock moves once. `novoItem` stores the item and answers its key.
    void SaidaUmaVezComOutraCopia(izvEstoqueSaida& saida, TTipoMovimentacao tipo, const std::string& tabela, int operacao,
                                  const std::function<int()>& novoItem)
    {
        for (const bool baixadoAntes : {false, true}) {
            SCOPED_TRACE(baixadoAntes ? "volta" : "saida");
            Banco().Executa("delete from " + tabela + "; update produto set quantidade = 10 where codproduto = 1");
            const int seq = novoItem();
            if (baixadoAntes)
                saida.BaixaItem(tipo, seq);
            const std::string outra = "begin; update " + tabela + " set " + (baixadoAntes ? "voltouestoque" : "baixouestoque")
                + " = true where sequencia = " + std::to_string(seq) + "; update produto set quantidade = quantidade "
                + (baixadoAntes ? "+" : "-") + " 3 where codproduto = 1";
            EXPECT_EQ(ComOutraCopia(outra,
                                    [&] {
                                        if (baixadoAntes)
                                            saida.VoltaOperacao(tipo, operacao, false);
                                        else
                                            saida.BaixaItem(tipo, seq);
                                    }),
                      "");
            EXPECT_EQ(Quantidade(1), baixadoAntes ? 10 : 7);
        }
    }

    // Everything a stock step may change: quantities, productions and their lines, and the marks of
    // every item table, as one text to compare before and after.
    std::string EstadoEstoque()
    {
        return Valor(
            "select concat_ws(E'\\n',"
            " (select string_agg(codproduto || '=' || coalesce(quantidade::text, 'null'), ' ' order by codproduto) from produto),"
            " (select string_agg(concat_ws(':', codproducao, status, codprodutogerado, qtdproducao, codentrega, codpedido, codcompra,"
            "   codordemproducao, sequenciaitem, tipoentrada), ' ' order by codproducao) from producao),"
            " (select string_agg(concat_ws(':', sequencia, codproducao, codprodutoproducao, quantidadeunt, quantidadetot), ' '"
            "   order by sequencia) from producaoproduto),"
            " (select string_agg(concat_ws(':', sequencia, baixouestoque, voltouestoque, codproducao, codbaixar, quantidadeproduto), ' '"
            "   order by sequencia) from produtoentrega),"
            " (select string_agg(concat_ws(':', sequencia, baixouestoque, voltouestoque, codproducao, codbaixar, quantidadeproduto), ' '"
            "   order by sequencia) from produtopedido),"
            " (select string_agg(concat_ws(':', codprodutocompra, subiuestoque, codbaixarnoestoque, quantidadebaixar, codproducao), ' '"
            "   order by codprodutocompra) from produtocompra),"
            " (select string_agg(concat_ws(':', codordemproducaoproduto, baixouestoque, voltouestoque, codproducao), ' '"
            "   order by codordemproducaoproduto) from ordemproducaoproduto),"
            " (select string_agg(concat_ws(':', codloteprodutovendanf, cancelado, voltouestoque), ' ' order by codloteprodutovendanf)"
            "   from loteprodutovendanf),"
            " (select string_agg(codloteproduto || '=' || quantidadelote, ' ' order by codloteproduto) from loteproduto))");
    }

    std::string FTabelaFalha;

    static std::string Numero(double v)
    {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    }
};

} // namespace QuorvaneTest
