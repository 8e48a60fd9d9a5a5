#pragma once
// One partial payment toward a table order (Codpedido) or a delivery (Codentrega): its payment method,
// the amount, the change and what a card terminal or a PIX transfer reported. On PostgreSQL every read
// joins the payment method (an inner join: a payment whose method row is missing is never read), and
// RestLivroCaixa and CodPlanoDeContasCaixa come from that row, never written.
//
// The record lives with the orders because the delivery and table-order look-ups hand out lists of it;
// the payment routines (payment methods, the save of a partial payment) build on it from above.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TPagamentoParcial : TzvEntidade {
    ZV_ENTIDADE(TPagamentoParcial, Tabela("pagamentoparcial", "pagamentos", "p"),
                RelacionamentoPg(" inner join formapagamento fp on fp.codformapagamento = p.codformapagamento "))
    ZV_PROP(int,                 Codpagamentoparcial,   Campo("codpagamentoparcial", "id", ""), PKPg | PKMy | AutoIncMy)
    ZV_PROP(int,                 Codpedido,             Campo("codpedido", "", "p"), FKPg | IgnoreMy)
    ZV_PROP(int,                 Codformapagamento,     Campo("codformapagamento", "forma_pagamento_app_id", "p"), FKPg | FKMy)
    ZV_PROP(double,              Valorpago,             Campo("valorpago", "valor", "p"), FormatField(10, 4))
    ZV_PROP(QString,             Nomepagador,           Campo("nomepagador", "nomepagador", "p"), FormatField(15, 0))
    ZV_PROP(QString,             Descformapgto,         Campo("descformapgto", "descricao", "p"), FormatField(50, 0))
    ZV_PROP(TTime,               Horapagamento,         Campo("horapagamento", "horapagamento", "p"))
    ZV_PROP(double,              Troco,                 Campo("troco", "troco", "p"), FormatField(10, 4))
    ZV_PROP(int,                 Codentrega,            Campo("codentrega", "venda_caixa_id", "p"), FKPg)
    ZV_PROP(TDateTime,           Datahorainsercao,      Campo("datahorainsercao", "created_at", "p"))
    ZV_PROP(bool,                Cancelado,             Campo("cancelado", "cancelado", "p"))
    ZV_PROP(int,                 Codmovimentoacumulado, Campo("codmovimentoacumulado", "abertura_id", "p"), FKPg | FKMy)
    ZV_PROP(int,                 Codcaixa,              Campo("codcaixa", "", "p"), FKPg | IgnoreMy)
    ZV_PROP(QString,             Imei,                  Campo("imei", "imei", "p"), FormatField(200, 0))
    ZV_PROP(int,                 Codapp,                Campo("codapp", "codapp", "p"), FKPg | FKMy)
    ZV_PROP(QString,             Uuid,                  Campo("uuid", "uuid", "p"), FormatField(36, 0))
    ZV_PROP(int,                 Codmovimentoapp,       Campo("codmovimentoapp", "codmovimentoapp", "p"), FKPg | FKMy)
    ZV_PROP(QString,             Pay_cnpj,              Campo("pay_cnpj", "pay_cnpj", "p"))
    ZV_PROP(QString,             Pay_bandeira,          Campo("pay_bandeira", "pay_bandeira", "p"))
    ZV_PROP(QString,             Pay_cartao,            Campo("pay_cartao", "pay_cartao", "p"))
    ZV_PROP(QString,             Pay_operacao,          Campo("pay_operacao", "pay_operacao", "p"))
    ZV_PROP(QString,             Pay_valor,             Campo("pay_valor", "pay_valor", "p"))
    ZV_PROP(QString,             Pay_tipo,              Campo("pay_tipo", "pay_tipo", "p"))
    ZV_PROP(QString,             Pay_data,              Campo("pay_data", "pay_data", "p"))
    ZV_PROP(QString,             Pay_hora,              Campo("pay_hora", "pay_hora", "p"))
    ZV_PROP(QString,             Pay_nsu,               Campo("pay_nsu", "pay_nsu", "p"))
    ZV_PROP(QString,             Pay_aid,               Campo("pay_aid", "pay_aid", "p"))
    ZV_PROP(QString,             Pay_ns,                Campo("pay_ns", "pay_ns", "p"))
    ZV_PROP(QString,             Pay_parcelas,          Campo("pay_parcelas", "pay_parcelas", "p"))
    ZV_PROP(QString,             Pay_tipo_operacao,     Campo("pay_tipo_operacao", "pay_tipo_operacao", "p"))
    ZV_PROP(QString,             Ferivonpay_tipo,       Campo("ferivonpay_tipo", "ferivonpay_tipo", "p"), FormatField(20, 0))
    ZV_PROP(QString,             Pix_psp,               Campo("pix_psp", "pix_psp", "p"), FormatField(150, 0))
    ZV_PROP(QString,             Pix_chave,             Campo("pix_chave", "pix_chave", "p"), FormatField(150, 0))
    ZV_PROP(QString,             Pix_pagador,           Campo("pix_pagador", "pix_pagador", "p"), FormatField(150, 0))
    ZV_PROP(QString,             Pix_pagador_documento, Campo("pix_pagador_documento", "pix_pagador_documento", "p"), FormatField(30, 0))
    ZV_PROP(QString,             Pix_endtoendid,        Campo("pix_endtoendid", "pix_endtoendid", "p"), FormatField(150, 0))
    ZV_PROP(QString,             Pix_txid,              Campo("pix_txid", "pix_txid", "p"), FormatField(150, 0))
    ZV_PROP(int,                 Sequenciaapp,          Campo("sequenciaapp", "sequenciaapp", "p"), FKPg | FKMy)
    ZV_PROP(QString,             Pay_atk,               Campo("pay_atk", "pay_atk", "p"))
    ZV_PROP(bool,                RestLivroCaixa,        Campo("restlivrocaixa", "restlivrocaixa", "fp"), CampoJoinPg | IgnoreMy)
    ZV_PROP(int,                 CodPlanoDeContasCaixa, Campo("codplanodecontascaixa", "codplanodecontascaixa", "fp"), CampoJoinPg | IgnoreMy)
    ZV_PROP(int,                 CodRespostaTef,        Campo("codrespostatef", "codrespostatef", "p"), FKPg | FKMy)
    ZV_PROP(bool,                Tef,                   Campo("tef", "tef", "p"))
    ZV_PROP(bool,                Vinculado,             Campo("vinculado", "vinculado", "p"))
    ZV_PROP(QString,             Pay_DocumentoVinculado, Campo("pay_documentovinculado", "pay_documentovinculado", "p"))
    ZV_PROP(QString,             RespostaSipag,         Campo("respostasipag", "respostasipag", "p"))
    ZV_PROP(bool,                CanceladoPos,          Campo("canceladopos", "canceladopos", "p"))
    ZV_PROP(Nullable<TDateTime>, CanceladoPos_Data,     Campo("canceladopos_data", "canceladopos_data", "p"))
    ZV_PROP(QString,             ArqBackup,             Campo("arqbackup", "arqbackup", "p"))
    ZV_PROP(Nullable<int>,       Codtransacaopagamento, Campo("codtransacaopagamento", "codtransacaopagamento", "p"), FKPg | FKMy)
    ZV_PROP(Nullable<QString>,   Forma_Pagamento,       Campo("forma_pagamento", "forma_pagamento", "p"), IgnorePg)
    ZV_PROP(double,              desconto,              Campo("desconto", "desconto", "p"))
    ZV_PROP(double,              acrescimo,             Campo("acrescimo", "acrescimo", "p"))
};
