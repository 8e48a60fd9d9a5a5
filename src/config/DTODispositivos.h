#pragma once
// The devices that run the family's apps, each identified by its IMEI, with its app mode (a receiving
// terminal has the mode "Terminal Recebimento"), its cash register and the receiving terminal that
// serves it (coddispositivotr, another row of the same table).
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TDispositivos : TzvEntidade {
    ZV_ENTIDADE(TDispositivos, Tabela("dispositivos", "dispositivos", ""))
    ZV_PROP(int,       ID,                             Campo("id", "id", ""), IgnorePg | PKMy | AutoIncMy)
    ZV_PROP(int,       Coddispositivos,                Campo("coddispositivos", "coddispositivos", ""), PKPg | PKMy)
    ZV_PROP(QString,   Imei,                           Campo("imei", "imei", ""), FormatField(200, 0))
    ZV_PROP(bool,      Ativo,                          Campo("ativo", "ativo", ""))
    ZV_PROP(int,       Codmovimentoacumulado,          Campo("codmovimentoacumulado", "abertura_id", ""), FKPg | FKMy)
    ZV_PROP(bool,      Controlacaixa,                  Campo("controlacaixa", "controlacaixa", ""))
    ZV_PROP(QString,   Ns,                             Campo("ns", "ns", ""), FormatField(100, 0))
    ZV_PROP(TDateTime, Created_at,                     Campo("created_at", "created_at", ""))
    ZV_PROP(TDateTime, Updated_at,                     Campo("updated_at", "updated_at", ""))
    ZV_PROP(int,       Empresa_Id,                     Campo("empresa_id", "empresa_id", ""), IgnorePg | PKMy)
    ZV_PROP(QString,   ModalidadeApp,                  Campo("modalidadeapp", "modalidadeapp", ""))
    ZV_PROP(int,       CodCaixa,                       Campo("codcaixa", "codcaixa", ""), IgnoreMy | FKPg)
    ZV_PROP(bool,      Online,                         Campo("online", "online", ""), IgnoreMy)
    ZV_PROP(bool,      UsaTerminalRecebimento,         Campo("usaterminalrecebimento", "usaterminalrecebimento", ""), IgnoreMy)
    ZV_PROP(bool,      ImprimirNoTerminalRecebimento,  Campo("imprimirnoterminalrecebimento", "imprimirnoterminalrecebimento", ""), IgnoreMy)
    ZV_PROP(int,       CodDispositivoTr,               Campo("coddispositivotr", "coddispositivotr", ""), IgnoreMy | FKPg)
    ZV_PROP(bool,      Wsv2,                           Campo("wsv2", "wsv2", ""), IgnoreMy)
    // Only in the record's JSON form: never read from or written to either database.
    ZV_PROP(QString,   ImeiTerminalRecebimento,        Campo("imei_terminal_recebimento", "imei_terminal_recebimento", ""), IgnorePg | IgnoreMy)
    ZV_PROP(QString,   AutoatendimentoModalidade,      Campo("autoatendimento_modalidade", "autoatendimento_modalidade", ""), FormatField(20, 0))
    ZV_PROP(QString,   AutoatendimentoDestino,         Campo("autoatendimento_destino", "autoatendimento_destino", ""), FormatField(20, 0))
    ZV_PROP(bool,      AutoatendimentoPerguntaConsumo, Campo("autoatendimento_pergunta_consumo", "autoatendimento_pergunta_consumo", ""))
    ZV_PROP(bool,      AutoatendimentoPedeCpf,         Campo("autoatendimento_pede_cpf", "autoatendimento_pede_cpf", ""))
    ZV_PROP(QString,   AppCardapiodigitalModalidade,   Campo("app_cardapiodigital_modalidade", "app_cardapiodigital_modalidade", ""), IgnoreMy, FormatField(30, 0))
};
