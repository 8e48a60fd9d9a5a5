#pragma once
// A dashboard movement: one sale event (a delivery or counter order, a table order, a point-of-sale
// sale) as the family's cloud sales dashboard sees it, with its item and payment lines.
//
// The header row of dashboard_movimento is also the outbox of the synchronisation: beside the
// movement's data it carries its queue state (status_fila, tentativas, times, ultimo_erro) and the JSON
// text that the sender posts (payload_json). The queue exists on PostgreSQL only; on the multi-company
// MySQL side the company and the movement's key are part of the key.
//
// TDashboardMovimentoPayload holds one header with its lines. Its full JSON form (ToJSON) is what the
// outbox stores and the sender posts; ToEnvioJSON is the same without the queue columns and the keys
// that only the local database knows, written as ASCII JSON text.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>

struct TDashboardMovimentoItem : TzvEntidade {
    ZV_ENTIDADE(TDashboardMovimentoItem, Tabela("dashboard_movimento_item", "dashboard_movimento_item", "di"))
    ZV_PROP(int,               Id,                     Campo("id", "id", "di"), PKPg | AutoIncPG | PKMy | AutoIncMy)
    ZV_PROP(int,               Empresa_id,             Campo("empresa_id", "empresa_id", "di"), PKMy | IgnorePg)
    ZV_PROP(int,               Dashboard_movimento_id, Campo("dashboard_movimento_id", "dashboard_movimento_id", "di"), FKPg | FKMy)
    ZV_PROP(Nullable<int>,     Sequencia,              Campo("sequencia", "sequencia", "di"))
    ZV_PROP(Nullable<int>,     Cod_produto,            Campo("cod_produto", "cod_produto", "di"))
    ZV_PROP(Nullable<int>,     Cod_grupo,              Campo("cod_grupo", "cod_grupo", "di"))
    ZV_PROP(QString,           Grupo,                  Campo("grupo", "grupo", "di"), FormatField(120, 0))
    ZV_PROP(QString,           Descricao,              Campo("descricao", "descricao", "di"), FormatField(255, 0))
    ZV_PROP(Nullable<double>,  Quantidade,             Campo("quantidade", "quantidade", "di"))
    ZV_PROP(Nullable<double>,  Valor_unitario,         Campo("valor_unitario", "valor_unitario", "di"))
    ZV_PROP(Nullable<double>,  Valor_total,            Campo("valor_total", "valor_total", "di"))
    ZV_PROP(Nullable<double>,  Desconto,               Campo("desconto", "desconto", "di"))
    ZV_PROP(Nullable<double>,  Acrescimo,              Campo("acrescimo", "acrescimo", "di"))
    ZV_PROP(QString,           Observacao,             Campo("observacao", "observacao", "di"))
    ZV_PROP(QString,           Situacao,               Campo("situacao", "situacao", "di"), FormatField(60, 0))
    ZV_PROP(Nullable<bool>,    Cancelado,              Campo("cancelado", "cancelado", "di"))
    ZV_PROP(Nullable<int>,     Cod_funcionario,        Campo("cod_funcionario", "cod_funcionario", "di"))
    ZV_PROP(QString,           Funcionario,            Campo("funcionario", "funcionario", "di"), FormatField(255, 0))
    ZV_PROP(QString,           Imei,                   Campo("imei", "imei", "di"), FormatField(255, 0))
    ZV_PROP(QString,           Unidade,                Campo("unidade", "unidade", "di"), FormatField(20, 0))
    ZV_PROP(QString,           Extras,                 Campo("extras", "extras", "di"))
    ZV_PROP(TDateTime,         Created_at,             Campo("created_at", "created_at", "di"))
    ZV_PROP(TDateTime,         Updated_at,             Campo("updated_at", "updated_at", "di"))
};

