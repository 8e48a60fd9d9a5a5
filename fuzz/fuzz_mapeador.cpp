// The JSON mapper filling a record of every property kind from any text: a failure is a false result
// or the mapper's own exception, never a crash.
#include "persistence/json/TJsonBr.h"
#include "persistence/mapping/zvBlob.h"

#include <cstdint>

namespace {

enum class TSituacaoFuzz { Aberto, Fechado };

struct TItemFuzz : TzvEntidade {
    ZV_ENTIDADE(TItemFuzz, Tabela("item", "itens", "i"))
    ZV_PROP(int,     Codigo,     Campo("codigo", "codigo", "i", "i", ""))
    ZV_PROP(QString, Descricao,  Campo("descricao", "descricao", "i", "i", ""))
    ZV_PROP(double,  Quantidade, Campo("quantidade", "quantidade", "i", "i", ""))
};

struct TPedidoFuzz : TzvEntidade {
    ZV_ENTIDADE(TPedidoFuzz, Tabela("pedido", "pedidos", "p"))
    ZV_PROP(int,                    Id,         Campo("id", "id", "p", "p", ""))
    ZV_PROP(int64_t,                Grande,     Campo("grande", "grande", "p", "p", ""))
    ZV_PROP(bool,                   Ativo,      Campo("ativo", "ativo", "p", "p", ""))
    ZV_PROP(TSituacaoFuzz,          Situacao,   Campo("situacao", "situacao", "p", "p", ""))
    ZV_PROP(double,                 Valor,      Campo("valor", "valor", "p", "p", ""))
    ZV_PROP(Currency,               Preco,      Campo("preco", "preco", "p", "p", ""))
    ZV_PROP(TDateTime,              Criado,     Campo("criado", "criado", "p", "p", ""))
    ZV_PROP(TDate,                  Dia,        Campo("dia", "dia", "p", "p", ""))
    ZV_PROP(TTime,                  Hora,       Campo("hora", "hora", "p", "p", ""))
    ZV_PROP(QString,                Nome,       Campo("nome", "nome", "p", "p", ""))
    ZV_PROP(Nullable<int>,          Qtd,        Campo("qtd", "qtd", "p", "p", ""))
    ZV_PROP(Nullable<QString>,      Obs,        Campo("obs", "obs", "p", "p", ""))
    ZV_PROP(Nullable<TDateTime>,    Entrega,    Campo("entrega", "entrega", "p", "p", ""))
    ZV_PROP(Nullable<bool>,         Pago,       Campo("pago", "pago", "p", "p", ""))
    ZV_PROP(Nullable<Currency>,     Desconto,   Campo("desconto", "desconto", "p", "p", ""))
    ZV_PROP(TBlob,                  Anexo,      Campo("anexo", "anexo", "p", "p", ""))
    ZV_PROP(QByteArray,             Foto,       Campo("foto", "foto", "p", "p", ""), FotoBytea)
    ZV_PROP(Variant,                Extra,      Campo("extra", "extra", "p", "p", ""))
    ZV_PROP(std::vector<QString>,   Tags,       Campo("tags", "tags", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::vector<int>,       Numeros,    Campo("numeros", "numeros", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::vector<double>,    Medidas,    Campo("medidas", "medidas", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::unique_ptr<TItemFuzz>, Principal, Campo("principal", "", "", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(TObjectList<TItemFuzz>, Itens,      Campo("itens", "", "", "", ""), IgnorePg | IgnoreMy)
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray texto(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    try {
        TPedidoFuzz p;
        if (TJsonBrObject::JsonToObject(&p, texto))
            (void)TJsonBrObject::ObjectToJson(&p);
        (void)TJsonBr::JsonToObjectList<TItemFuzz>(QString::fromUtf8(texto));
    } catch (const Exception&) {
        // a value the property cannot take: the mapper's own message
    }
    return 0;
}
