#pragma once
// A staff member of the shop: the login's user name and password, the administrator flag, the
// permissions in the family's app (App_*) and in the restaurant's reports and cancellations (rest_*),
// and a few values of the staff member's seller row, which PostgreSQL joins in (vendedor v). On MySQL the
// record is funcionario_apps alone, where the seller values are plain columns.
//
// A staff member without a seller row reads 0/False in the joined columns; one with several seller rows
// comes back once per seller row. Inativo is read from the seller row but written to funcionario's own
// column (writes name bare columns). Senha is a secret: it stays in the record and its JSON form, and
// nothing here puts it in a log line or a message.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TFuncionario : TzvEntidade {
    ZV_ENTIDADE(TFuncionario, Tabela("funcionario", "funcionario_apps", "f"),
                RelacionamentoPg(" left join vendedor v on v.codfuncionario = f.codfuncionario "))
    ZV_PROP(int,       Codfuncionario,                                Campo("codfuncionario", "codfuncionario", "f", "f"), PKPg | PKMy)
    ZV_PROP(int,       Codvendedor,                                   Campo("codvendedor", "codvendedor", "v", "f"), CampoJoinPg)
    ZV_PROP(int,       Usuario_id,                                    Campo("usuario_id", "usuario_id", "", "f"), IgnorePg | FKMy)
    ZV_PROP(QString,   Nome,                                          Campo("nome", "nome", "f", "f"), FormatField(41, 0))
    ZV_PROP(QString,   Usuario,                                       Campo("usuario", "usuario", "f", "f"), FormatField(20, 0))
    ZV_PROP(QString,   Senha,                                         Campo("senha", "senha", "f", "f"), FormatField(20, 0))
    ZV_PROP(bool,      Administrador,                                 Campo("administrador", "administrador", "f", "f"))
    ZV_PROP(bool,      App_cardapio,                                  Campo("app_cardapio", "app_cardapio", "f", "f"))
    ZV_PROP(int,       App_codmesa,                                   Campo("app_codmesa", "app_codmesa", "f", "f"))
    ZV_PROP(bool,      App_cliente,                                   Campo("app_cliente", "app_cliente", "f", "f"))
    ZV_PROP(bool,      App_consultaproduto,                           Campo("app_consultaproduto", "app_consultaproduto", "f", "f"))
    ZV_PROP(bool,      App_solicitacaoproduto,                        Campo("app_solicitacaoproduto", "app_solicitacaoproduto", "f", "f"))
    ZV_PROP(bool,      App_coleta,                                    Campo("app_coleta", "app_coleta", "f", "f"))
    ZV_PROP(bool,      App_rep,                                       Campo("app_rep", "app_rep", "f", "f"))
    ZV_PROP(bool,      App_conferenciaentrada,                        Campo("app_conferenciaentrada", "app_conferenciaentrada", "f", "f"))
    ZV_PROP(bool,      App_pedido,                                    Campo("app_pedido", "app_pedido", "f", "f"))
    ZV_PROP(bool,      App_pdv,                                       Campo("app_pdv", "app_pdv", "f", "f"))
    ZV_PROP(bool,      App_ficha,                                     Campo("app_ficha", "app_ficha", "f", "f"))
    ZV_PROP(bool,      App_mesa,                                      Campo("app_mesa", "app_mesa", "f", "f"))
    ZV_PROP(bool,      App_entrega,                                   Campo("app_entrega", "app_entrega", "f", "f"))
    ZV_PROP(bool,      App_balcao,                                    Campo("app_balcao", "app_balcao", "f", "f"))
    ZV_PROP(bool,      App_ingresso,                                  Campo("app_ingresso", "app_ingresso", "f", "f"))
    ZV_PROP(bool,      App_ativo,                                     Campo("app_ativo", "app_ativo", "f", "f"))
    ZV_PROP(bool,      App_Exibir_Fp_Restrita,                        Campo("app_exibir_fp_restrita", "app_exibir_fp_restrita", "f", "f"))
    ZV_PROP(bool,      Ultilizarmultiplosprecostabelapreco,           Campo("ultilizarmultiplosprecostabelapreco", "ultilizarmultiplosprecostabelapreco", "v", "f"), CampoJoinPg)
    ZV_PROP(double,    Valormaxdesconto,                              Campo("valormaxdesconto", "valormaxdesconto", "v", "f"), CampoJoinPg, FormatField(10, 2))
    ZV_PROP(TDateTime, Updated_at,                                    Campo("updated_at", "updated_at", "f", "f"))
    ZV_PROP(TDateTime, Created_at,                                    Campo("created_at", "created_at", "f", "f"))
    ZV_PROP(int,       Empresa_id,                                    Campo("empresa_id", "empresa_id", "", "f"), IgnorePg | PKMy)
    ZV_PROP(int,       CodCidade,                                     Campo("codcidade", "codcidade", "f"), IgnoreMy | FKPg)
    ZV_PROP(bool,      Inativo,                                       Campo("inativo", "inativo", "v"), IgnoreMy)
    ZV_PROP(bool,      App_Receber,                                   Campo("app_receber", "app_receber", "f", "f"))
    ZV_PROP(bool,      App_AlterarQuantidadeProduto,                  Campo("app_alterarquantidadeproduto", "app_alterarquantidadeproduto", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_listamesa,                 Campo("rest_rel_fechamento_listamesa", "rest_rel_fechamento_listamesa", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_listaentrega,              Campo("rest_rel_fechamento_listaentrega", "rest_rel_fechamento_listaentrega", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_totalizadores,             Campo("rest_rel_fechamento_totalizadores", "rest_rel_fechamento_totalizadores", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_totalizadoresporpagamento, Campo("rest_rel_fechamento_totalizadoresporpagamento", "rest_rel_fechamento_totalizadoresporpagamento", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_pagamentoportipo,          Campo("rest_rel_fechamento_pagamentoportipo", "rest_rel_fechamento_pagamentoportipo", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_movimentocaixa,            Campo("rest_rel_fechamento_movimentocaixa", "rest_rel_fechamento_movimentocaixa", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_comissao,                  Campo("rest_rel_fechamento_comissao", "rest_rel_fechamento_comissao", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_vendaporvendedor,          Campo("rest_rel_fechamento_vendaporvendedor", "rest_rel_fechamento_vendaporvendedor", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_produtos,                  Campo("rest_rel_fechamento_produtos", "rest_rel_fechamento_produtos", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_cancelamentos,             Campo("rest_rel_fechamento_cancelamentos", "rest_rel_fechamento_cancelamentos", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_produtocancelado,          Campo("rest_rel_fechamento_produtocancelado", "rest_rel_fechamento_produtocancelado", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_pagamentodetalhado,        Campo("rest_rel_fechamento_pagamentodetalhado", "rest_rel_fechamento_pagamentodetalhado", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_cancelamentoproduto,                      Campo("rest_cancelamentoproduto", "rest_cancelamentoproduto", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_cancelamentomesa,                         Campo("rest_cancelamentomesa", "rest_cancelamentomesa", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_cancelamentoentrega,                      Campo("rest_cancelamentoentrega", "rest_cancelamentoentrega", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento,                           Campo("rest_rel_fechamento", "rest_rel_fechamento", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_entrega,                              Campo("rest_rel_entrega", "rest_rel_entrega", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_curvaabc,                             Campo("rest_rel_curvaabc", "rest_rel_curvaabc", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_mensalista,                           Campo("rest_rel_mensalista", "rest_rel_mensalista", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_produtos,                             Campo("rest_rel_produtos", "rest_rel_produtos", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_ajusteformapagamento,                 Campo("rest_rel_ajusteformapagamento", "rest_rel_ajusteformapagamento", "f"), IgnoreMy)
    ZV_PROP(int,       rest_rel_fechamento_horas_maximo_intervalo,    Campo("rest_rel_fechamento_horas_maximo_intervalo", "rest_rel_fechamento_horas_maximo_intervalo", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_permitir_zerarcomissao,                   Campo("rest_permitir_zerarcomissao", "rest_permitir_zerarcomissao", "f"), IgnoreMy)
    ZV_PROP(bool,      rest_rel_fechamento_comissaozerada,            Campo("rest_rel_fechamento_comissaozerada", "rest_rel_fechamento_comissaozerada", "f"), IgnoreMy)
    ZV_PROP(bool,      App_ValidaFicha_Ingresso,                      Campo("app_validaficha_ingresso", "app_validaficha_ingresso", "f", "f"))
    ZV_PROP(bool,      App_Producao,                                  Campo("app_producao", "app_producao", "f"), IgnoreMy)
    ZV_PROP(bool,      App_pagamentoavulso,                           Campo("app_pagamentoavulso", "app_pagamentoavulso", "f", "f"))
    ZV_PROP(bool,      App_Alterar_Produto_Bloqueado,                 Campo("app_alterar_produto_bloqueado", "app_alterar_produto_bloqueado", "f"), IgnoreMy)
    ZV_PROP(double,    Saldo_dc,                                      Campo("saldo_dc", "saldo_dc", "v", "f"), CampoJoinPg)
    ZV_PROP(bool,      Entregador,                                    Campo("entregador", "entregador", "f"), IgnoreMy)
    ZV_PROP(bool,      App_alterar_foto_produto,                      Campo("app_alterar_foto_produto", "app_alterar_foto_produto", "f"), IgnoreMy)
    ZV_PROP(bool,      Respvisor,                                     Campo("respvisor", "respvisor", "f"), IgnoreMy)
};