struct TDashboardMovimentoPgto : TzvEntidade {
    ZV_ENTIDADE(TDashboardMovimentoPgto, Tabela("dashboard_movimento_pgto", "dashboard_movimento_pgto", "dp"))
    ZV_PROP(int,                 Id,                        Campo("id", "id", "dp"), PKPg | AutoIncPG | PKMy | AutoIncMy)
    ZV_PROP(int,                 Empresa_id,                Campo("empresa_id", "empresa_id", "dp"), PKMy | IgnorePg)
    ZV_PROP(int,                 Dashboard_movimento_id,    Campo("dashboard_movimento_id", "dashboard_movimento_id", "dp"), FKPg | FKMy)
    ZV_PROP(Nullable<int>,       Sequencia,                 Campo("sequencia", "sequencia", "dp"))
    ZV_PROP(Nullable<int>,       Cod_forma_pagamento,       Campo("cod_forma_pagamento", "cod_forma_pagamento", "dp"))
    ZV_PROP(QString,             Descricao_forma_pagamento, Campo("descricao_forma_pagamento", "descricao_forma_pagamento", "dp"), FormatField(255, 0))
    ZV_PROP(Nullable<double>,    Valor_pago,                Campo("valor_pago", "valor_pago", "dp"))
    ZV_PROP(Nullable<double>,    Troco,                     Campo("troco", "troco", "dp"))
    ZV_PROP(Nullable<TDateTime>, Data_pagamento,            Campo("data_pagamento", "data_pagamento", "dp"))
    ZV_PROP(Nullable<bool>,      Cancelado,                 Campo("cancelado", "cancelado", "dp"))
    ZV_PROP(Nullable<int>,       Cod_funcionario,           Campo("cod_funcionario", "cod_funcionario", "dp"))
    ZV_PROP(QString,             Funcionario,               Campo("funcionario", "funcionario", "dp"), FormatField(255, 0))
    ZV_PROP(QString,             Imei,                      Campo("imei", "imei", "dp"), FormatField(255, 0))
    ZV_PROP(QString,             Nome_pagador,              Campo("nome_pagador", "nome_pagador", "dp"), FormatField(255, 0))
    ZV_PROP(QString,             Nsu,                       Campo("nsu", "nsu", "dp"), FormatField(120, 0))
    ZV_PROP(QString,             Bandeira,                  Campo("bandeira", "bandeira", "dp"), FormatField(120, 0))
    ZV_PROP(QString,             Tipo_operacao,             Campo("tipo_operacao", "tipo_operacao", "dp"), FormatField(120, 0))
    ZV_PROP(QString,             Documento_vinculado,       Campo("documento_vinculado", "documento_vinculado", "dp"), FormatField(255, 0))
    ZV_PROP(Nullable<bool>,      Tef,                       Campo("tef", "tef", "dp"))
    ZV_PROP(Nullable<int>,       Numero_parcela,            Campo("numero_parcela", "numero_parcela", "dp"))
    ZV_PROP(Nullable<TDateTime>, Data_vencimento,           Campo("data_vencimento", "data_vencimento", "dp"))
    ZV_PROP(QString,             Extras,                    Campo("extras", "extras", "dp"))
    ZV_PROP(TDateTime,           Created_at,                Campo("created_at", "created_at", "dp"))
    ZV_PROP(TDateTime,           Updated_at,                Campo("updated_at", "updated_at", "dp"))
};

