#pragma once
// One payment of a point-of-sale sale (pgtomovimentoecf): payment method, amount and change, cash register
// and session, the card, TEF and PIX data as received, and the cancellation marks. Every read joins the
// payment method (fp) by an inner join, so a payment whose method row is missing is never read; the
// method's NFC-e name and settings come from that row, read only. Empresa_id, Venda_Id and
// FormaPagamentoApp_Id exist on the multi-company side only and read 0 here. This program only reads
// sale payments.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TPgtoVenda : TzvEntidade {
    ZV_ENTIDADE(TPgtoVenda, Tabela("pgtomovimentoecf", "", "pg"),
                RelacionamentoPg(" inner join formapagamento fp on fp.codformapagamento = pg.codformapagamento "))
    ZV_PROP(int,                  Empresa_id,                  Campo("empresa_id", "empresa_id", "pg"), IgnorePg | PKMy)
    ZV_PROP(int,                  Codpgtomovimentoecf,         Campo("codpgtomovimentoecf", "", "pg"), PKPg)
    ZV_PROP(int,                  Codvenda,                    Campo("codvenda", "", "pg"), FKPg)
    ZV_PROP(int,                  Venda_Id,                    Campo("venda_id", "", "pg"), FKMy | IgnorePg)
    ZV_PROP(int,                  Codformapagamento,           Campo("codformapagamento", "", "pg"), FKPg)
    ZV_PROP(int,                  FormaPagamentoApp_Id,        Campo("formapagamentoapp_id", "", "pg"), IgnorePg | FKMy)
    ZV_PROP(QString,              FormaPagamento,              Campo("formapagamento", "formapagamento", "pg"), FormatField(40, 0))
    ZV_PROP(QString,              NomePagamentoNfce,           Campo("nomepagamentonfce", "", "fp"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(double,               Valorpago,                   Campo("valorpago", "", "pg"))
    ZV_PROP(double,               Troco,                       Campo("troco", "", "pg"))
    ZV_PROP(QString,              Ecf,                         Campo("ecf", "", "pg"), FormatField(4, 0))
    ZV_PROP(bool,                 Vinculado,                   Campo("vinculado", "", "pg"))
    ZV_PROP(bool,                 Cancelado,                   Campo("cancelado", "", "pg"))
    ZV_PROP(TDateTime,            Datahora,                    Campo("datahora", "", "pg"))
    ZV_PROP(QString,              Nsu,                         Campo("nsu", "", "pg"), FormatField(20, 0))
    ZV_PROP(int,                  Codcaixa,                    Campo("codcaixa", "", "pg"))
    ZV_PROP(bool,                 Prazo,                       Campo("prazo", "", "pg"))
    ZV_PROP(bool,                 Cheque,                      Campo("cheque", "", "pg"))
    ZV_PROP(bool,                 Tef,                         Campo("tef", "", "pg"))
    ZV_PROP(bool,                 Guiacheque,                  Campo("guiacheque", "", "pg"))
    ZV_PROP(bool,                 Cartaopos,                   Campo("cartaopos", "", "pg"))
    ZV_PROP(int,                  Codmovimentoacumulado,       Campo("codmovimentoacumulado", "", "pg"))
    ZV_PROP(QString,              Status,                      Campo("status", "", "pg"), FormatField(20, 0))
    ZV_PROP(QString,              Pay_tipo_operacao,           Campo("pay_tipo_operacao", "", "pg"))
    ZV_PROP(double,               ValorDescontoCupom,          Campo("valordescontocupom", "", "pg"))
    ZV_PROP(double,               ValorAcrescimoCupom,         Campo("valoracrescimocupom", "", "pg"))
    ZV_PROP(int,                  CodPromocao,                 Campo("codpromocao", "", "pg"), FKPg)
    ZV_PROP(int,                  CodRespostaTef,              Campo("codrespostatef", "", "pg"), FKPg)
    ZV_PROP(int,                  CodRespostaTefCancelamento,  Campo("codrespostatefcancelamento", "", "pg"), FKPg)
    ZV_PROP(bool,                 PixPsp,                      Campo("pixpsp", "", "pg"))
    ZV_PROP(int,                  CodPedidoVenda,              Campo("codpedidovenda", "", "pg"), FKPg)
    ZV_PROP(int,                  CodPgtoPedidoVenda,          Campo("codpgtopedidovenda", "", "pg"), FKPg)
    ZV_PROP(bool,                 PdvLivroCaixa,               Campo("pdvlivrocaixa", "", "fp"), CampoJoinPg)
    ZV_PROP(int,                  CodPlanoDeContasCaixa,       Campo("codplanodecontascaixa", "", "fp"), CampoJoinPg)
    ZV_PROP(QString,              TipoTratamento,              Campo("tipotratamento", "", "fp"), CampoJoinPg)
    ZV_PROP(int,                  Sequenciaapp,                Campo("sequenciaapp", "sequenciaapp", "pg"), FKPg | FKMy)
    ZV_PROP(QString,              Imei,                        Campo("imei", "imei", "pg"), FormatField(200, 0))
    ZV_PROP(QString,              pay_cnpj,                    Campo("pay_cnpj", "pay_cnpj", "pg"))
    ZV_PROP(QString,              pay_bandeira,                Campo("pay_bandeira", "pay_bandeira", "pg"))
    ZV_PROP(QString,              pay_cartao,                  Campo("pay_cartao", "pay_cartao", "pg"))
    ZV_PROP(QString,              pay_operacao,                Campo("pay_operacao", "pay_operacao", "pg"))
    ZV_PROP(QString,              pay_valor,                   Campo("pay_valor", "pay_valor", "pg"))
    ZV_PROP(QString,              pay_tipo,                    Campo("pay_tipo", "pay_tipo", "pg"))
    ZV_PROP(QString,              pay_data,                    Campo("pay_data", "pay_data", "pg"))
    ZV_PROP(QString,              pay_hora,                    Campo("pay_hora", "pay_hora", "pg"))
    ZV_PROP(QString,              pay_nsu,                     Campo("pay_nsu", "pay_nsu", "pg"))
    ZV_PROP(QString,              pay_aid,                     Campo("pay_aid", "pay_aid", "pg"))
    ZV_PROP(QString,              pay_ns,                      Campo("pay_ns", "pay_ns", "pg"))
    ZV_PROP(QString,              pay_parcelas,                Campo("pay_parcelas", "pay_parcelas", "pg"))
    ZV_PROP(QString,              pay_atk,                     Campo("pay_atk", "pay_atk", "pg"))
    ZV_PROP(QString,              pay_documentovinculado,      Campo("pay_documentovinculado", "pay_documentovinculado", "pg"))
    ZV_PROP(QString,              pix_psp,                     Campo("pix_psp", "pix_psp", "pg"))
    ZV_PROP(QString,              pix_chave,                   Campo("pix_chave", "pix_chave", "pg"))
    ZV_PROP(QString,              pix_pagador,                 Campo("pix_pagador", "pix_pagador", "pg"))
    ZV_PROP(QString,              pix_pagador_documento,       Campo("pix_pagador_documento", "pix_pagador_documento", "pg"))
    ZV_PROP(QString,              pix_endtoendid,              Campo("pix_endtoendid", "pix_endtoendid", "pg"))
    ZV_PROP(QString,              pix_txid,                    Campo("pix_txid", "pix_txid", "pg"))
    ZV_PROP(QString,              RespostaSipag,               Campo("respostasipag", "respostasipag", "pg"))
    ZV_PROP(bool,                 CanceladoPos,                Campo("canceladopos", "canceladopos", "pg"))
    ZV_PROP(Nullable<TDateTime>,  CanceladoPos_Data,           Campo("canceladopos_data", "canceladopos_data", "pg"))
    ZV_PROP(QString,              ArqBackup,                   Campo("arqbackup", "arqbackup", "pg"))
    ZV_PROP(Nullable<int>,        Codtransacaopagamento,       Campo("codtransacaopagamento", "", "pg"), FKPg)
    ZV_PROP(Nullable<int>,        Codpedidocomanda,            Campo("codpedidocomanda", "", ""), IgnoreMy)
};
