#pragma once
// A product origin line: a final product tied to an origin product with the quantity of the origin that
// one unit of the final product stands for. For a "Produto Baixar" or "Acréscimo" product its first line
// is the linked product that leaves stock in its place (Quantidade is the factor); for a "Composto" the
// lines are its recipe. Every read joins the origin product (alias p): its stock comes back as qtdorigem,
// apart from the line's own quantidade, and a line whose origin product has no row is never read.
// PostgreSQL only; the program never writes these lines.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

struct TProdutoOrigemFinal : TzvEntidade {
    ZV_ENTIDADE(TProdutoOrigemFinal, Tabela("produtoorigemfinal", "", "pof"),
                RelacionamentoPg("inner join produto p on p.codproduto = pof.codprodutoorigem"))
    ZV_PROP(int,     Empresa_id,            Campo("empresa_id", "empresa_id", "pof"), IgnorePg | PKMy)
    ZV_PROP(int,     Id,                    Campo("id", "", "pof"), PKPg)
    ZV_PROP(int,     Codprodutoorigem,      Campo("codprodutoorigem", "", "pof"), FKPg)
    ZV_PROP(int,     Codprodutofinal,       Campo("codprodutofinal", "", "pof"), FKPg)
    ZV_PROP(double,  Quantidade,            Campo("quantidade", "", "pof"))
    ZV_PROP(QString, Tipo,                  Campo("tipo", "", "pof"), FormatField(10, 0))
    ZV_PROP(bool,    Registraritem,         Campo("registraritem", "", "pof"))
    ZV_PROP(bool,    Descontarpreco,        Campo("descontarpreco", "", "pof"))
    ZV_PROP(double,  Precoreceita,          Campo("precoreceita", "", "pof"))
    ZV_PROP(double,  QtdOrigem,             Campo("quantidade", "", "p"), AliasCampo("qtdorigem"), CampoJoinPg)
    // A column of the origin product: read from the join, never written to the line's own table (which
    // has no such column).
    ZV_PROP(bool,    Permitivendernegativo, Campo("permitivendernegativo", "", "p"), CampoJoinPg)
    ZV_PROP(double,  CustoDeCompra,         Campo("custodecompra", "", "p"), CampoJoinPg)
    ZV_PROP(double,  CustoReal,             Campo("custoreal", "", "p"), CampoJoinPg)
    ZV_PROP(double,  PercentualPreco,       Campo("percentualpreco", "", "pof"))
};