struct TDashboardMovimento : TzvEntidade {
    ZV_ENTIDADE(TDashboardMovimento, Tabela("dashboard_movimento", "dashboard_movimento", "dm"))
    ZV_PROP(int,                 Id,                      Campo("id", "id", "dm"), PKPg | AutoIncPG | PKMy | AutoIncMy)
    ZV_PROP(int,                 Empresa_id,              Campo("empresa_id", "empresa_id", "dm"), PKMy | IgnorePg)
    ZV_PROP(QString,             Chave_integracao,        Campo("chave_integracao", "chave_integracao", "dm"), PKMy, FormatField(255, 0))
    ZV_PROP(QString,             Origem,                  Campo("origem", "origem", "dm"), FormatField(60, 0))
    ZV_PROP(QString,             Operacao,                Campo("operacao", "operacao", "dm"), FormatField(60, 0))
    ZV_PROP(QString,             Tipo,                    Campo("tipo", "tipo", "dm"), FormatField(60, 0))
    ZV_PROP(QString,             Status_movimento,        Campo("status_movimento", "status_movimento", "dm"), FormatField(60, 0))
    ZV_PROP(QString,             Cnpj_emitente,           Campo("cnpj_emitente", "cnpj_emitente", "dm"), FormatField(18, 0))
    ZV_PROP(QString,             Imei,                    Campo("imei", "imei", "dm"), FormatField(255, 0))
    ZV_PROP(Nullable<int>,       Cod_movimento_app,       Campo("cod_movimento_app", "cod_movimento_app", "dm"))
    ZV_PROP(Nullable<int>,       Cod_movimento_acumulado, Campo("cod_movimento_acumulado", "cod_movimento_acumulado", "dm"))
    ZV_PROP(Nullable<int>,       Cod_caixa,               Campo("cod_caixa", "cod_caixa", "dm"))
    ZV_PROP(QString,             Ecf,                     Campo("ecf", "ecf", "dm"), FormatField(20, 0))
    ZV_PROP(Nullable<int>,       Cod_funcionario,         Campo("cod_funcionario", "cod_funcionario", "dm"))
    ZV_PROP(QString,             Funcionario,             Campo("funcionario", "funcionario", "dm"), FormatField(255, 0))
    ZV_PROP(Nullable<int>,       Cod_cliente,             Campo("cod_cliente", "cod_cliente", "dm"))
    ZV_PROP(QString,             Cliente,                 Campo("cliente", "cliente", "dm"), FormatField(255, 0))
    ZV_PROP(QString,             Cod_movimento_local,     Campo("cod_movimento_local", "cod_movimento_local", "dm"), FormatField(120, 0))
    ZV_PROP(QString,             Cod_movimento_servidor,  Campo("cod_movimento_servidor", "cod_movimento_servidor", "dm"), FormatField(120, 0))
    ZV_PROP(Nullable<int>,       Cod_venda,               Campo("cod_venda", "cod_venda", "dm"))
    ZV_PROP(Nullable<int>,       Cod_mesa,                Campo("cod_mesa", "cod_mesa", "dm"))
    ZV_PROP(Nullable<int>,       Cod_pedido,              Campo("cod_pedido", "cod_pedido", "dm"))
    ZV_PROP(Nullable<int>,       Sequencia,               Campo("sequencia", "sequencia", "dm"))
    ZV_PROP(Nullable<TDateTime>, Data_abertura,           Campo("data_abertura", "data_abertura", "dm"))
    ZV_PROP(Nullable<TDateTime>, Data_fechamento,         Campo("data_fechamento", "data_fechamento", "dm"))
    ZV_PROP(Nullable<TDateTime>, Data_cancelamento,       Campo("data_cancelamento", "data_cancelamento", "dm"))
    ZV_PROP(Nullable<TDateTime>, Data_snapshot,           Campo("data_snapshot", "data_snapshot", "dm"))
    ZV_PROP(Nullable<double>,    Total_produtos,          Campo("total_produtos", "total_produtos", "dm"))
    ZV_PROP(Nullable<double>,    Taxa_entrega,            Campo("taxa_entrega", "taxa_entrega", "dm"))
    ZV_PROP(Nullable<double>,    Acrescimo,               Campo("acrescimo", "acrescimo", "dm"))
    ZV_PROP(Nullable<double>,    Desconto,                Campo("desconto", "desconto", "dm"))
    ZV_PROP(Nullable<double>,    Total_geral,             Campo("total_geral", "total_geral", "dm"))
    ZV_PROP(Nullable<double>,    Troco,                   Campo("troco", "troco", "dm"))
    ZV_PROP(Nullable<bool>,      Cancelado,               Campo("cancelado", "cancelado", "dm"))
    ZV_PROP(Nullable<bool>,      Fechado,                 Campo("fechado", "fechado", "dm"))
    ZV_PROP(QString,             Observacoes,             Campo("observacoes", "observacoes", "dm"))
    ZV_PROP(QString,             Extras,                  Campo("extras", "extras", "dm"))
    // The queue (PostgreSQL only).
    ZV_PROP(QString,             Status_fila,             Campo("status_fila", "status_fila", "dm"), IgnoreMy, FormatField(20, 0))
    ZV_PROP(int,                 Tentativas,              Campo("tentativas", "tentativas", "dm"), IgnoreMy)
    ZV_PROP(Nullable<TDateTime>, Ultima_tentativa_em,     Campo("ultima_tentativa_em", "ultima_tentativa_em", "dm"), IgnoreMy)
    ZV_PROP(Nullable<TDateTime>, Proxima_tentativa_em,    Campo("proxima_tentativa_em", "proxima_tentativa_em", "dm"), IgnoreMy)
    ZV_PROP(Nullable<TDateTime>, Enviado_em,              Campo("enviado_em", "enviado_em", "dm"), IgnoreMy)
    ZV_PROP(QString,             Ultimo_erro,             Campo("ultimo_erro", "ultimo_erro", "dm"), IgnoreMy)
    ZV_PROP(QString,             Payload_json,            Campo("payload_json", "payload_json", "dm"), IgnoreMy)
    ZV_PROP(TDateTime,           Created_at,              Campo("created_at", "created_at", "dm"))
    ZV_PROP(TDateTime,           Updated_at,              Campo("updated_at", "updated_at", "dm"))
};

