#pragma once
// A cash register (point-of-sale station): its number, state and the sale it holds, its contingency
// state, the day and cash session open on it, its daily sequence and a few mode flags. This program only
// reads the register number.
//
// The class marks no key (the table's key is codcaixa): the data access refuses every write that would
// locate a row by the record's key (insert-or-update, update from a record, keyless insert), so nothing
// can touch every row of caixa by mistake. Reads use bare columns from the bare table caixa.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TCaixa : TzvEntidade {
    ZV_ENTIDADE(TCaixa, Tabela("Caixa", "", ""))
    ZV_PROP(int,       Codcaixa,                   Campo("codcaixa", "", ""))
    ZV_PROP(bool,      EmContigencia,              Campo("emcontigencia", "", ""))
    ZV_PROP(TDateTime, DataHoraEntradaContigencia, Campo("datahoraentradacontigencia", "", ""))
    ZV_PROP(int,       QtdEmContigencia,           Campo("qtdemcontigencia", "", ""))
    ZV_PROP(bool,      AtualizarContigencia,       Campo("atualizarcontigencia", "", ""))
    ZV_PROP(int,       Codmodeloserie,             Campo("codmodeloserie", "", ""), FKPg)
    ZV_PROP(QString,   Codvenda,                   Campo("codvenda", "", ""), FormatField(15, 0))
    ZV_PROP(QString,   Status,                     Campo("status", "", ""), FormatField(50, 0))
    ZV_PROP(QString,   Numerocaixa,                Campo("numerocaixa", "", ""), FormatField(4, 0))
    ZV_PROP(int,       Codmovimentoacumulado,      Campo("codmovimentoacumulado", "", ""), FKPg)
    ZV_PROP(int,       CodFuncionarioAberturaDia,  Campo("codfuncionarioaberturadia", "", ""), FKPg)
    ZV_PROP(bool,      PdvComandaTouch,            Campo("pdvcomandatouch", "", ""))
    ZV_PROP(QString,   PortaPinPad,                Campo("portapinpad", "", ""))
    ZV_PROP(int,       SequenciaDiaria,            Campo("sequenciadiaria", "", ""))
    ZV_PROP(bool,      Mp_Ativo,                   Campo("mp_ativo", "", ""))
    ZV_PROP(QString,   Mp_Caixa,                   Campo("mp_caixa", "", ""))
    ZV_PROP(QString,   Mp_Qrcode,                  Campo("mp_qrcode", "", ""))
    ZV_PROP(bool,      AutoAtendimento,            Campo("autoatendimento", "", ""))
    ZV_PROP(bool,      OperadorAberto,             Campo("operadoraberto", "", ""))
    ZV_PROP(TDateTime, DataDiaAberto,              Campo("datadiaaberto", "", ""))
    ZV_PROP(bool,      ControlaCaixa,              Campo("controlacaixa", "", ""))
    ZV_PROP(bool,      Restaurante,                Campo("restaurante", "", ""))
};
