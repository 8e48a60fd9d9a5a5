#pragma once
// One line of a table-service order (produtopedido): product, quantity, prices, waiter, state, print mark
// and note, with the five columns in which the stock engine records what it did with the line. Mapped on
// PostgreSQL only. A line carries its add-ons and options in memory (never read or written by the data
// access) and turns note, options and add-ons into the kitchen note text (GetObs).
#include "orders/DTOAcrescimo.h"
#include "orders/DTOOpcoesItens.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TProdutoPedido : TzvEntidade {
    ZV_ENTIDADE(TProdutoPedido, Tabela("produtopedido", "", "pp"),
                RelacionamentoPg(" inner join produto p on p.codproduto=pp.codproduto  left join vendedor v on "
                                 "v.codvendedor = pp.codvendedor  left join grupo g on g.codgrupo = p.codgrupo "))
    ZV_PROP(int,                       Sequencia,                 Campo("sequencia", "", "pp"), PKPg)
    ZV_PROP(int,                       Codproduto,                Campo("codproduto", "", "pp"), FKPg)
    ZV_PROP(int,                       Codpedido,                 Campo("codpedido", "", "pp"), FKPg)
    ZV_PROP(double,                    Acrescimo,                 Campo("acrescimo", "", "pp"))
    ZV_PROP(int,                       Codmesaorigem,             Campo("codmesaorigem", "", "pp"), FKPg)
    ZV_PROP(int,                       Codprodutopedido,          Campo("codprodutopedido", "", "pp"))
    ZV_PROP(int,                       Codvendedor,               Campo("codvendedor", "", "pp"), FKPg)
    ZV_PROP(TDateTime,                 Datahoraimpressao,         Campo("datahoraimpressao", "", "pp"))
    ZV_PROP(TDateTime,                 Datahorainsercao,          Campo("datahorainsercao", "", "pp"))
    ZV_PROP(double,                    Desconto,                  Campo("desconto", "", "pp"))
    ZV_PROP(QString,                   Imei,                      Campo("imei", "", "pp"), FormatField(200, 0))
    ZV_PROP(QString,                   Observacoes,               Campo("observacoes", "", "pp"))
    ZV_PROP(QString,                   Prioridade,                Campo("prioridade", "", "pp"), FormatField(1, 0))
    ZV_PROP(double,                    Quantidade,                Campo("quantidade", "", "pp"))
    ZV_PROP(QString,                   Referencia,                Campo("referencia", "", "pp"), FormatField(100, 0))
    ZV_PROP(int,                       Sequenciaapp,              Campo("sequenciaapp", "", "pp"))
    ZV_PROP(QString,                   Situacao,                  Campo("situacao", "", "pp"), FormatField(13, 0))
    ZV_PROP(double,                    Totalproduto,              Campo("totalproduto", "", "pp"))
    ZV_PROP(double,                    Valortotal,                Campo("valortotal", "", "pp"))
    ZV_PROP(double,                    Valorunitario,             Campo("valorunitario", "", "pp"))
    ZV_PROP(int,                       Sequenciaacrescimo,        Campo("sequenciaacrescimo", "", "pp"))
    ZV_PROP(QString,                   Garcon,                    Campo("nome", "", "v"), AliasCampo("garcon"), FormatField(41, 0), CampoJoinPg)
    ZV_PROP(int,                       Codgrupo,                  Campo("codgrupo", "", "p"), CampoJoinPg)
    ZV_PROP(Nullable<int>,             Codproduto_fachada,        Campo("codproduto_fachada", "", "p"), CampoJoinPg | IgnoreMy)
    ZV_PROP(QString,                   Grupo,                     Campo("nomegrupo", "", "g"), FormatField(120, 0), CampoJoinPg)
    ZV_PROP(QString,                   Descricao,                 Campo("descricao", "", "p"), FormatField(50, 0), CampoJoinPg)
    ZV_PROP(QString,                   Tipo,                      Campo("tipo", "", "p"), FormatField(20, 0), CampoJoinPg)
    ZV_PROP(bool,                      NaoCobrarTaxa,             Campo("naocobrartaxa", "", "p"), CampoJoinPg)
    ZV_PROP(TObjectList<TAcrescimo>,   Acrescimos,                Campo("acrescimos", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(TObjectList<TOpcoesItens>, Opcoes,                    Campo("opcoes", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(QString,                   impressao,                 Campo("impressao", "", "pp"), FormatField(1, 0), VazioNull)
    ZV_PROP(QString,                   MotivoCancelamento,        Campo("motivocancelamento", "", "pp"), FormatField(200, 0))
    ZV_PROP(bool,                      Rodizio,                   Campo("rodizio", "", "pp"))
    ZV_PROP(bool,                      BaixouEstoque,             Campo("baixouestoque", "", "pp"))
    ZV_PROP(int,                       CodProducao,               Campo("codproducao", "", "pp"), FKPg)
    ZV_PROP(double,                    QuantidadeProduto,         Campo("quantidadeproduto", "", "pp"))
    ZV_PROP(int,                       CodBaixar,                 Campo("codbaixar", "", "pp"), FKPg)
    ZV_PROP(bool,                      VoltouEstoque,             Campo("voltouestoque", "", "pp"))
    ZV_PROP(QString,                   VersaoApp,                 Campo("versaoapp", "", "pp"))
    ZV_PROP(bool,                      IndicadorRodizio,          Campo("indicadorrodizio", "", "p"), CampoJoinPg | IgnoreMy)
    ZV_PROP(int,                       Seq_Principal_Adicional,   Campo("seq_principal_adicional", "", "pp"))
    ZV_PROP(Nullable<int>,             Codprodutogrupoadicionais, Campo("codprodutogrupoadicionais", "", "pp"), FKPg | IgnoreMy)

    // The kitchen note: "OBS: " and the note, the options, the add-on heading (blank gives "ACRESC:")
    // with the add-ons. QuebrarLinha false: at most three lines joined by CR LF, none after the last;
    // true: one line per option and add-on, each line ending with CR LF.
    QString GetObs(const QString& _IdentificacaoAcrescimo, bool QuebrarLinha) const;

private:
    QString GetObsLinhaUnica(const QString& aPrefixo) const;
    QString GetObsQuebraLinha(const QString& aPrefixo) const;
};
