#pragma once
// One row of a delivery or counter order (produtoentrega): a main item, or an add-on row that points to
// its main item through Sequenciaacrescimo (0 on a main item). While an order is imported a main item
// carries its add-ons and options in memory (Acrescimos, Opcoes: owned, never read or written by the
// data access); before it is stored its observation becomes the kitchen note of GetObsComAcrescimo.
// The stock columns (BaixouEstoque … VoltouEstoque) are written only by the stock exit.
#include "orders/DTOAcrescimo.h"
#include "orders/DTOOpcoesItens.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TProdutoEntrega : TzvEntidade {
    ZV_ENTIDADE(TProdutoEntrega, Tabela("produtoentrega", "item_venda_caixas", "pe"),
                RelacionamentoPg(" inner join produto p on p.codproduto = pe.codproduto  inner join entrega e on "
                                 "e.codentrega = pe.codentrega  left join grupo g on g.codgrupo = p.codgrupo "),
                RelacionamentoMy(" inner join produtos p on p.id = pe.produto_id "))
    ZV_PROP(int,                       Sequencia,                             Campo("sequencia", "id", "pe"), PKPg | PKMy | AutoIncMy)
    ZV_PROP(int,                       Codentrega,                            Campo("codentrega", "venda_caixa_id", "pe"), FKPg)
    ZV_PROP(int,                       Codproduto,                            Campo("codproduto", "produto_id", "pe"), FKPg)
    ZV_PROP(int,                       Codapp,                                Campo("codapp", "codapp", "pe"))
    ZV_PROP(QString,                   Imei,                                  Campo("imei", "imei", "pe"), FormatField(200, 0))
    ZV_PROP(QString,                   Impressao,                             Campo("impressao", "", "pe"), IgnoreMy | VazioNull, FormatField(1, 0))
    ZV_PROP(QString,                   Observacoes,                           Campo("observacoes", "observacao", "pe"), FormatField(5000, 0))
    ZV_PROP(double,                    Quantidade,                            Campo("quantidade", "quantidade", "pe"), FormatField(10, 3))
    ZV_PROP(int,                       Sequenciaacrescimo,                    Campo("sequenciaacrescimo", "", "pe"), IgnoreMy)
    ZV_PROP(int,                       Sequenciaapp,                          Campo("sequenciaapp", "sequenciaapp", "pe"))
    ZV_PROP(double,                    Valortotal,                            Campo("valortotal", "valor_total", "pe"))
    ZV_PROP(double,                    Valorunitario,                         Campo("valorunitario", "valor", "pe"))
    ZV_PROP(int,                       Codpedidoapp,                          Campo("codpedidoapp", "codpedidoapp", "pe"))
    ZV_PROP(QString,                   Uuid,                                  Campo("uuid", "uuid", "pe"), FormatField(36, 0))
    ZV_PROP(TObjectList<TAcrescimo>,   Acrescimos,                            Campo("acrescimos", "acrescimos", ""), IgnorePg | IgnoreMy)
    ZV_PROP(bool,                      Cancelado,                             Campo("cancelado", "", "pe"), IgnoreMy)
    ZV_PROP(TDateTime,                 Data_Retorno,                          Campo("", "data_retorno", "pe"), IgnorePg)
    ZV_PROP(TDateTime,                 DataHoraInsercao,                      Campo("datahorainsercao", "", "pe"), IgnoreMy)
    ZV_PROP(bool,                      BaixouEstoque,                         Campo("baixouestoque", "", "pe"), IgnoreMy)
    ZV_PROP(int,                       CodProducao,                           Campo("codproducao", "", "pe"), FKPg | IgnoreMy)
    ZV_PROP(double,                    QuantidadeProduto,                     Campo("quantidadeproduto", "", "pe"), IgnoreMy)
    ZV_PROP(int,                       CodBaixar,                             Campo("codbaixar", "", "pe"), FKPg | IgnoreMy)
    ZV_PROP(bool,                      VoltouEstoque,                         Campo("voltouestoque", "", "pe"), IgnoreMy)
    ZV_PROP(QString,                   Tipo,                                  Campo("tipo", "", "p"), IgnoreMy | CampoJoinPg)
    ZV_PROP(bool,                      RegistrarItensCompostoIndividualmente, Campo("registraritenscompostoindividualmente", "", "p"), IgnoreMy | CampoJoinPg)
    ZV_PROP(int,                       Codgrupo,                              Campo("codgrupo", "", "p"), IgnoreMy | CampoJoinPg)
    ZV_PROP(Nullable<int>,             Codproduto_fachada,                    Campo("codproduto_fachada", "", "p"), CampoJoinPg | IgnoreMy)
    ZV_PROP(QString,                   Grupo,                                 Campo("nomegrupo", "", "g"), IgnoreMy | CampoJoinPg, FormatField(120, 0))
    ZV_PROP(QString,                   Descricao,                             Campo("descricao", "nome", "p"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString,                   Nomeimagemapi,                         Campo("nomeimagemapi", "imagem", "p"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString,                   Unidademedida,                         Campo("unidademedida", "unidade_venda", "p"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(TObjectList<TOpcoesItens>, Opcoes,                                Campo("opcoes", "opcoes", ""), IgnorePg | IgnoreMy)
    ZV_PROP(Nullable<int>,             QtdFicha,                              Campo("qtdficha", "qtdficha", "p"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(Nullable<TDateTime>,       Datahora_Validade,                     Campo("datahora_validade", "", "pe"), IgnoreMy)
    ZV_PROP(QString,                   StatusEntrega,                         Campo("status", "", "e"), IgnoreMy | CampoJoinPg, AliasCampo("statusentrega"))
    ZV_PROP(int,                       Seq_Principal_Adicional,               Campo("seq_principal_adicional", "seq_principal_adicional", "pe"))
    ZV_PROP(Nullable<int>,             Codprodutogrupoadicionais,             Campo("codprodutogrupoadicionais", "", "pe"), FKPg | IgnoreMy)
    ZV_PROP(QString,                   Evento_Local,                          Campo("evento_local", "evento_local", "pe"), FormatField(80, 0))
    ZV_PROP(QString,                   Evento_Horario,                        Campo("evento_horario", "evento_horario", "pe"), FormatField(20, 0))
    ZV_PROP(QString,                   Evento_Setor,                          Campo("evento_setor", "evento_setor", "pe"), FormatField(60, 0))
    ZV_PROP(QString,                   Evento_Codigo_Prefixo,                 Campo("evento_codigo_prefixo", "evento_codigo_prefixo", "pe"), FormatField(8, 0))
    ZV_PROP(Nullable<TDateTime>,       Evento_Data,                           Campo("evento_data", "evento_data", "pe"))

    // The kitchen note of the item: its observation, options and add-ons as lines that each end with
    // CR LF, in the layout the configuration chooses (configuracao2.identificacaoacrescimo as the add-on
    // heading, rest_quebrarlinhaobsitens for one line per option and add-on). Reads both settings on
    // every call; an empty configuracao2 raises "Argument out of range". Changes nothing in the record.
    QString GetObsComAcrescimo() const;
    // The same with the two settings given: the heading as configured (blank gives "ACRESC:") and the
    // line-break switch.
    QString GetObsComAcrescimo(const QString& aIdentificacaoAcrescimo, bool aQuebrarLinha) const;
};
