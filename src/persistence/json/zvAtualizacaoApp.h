#pragma once
// One page of an incremental download of the records of T changed after a date: the request's start
// date, page and company, and the answer's records, newest change, page count (pages of 300 rows) and
// record count. Its JSON keys are "dataInicio", "maxdate", "pagina", "empresa_id", "dados",
// "qtdpagina" and "qtdregistros", in that order.
#include "persistence/json/zvRESTDWParams.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <memory>

template <class T>
struct TAtualizacaoApp : TzvEntidade {
    ZV_ENTIDADE(TAtualizacaoApp)
    // Only rows changed after it are sent; 0 sends every row.
    ZV_PROP(TDateTime,      DataInicio,   Campo("dataInicio", "dataInicio", "", "", "dataInicio"))
    ZV_PROP(TDateTime,      MaxDate,      Campo("maxdate", "maxdate", "", "", ""))
    ZV_PROP(int,            Pagina,       Campo("pagina", "pagina", "", "", ""))
    // The company on the MySQL side; 0 means none.
    ZV_PROP(int,            Empresa_id,   Campo("empresa_id", "empresa_id", "", "", ""))
    ZV_PROP(TObjectList<T>, Dados,        Campo("dados", "dados", "", "", ""))
    ZV_PROP(int,            QtdPagina,    Campo("qtdpagina", "qtdpagina", "", "", ""))
    ZV_PROP(int,            QtdRegistros, Campo("qtdregistros", "qtdregistros", "", "", ""))

    using TzvEntidade::Parse;

    // A new envelope filled from the request's "atualizacao" parameter (JSON text); the company is the
    // authenticated caller's, whatever the JSON says. Raises EParametroAusente without the parameter.
    static std::unique_ptr<TAtualizacaoApp> Parse(const TRESTDWParams& Params, int _Empresa_id)
    {
        const QString texto = Params.AsString(QStringLiteral("atualizacao"));
        auto r = std::make_unique<TAtualizacaoApp>();
        r->TzvEntidade::Parse(texto);
        r->Empresa_id = _Empresa_id;
        return r;
    }
};
