#pragma once
// The taxation of one product as the point of sale applies it, read from the view vtribprodutopdv (which
// lists the products whose resulting output CFOP row exists): CST or CSOSN and ICMS rate by the issuer's
// tax regime, the output CFOP row, the product's NCM, CTI, CEST and IBS/CBS classification. Only the
// argument of TProdutoVenda::SetTributacao; no data access is made for it.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

struct TVTribProdutoPdv : TzvEntidade {
    ZV_ENTIDADE(TVTribProdutoPdv, Tabela("vtribprodutopdv", "", "tp"))
    ZV_PROP(int,     Codproduto,          Campo("codproduto", "", ""))
    ZV_PROP(QString, Cstcsosn,            Campo("cstcsosn", "", ""))
    ZV_PROP(double,  Aliquotaicms,        Campo("aliquotaicms", "", ""))
    ZV_PROP(int,     Codcfopsaida,        Campo("codcfopsaida", "", ""))
    ZV_PROP(QString, Ncm,                 Campo("ncm", "", ""))
    ZV_PROP(QString, Cti,                 Campo("cti", "", ""))
    ZV_PROP(QString, Cest,                Campo("cest", "", ""))
    ZV_PROP(QString, Ncmcorreto,          Campo("ncmcorreto", "", ""))
    ZV_PROP(bool,    ContingenciaForcada, Campo("contingenciaforcada", "", ""))
    ZV_PROP(QString, UnidadeMedida,       Campo("unidademedida", "", ""))
    ZV_PROP(QString, CClassTrib_Nfce,     Campo("cclasstrib_nfce", "", ""))
};