// One movement with its lines. It owns the header and both lists, and the lists own their lines; a
// setter frees what it replaces.
struct TDashboardMovimentoPayload : TzvEntidade {
    ZV_ENTIDADE(TDashboardMovimentoPayload)
    ZV_PROP(std::unique_ptr<TDashboardMovimento>,     Movimento,  Campo("movimento", "movimento", ""))
    ZV_PROP(TObjectList<TDashboardMovimentoItem>,     Itens,      Campo("itens", "itens", ""))
    ZV_PROP(TObjectList<TDashboardMovimentoPgto>,     Pagamentos, Campo("pagamentos", "pagamentos", ""))

    TDashboardMovimentoPayload() { CriarObjetos(); }

    // A new empty header and two empty lists.
    void CriarObjetos();
    void SetMovimento(std::unique_ptr<TDashboardMovimento> aValor) { Movimento = std::move(aValor); }
    void SetItens(TObjectList<TDashboardMovimentoItem> aValor) { Itens = std::move(aValor); }
    void SetPagamentos(TObjectList<TDashboardMovimentoPgto> aValor) { Pagamentos = std::move(aValor); }

    // Fills the envelope from JSON text holding either an envelope ("movimento", "itens", "pagamentos")
    // or a flat header object that may carry "itens" and "pagamentos" beside its columns. Raises
    // "JSON do dashboard invalido" for text that is not JSON and "Payload do dashboard deve ser um
    // objeto JSON" for JSON that is not an object; the envelope is then unchanged.
    void Parse(const QString& psJSON);
    // The sending form: the full form without the queue columns and local keys, as ASCII JSON text.
    QString ToEnvioJSON() const;
};

namespace dashboard {

// The header keys and the line keys that only the outbox and the local database know.
void RemoverPar(nlohmann::ordered_json* aObjeto, const std::string& Nome);
void RemoverCamposFilaMovimento(nlohmann::ordered_json* aObjeto);
void RemoverCamposFilaFilho(nlohmann::ordered_json* aObjeto);

// JSON text in which every character of 128 or above (by UTF-16 code unit) and every control character
// is escaped, the slash included, with upper-case hexadecimal digits; no blanks between tokens. Strings
// of the model are UTF-8.
QString JsonAscii(const nlohmann::ordered_json& aValor);
// A JSON string value from a text.
inline nlohmann::ordered_json TextoJson(const QString& aTexto) { return aTexto.toStdString(); }

// The first aQuantidade characters (code points) of a text: a character outside the basic plane is
// kept whole or left out, never cut in half.
QString CortaCaracteres(const QString& aTexto, int aQuantidade);

} // namespace dashboard
