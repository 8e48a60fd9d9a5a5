#pragma once
// A table-service order (pedido): the bill of a restaurant table with its totals, dates, state flags and
// customer data, joined with its customer (c) and the sale it became (v); the joined columns are read
// only and empty when the order has neither. Mapped on PostgreSQL only.
//
// Produtos and Pagamentos are never read or written by the data access: the table look-up fills them
// when asked (main items, partial payments). The order owns what is placed there.
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOProdutoPedido.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TPedido : TzvEntidade {
    ZV_ENTIDADE(TPedido, Tabela("pedido", "", "p"),
                RelacionamentoPg(" left join cliente c on c.codcliente = p.codcliente  left join venda v on v.codvenda = p.codvenda"))
    ZV_PROP(int,                             CodPedido,                Campo("codpedido", "", "p"), PKPg)
    ZV_PROP(double,                          Acrescimo,                Campo("acrescimo", "", "p"))
    ZV_PROP(double,                          Acrescimopedido,          Campo("acrescimopedido", "", "p"))
    ZV_PROP(bool,                            Cancelado,                Campo("cancelado", "", "p"))
    ZV_PROP(int,                             Codmesa,                  Campo("codmesa", "", "p"), FKPg)
    ZV_PROP(int,                             Codvendedor,              Campo("codvendedor", "", "p"), FKPg)
    ZV_PROP(TDate,                           Dataemisao,               Campo("dataemisao", "", "p"))
    ZV_PROP(TDateTime,                       Datahoraabertura,         Campo("datahoraabertura", "", "p"))
    ZV_PROP(TDateTime,                       Datahorafechamento,       Campo("datahorafechamento", "", "p"))
    ZV_PROP(TDate,                           Datasaida,                Campo("datasaida", "", "p"))
    ZV_PROP(double,                          Descontopedido,           Campo("descontopedido", "", "p"))
    ZV_PROP(bool,                            Exportado,                Campo("exportado", "", "p"))
    ZV_PROP(bool,                            Fechado,                  Campo("fechado", "", "p"))
    ZV_PROP(QString,                         Horasaida,                Campo("horasaida", "", "p"), FormatField(5, 0))
    ZV_PROP(QString,                         Localizacao,              Campo("localizacao", "", "p"), FormatField(10, 0))
    ZV_PROP(int,                             Numpessoas,               Campo("numpessoas", "", "p"))
    ZV_PROP(double,                          Troco,                    Campo("troco", "", "p"))
    ZV_PROP(double,                          Valortotalcomissao,       Campo("valortotalcomissao", "", "p"))
    ZV_PROP(double,                          Valortotalnf,             Campo("valortotalnf", "", "p"))
    ZV_PROP(double,                          Valortotalproduto,        Campo("valortotalproduto", "", "p"))
    ZV_PROP(double,                          ValortotalProd,           Campo("valortotalprod", "", "p"))
    ZV_PROP(bool,                            Zerarcomissao,            Campo("zerarcomissao", "", "p"))
    ZV_PROP(double,                          ValorTotalGeral,          Campo("valortotalgeral", "", "p"))
    ZV_PROP(TObjectList<TProdutoPedido>,     Produtos,                 Campo("produtos", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(TObjectList<TPagamentoParcial>,  Pagamentos,               Campo("pagamentos", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(QString,                         Situacao,                 Campo("situacao", "", "p"), FormatField(100, 0))
    ZV_PROP(QString,                         MotivoCancelamentoPedido, Campo("motivocancelamentopedido", "", "p"), FormatField(255, 0))
    ZV_PROP(QString,                         NomeMesaCliente,          Campo("nomemesacliente", "", "p"), FormatField(100, 0))
    ZV_PROP(int,                             CodCliente,               Campo("codcliente", "", "p"), FKPg)
    ZV_PROP(int,                             CodVenda,                 Campo("codvenda", "", "p"), FKPg)
    ZV_PROP(QString,                         CnpjCpf,                  Campo("cnpjcpf", "", "p"), FormatField(18, 0))
    ZV_PROP(QString,                         RazaoSocialNome,          Campo("razaosocialnome", "", "c"), CampoJoinPg)
    ZV_PROP(int,                             NumeroNf,                 Campo("numeronf", "", "v"), CampoJoinPg)
    ZV_PROP(QString,                         Dfe_Status,               Campo("dfe_status", "", "v"), CampoJoinPg)
    ZV_PROP(QString,                         Telefone,                 Campo("telefone", "", "c"), CampoJoinPg)
    ZV_PROP(QString,                         Email,                    Campo("email", "", "c"), CampoJoinPg)
    ZV_PROP(int,                             CodCupomDesconto,         Campo("codcupomdesconto", "", "p"), FKPg | IgnoreMy)
    ZV_PROP(double,                          ValorCupomDesconto,       Campo("valorcupomdesconto", "", "p"), IgnoreMy)
    ZV_PROP(QString,                         TelefoneCliente,          Campo("telefonecliente", "", "p"), IgnoreMy)
    ZV_PROP(int,                             QtdRodizio,               Campo("qtdrodizio", "", "p"), IgnoreMy)
    ZV_PROP(QString,                         NomeCliente2,             Campo("nomecliente2", "nomecliente2", "p"), FormatField(100, 0))
};
