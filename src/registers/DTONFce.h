#pragma once
// The consumer invoice (NFC-e) of one point-of-sale sale: protocol, receipt, access key, the status with
// the tax authority's code and reason, the previous status, and the data of an invoice issued in
// contingency. The invoice, cancellation and voiding XML columns of nfce are not mapped and never read.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TNFce : TzvEntidade {
    ZV_ENTIDADE(TNFce, Tabela("nfce", "", "n"))
    ZV_PROP(int,       Codnfce,             Campo("codnfce", "", ""), PKPg | AutoIncPG)
    ZV_PROP(int,       Codvenda,            Campo("codvenda", "", ""), FKPg)
    ZV_PROP(QString,   Nprot,               Campo("nprot", "", ""), FormatField(20, 0))
    ZV_PROP(QString,   Recibo,              Campo("recibo", "", ""), FormatField(20, 0))
    ZV_PROP(QString,   Chnfe,               Campo("chnfe", "", ""), FormatField(44, 0))
    ZV_PROP(QString,   Status,              Campo("status", "", ""), FormatField(20, 0))
    ZV_PROP(QString,   Cstat,               Campo("cstat", "", ""), FormatField(5, 0))
    ZV_PROP(QString,   Xmotivo,             Campo("xmotivo", "", ""), FormatField(255, 0))
    ZV_PROP(TDateTime, Dhrecibo,            Campo("dhrecibo", "", ""))
    ZV_PROP(TDateTime, Dthoraretransmissao, Campo("dthoraretransmissao", "", ""))
    ZV_PROP(TDate,     Datanfce,            Campo("datanfce", "", ""))
    ZV_PROP(QString,   Statusanterior,      Campo("statusanterior", "", ""), FormatField(20, 0))
    ZV_PROP(bool,      Naoconfirmada,       Campo("naoconfirmada", "", ""))
    ZV_PROP(QString,   Xmotivoanterior,     Campo("xmotivoanterior", "", ""), FormatField(255, 0))
    ZV_PROP(TDateTime, Cont_dhcont,         Campo("cont_dhcont", "", ""))
    ZV_PROP(QString,   Cont_xjust,          Campo("cont_xjust", "", ""), FormatField(50, 0))
    ZV_PROP(QString,   Cont_iddest,         Campo("cont_iddest", "", ""), FormatField(15, 0))
    ZV_PROP(QString,   Cont_tpemis,         Campo("cont_tpemis", "", ""), FormatField(15, 0))
    ZV_PROP(QString,   Cont_finnfe,         Campo("cont_finnfe", "", ""), FormatField(13, 0))
    ZV_PROP(QString,   Cont_indfinal,       Campo("cont_indfinal", "", ""), FormatField(20, 0))
    ZV_PROP(QString,   Cont_indpres,        Campo("cont_indpres", "", ""), FormatField(12, 0))
};
