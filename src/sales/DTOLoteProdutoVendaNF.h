#pragma once
// One batch consumed by a sale item (loteprodutovendanf): the batch, the sale item (its sequencia), the
// quantity taken and whether the row is cancelled, with the batch's number, dates and aggregation code
// read from the batch row (lp). Every read joins the batch by an inner join, so a row whose batch is
// missing is never read. Mapped on PostgreSQL only; the batch columns are read only, so a write of this
// record names only the row's own columns.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TLoteProdutoVendaNF : TzvEntidade {
    ZV_ENTIDADE(TLoteProdutoVendaNF, Tabela("loteprodutovendanf", "", "lpv"),
                RelacionamentoPg(" inner join loteproduto lp on lp.codloteproduto=lpv.codloteproduto "))
    ZV_PROP(int,     Codloteprodutovendanf, Campo("codloteprodutovendanf", "", "lpv"), PKPg | AutoIncPG)
    ZV_PROP(int,     Codproduto,            Campo("codproduto", "", "lpv"), FKPg)
    ZV_PROP(int,     Codloteproduto,        Campo("codloteproduto", "", "lpv"), FKPg)
    ZV_PROP(int,     Sequenciaprodutovenda, Campo("sequenciaprodutovenda", "", "lpv"), FKPg)
    ZV_PROP(double,  Qlote,                 Campo("qlote", "", "lpv"))
    ZV_PROP(bool,    Cancelado,             Campo("cancelado", "", "lpv"))
    ZV_PROP(QString, Numerolote,            Campo("numerolote", "", "lp"), FormatField(30, 0), CampoJoinPg)
    ZV_PROP(TDate,   Datacompra,            Campo("datacompra", "", "lp"), CampoJoinPg)
    ZV_PROP(TDate,   Datavalidade,          Campo("datavalidade", "", "lp"), CampoJoinPg)
    ZV_PROP(QString, Codigoagregacao,       Campo("codigoagregacao", "", "lp"), FormatField(20, 0), CampoJoinPg)
};
