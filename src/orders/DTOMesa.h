#pragma once
// A restaurant table (mesa) with what its joins add: the open order (p) with its people count, total and
// all-you-can-eat count, that order's waiter (v), whether items of it still wait for production (view
// producao_pendente_mesa, pp) and what has been paid on it so far (view mesa_total_pago, tp). Every
// joined column is read only and stays 0, empty or false for a table without an open order. Mapped on
// PostgreSQL only; nothing here writes tables.
//
// Pedido holds the open order only when the look-up was asked for it; the table owns it.
#include "orders/DTOPedido.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

#include <memory>

struct TMesa : TzvEntidade {
    ZV_ENTIDADE(TMesa, Tabela("mesa", "", "m"),
                RelacionamentoPg(" left JOIN pedido p ON p.codpedido = m.codpedido  LEFT JOIN vendedor v ON "
                                 "v.codvendedor=p.codvendedor  left join producao_pendente_mesa pp on pp.codmesa = "
                                 "m.codmesa  left join mesa_total_pago tp on tp.codpedido = m.codpedido  "))
    ZV_PROP(int,                      Codmesa,          Campo("codmesa", "", "m"), PKPg)
    ZV_PROP(QString,                  Nome,             Campo("nome", "", "m"), FormatField(10, 0))
    ZV_PROP(QString,                  Status,           Campo("status", "", "m"), FormatField(20, 0))
    ZV_PROP(QString,                  Nomecliente,      Campo("nomecliente", "", "m"), FormatField(100, 0))
    ZV_PROP(bool,                     Fecharmesa,       Campo("fecharmesa", "", "m"))
    ZV_PROP(int,                      Codpedido,        Campo("codpedido", "", "m"), FKPg)
    ZV_PROP(int,                      Numpessoas,       Campo("numpessoas", "", "p"), CampoJoinPg)
    ZV_PROP(QString,                  Garcom,           Campo("nome", "", "v"), AliasCampo("garcom"), FormatField(41, 0), CampoJoinPg)
    ZV_PROP(std::unique_ptr<TPedido>, Pedido,           IgnorePg | IgnoreMy)
    ZV_PROP(bool,                     ProducaoPendente, Campo("producaopendente", "", "pp"), CampoJoinPg)
    ZV_PROP(int,                      CodVendedor,      Campo("codvendedor", "", "v"), CampoJoinPg)
    ZV_PROP(double,                   ValorTotalGeral,  Campo("valortotalgeral", "", "p"), CampoJoinPg)
    ZV_PROP(double,                   TotalPago,        Campo("totalpago", "", "tp"), CampoJoinPg)
    ZV_PROP(Nullable<TDateTime>,      DataUltimoItem,   Campo("dataultimoitem", "", "m"))
    ZV_PROP(QString,                  TelefoneCliente,  Campo("telefonecliente", "telefonecliente", "m"))
    ZV_PROP(QString,                  NomeCliente2,     Campo("nomecliente2", "nomecliente2", "m"), FormatField(100, 0))
    ZV_PROP(int,                      QtdRodizio,       Campo("qtdrodizio", "", "p"), IgnoreMy | CampoJoinPg)
};
