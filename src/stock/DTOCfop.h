#pragma once
// A fiscal operation code (cfop). The stock engine reads one flag of it: items under a code marked
// naoalteraestoque leave stock alone. PostgreSQL only.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

struct TCfop : TzvEntidade {
    ZV_ENTIDADE(TCfop, Tabela("cfop", "", "cf"))
    ZV_PROP(int,     Codcfop,          Campo("codcfop", "", ""), PKPg)
    ZV_PROP(int,     Codigo,           Campo("codigo", "", ""))
    ZV_PROP(QString, Nomecfop,         Campo("nomecfop", "", ""), FormatField(80, 0))
    ZV_PROP(int,     CodPlanoConta,    Campo("codplanoconta", "", ""), FKPg)
    ZV_PROP(bool,    Devolucao,        Campo("devolucao", "", ""))
    ZV_PROP(QString, TipoPreco,        Campo("tipopreco", "", ""), FormatField(1, 0))
    ZV_PROP(bool,    NaoAlteraEstoque, Campo("naoalteraestoque", "", ""))
    ZV_PROP(bool,    Transferencia,    Campo("transferencia", "", ""))
    ZV_PROP(bool,    EhVenda,          Campo("eh_venda", "", ""))
    ZV_PROP(bool,    EhCompra,         Campo("eh_compra", "", ""))
    ZV_PROP(bool,    EhGerencial,      Campo("eh_gerencial", "", ""))
    ZV_PROP(bool,    EhEntrada,        Campo("eh_entrada", "", ""))
    ZV_PROP(bool,    EhSaida,          Campo("eh_saida", "", ""))
};
