#pragma once
// One line of a point-of-sale sale (produtovenda): the product sold with quantity and prices, its tax
// data (ICMS, ICMS ST, IPI, PIS and COFINS, fuel, FUST and FUNTTEL, retained taxes and the item's IBS/CBS
// group of the consumption-tax reform), the stock engine's marks, promotion and device data and its links
// to the order, delivery and main item it came from. Every read joins the product (p, an inner join: a
// line whose product row is missing is never read), its group (g) and the line's CFOP row (cf); the
// joined columns are read only. Mapped on PostgreSQL only.
//
// Stock marks: quantidadebaixar and quantidadeproduto cross over to the stock engine's fields (see the
// sale items' stock source); a zero in either is stored as null, as is an empty tipoproduto and a false
// statusatualizado or voltouestoque.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvExcecao.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"
#include "sales/DTOVTribProdutoPdv.h"
#include "sales/uIBSCBS.h"

#include <QString>

// A floating-point division whose divisor is zero.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

struct TProdutoVenda : TzvEntidade {
    ZV_ENTIDADE(TProdutoVenda, Tabela("produtovenda", "", "pv"),
                RelacionamentoPg("  inner join produto p on p.codproduto = pv.codproduto   left join cfop    cf on cf.codcfop   = "
                                 "pv.codcfop       left join grupo   g  on g.codgrupo    = p.codgrupo     "))
    ZV_PROP(int,                Sequencia,                                           Campo("sequencia", "", "pv"), PKPg)
    ZV_PROP(int,                Codproduto,                                          Campo("codproduto", "", "pv"), FKPg)
    ZV_PROP(int,                Codvenda,                                            Campo("codvenda", "", "pv"), FKPg)
    ZV_PROP(int,                Codcfop,                                             Campo("codcfop", "", "pv"), FKPg)
    ZV_PROP(double,             Quantidade,                                          Campo("quantidade", "", "pv"))
    ZV_PROP(double,             Valorunitario,                                       Campo("valorunitario", "", "pv"))
    ZV_PROP(double,             Valortotal,                                          Campo("valortotal", "", "pv"))
    ZV_PROP(QString,            Cst,                                                 Campo("cst", "", "pv"), FormatField(3, 0))
    ZV_PROP(QString,            Cti,                                                 Campo("cti", "", "pv"), FormatField(3, 0))
    ZV_PROP(double,             Reducao,                                             Campo("reducao", "", "pv"))
    ZV_PROP(double,             Aliquotaicms,                                        Campo("aliquotaicms", "", "pv"))
    ZV_PROP(double,             Baseicms,                                            Campo("baseicms", "", "pv"))
    ZV_PROP(double,             Valoricms,                                           Campo("valoricms", "", "pv"))
    ZV_PROP(double,             Mva,                                                 Campo("mva", "", "pv"))
    ZV_PROP(double,             Basest,                                              Campo("basest", "", "pv"))
    ZV_PROP(double,             Aliquotaicmsst,                                      Campo("aliquotaicmsst", "", "pv"))
    ZV_PROP(double,             Valorst,                                             Campo("valorst", "", "pv"))
    ZV_PROP(double,             Aliquotaipi,                                         Campo("aliquotaipi", "", "pv"))
    ZV_PROP(double,             Valoripi,                                            Campo("valoripi", "", "pv"))
    ZV_PROP(double,             Desconto,                                            Campo("desconto", "", "pv"))
    ZV_PROP(double,             Descontoitem,                                        Campo("descontoitem", "", "pv"))
    ZV_PROP(double,             Acrescimo,                                           Campo("acrescimo", "", "pv"))
    ZV_PROP(double,             Acrescimoitem,                                       Campo("acrescimoitem", "", "pv"))
    ZV_PROP(bool,               StatusAtualizado,                                    Campo("statusatualizado", "", "pv"), BooleanFalseNull)
    ZV_PROP(double,             Valorfrete,                                          Campo("valorfrete", "valorfrete", "pv"))
    ZV_PROP(double,             Valorseguro,                                         Campo("valorseguro", "valorseguro", "pv"))
    ZV_PROP(double,             ValorPis,                                            Campo("valorpis", "", "pv"))
    ZV_PROP(double,             ValorCofins,                                         Campo("valorcofins", "", "pv"))
    ZV_PROP(double,             ValorImpostoIbpt,                                    Campo("valorimpostoibpt", "", "pv"))
    ZV_PROP(QString,            CodigoBarra,                                         Campo("codigobarra", "", "pv"), FormatField(14, 0))
    ZV_PROP(QString,            NcmVenda,                                            Campo("ncmvenda", "", "pv"), FormatField(8, 0))
    ZV_PROP(QString,            Descricao,                                           Campo("descricao", "", "p"), CampoJoinPg)
    ZV_PROP(int,                Codgrupo,                                            Campo("codgrupo", "", "p"), IgnoreMy | CampoJoinPg)
    ZV_PROP(Nullable<int>,      Codproduto_fachada,                                  Campo("codproduto_fachada", "", "p"), CampoJoinPg | IgnoreMy)
    ZV_PROP(QString,            Grupo,                                               Campo("nomegrupo", "", "g"), FormatField(120, 0), IgnoreMy | CampoJoinPg)
    ZV_PROP(int,                CFOP,                                                Campo("codigo", "", "cf"), AliasCampo("cfop"), CampoJoinPg)
    ZV_PROP(QString,            UnidadeMedidaVenda,                                  Campo("unidademedidavenda", "", "pv"), FormatField(3, 0))
    ZV_PROP(QString,            UnidadeMedidaTrib,                                   Campo("unidademedidatrib", "", "p"), CampoJoinPg)
    ZV_PROP(QString,            CestVenda,                                           Campo("cestvenda", "", "pv"), FormatField(7, 0))
    ZV_PROP(QString,            InfAdProd,                                           Campo("infadprod", "", "pv"), FormatField(500, 0))
    ZV_PROP(QString,            CodigoAnp,                                           Campo("codigoanp", "", "p"), CampoJoinPg)
    ZV_PROP(QString,            DescAnp,                                             Campo("descanp", "", "p"), CampoJoinPg)
    ZV_PROP(double,             PercentualGlpDerivadoPetroleo,                       Campo("percentualglpderivadopetroleo", "", "p"), CampoJoinPg)
    ZV_PROP(double,             PercentualGasNatual,                                 Campo("percentualgasnatual", "", "p"), CampoJoinPg)
    ZV_PROP(double,             PercentualGastNaturalImportado,                      Campo("percentualgastnaturalimportado", "", "p"), CampoJoinPg)
    ZV_PROP(double,             ValorPartilhaGlp,                                    Campo("valorpartilhaglp", "", "p"), CampoJoinPg)
    ZV_PROP(QString,            CstPisVenda,                                         Campo("cstpisvenda", "", "pv"), FormatField(2, 0))
    ZV_PROP(QString,            CstCofinsVenda,                                      Campo("cstcofinsvenda", "", "pv"), FormatField(2, 0))
    ZV_PROP(double,             BasePis,                                             Campo("basepis", "", "pv"))
    ZV_PROP(double,             BaseCofins,                                          Campo("basecofins", "", "pv"))
    ZV_PROP(double,             AliquotaPis,                                         Campo("aliquotapis", "", "pv"))
    ZV_PROP(double,             AliquotaCofins,                                      Campo("aliquotacofins", "", "pv"))
    ZV_PROP(QString,            RegistroMs,                                          Campo("registroms", "", "p"), CampoJoinPg)
    ZV_PROP(QString,            MotivoIsencao,                                       Campo("motivoisencao", "", "p"), CampoJoinPg)
    ZV_PROP(double,             PrecoRevista,                                        Campo("precorevista", "", "p"), CampoJoinPg)
    ZV_PROP(bool,               BaixouEstoque,                                       Campo("baixouestoque", "", "pv"))
    ZV_PROP(int,                CodProdutoVenda,                                     Campo("codprodutovenda", "", "pv"))
    ZV_PROP(int,                CodBaixar,                                           Campo("codbaixar", "", "pv"), FKPg)
    ZV_PROP(double,             QuantidadeBaixar,                                    Campo("quantidadebaixar", "", "pv"), DoubleZeroNull)
    ZV_PROP(double,             Scanntech_Desconto,                                  Campo("scanntech_desconto", "scanntech_desconto", "pv"), IgnoreMy)
    ZV_PROP(int,                Scanntech_Codpromo,                                  Campo("scanntech_codpromo", "scanntech_codpromo", "pv"), IgnoreMy | FKPg)
    ZV_PROP(TDate,              DataVenda,                                           Campo("datavenda", "datavenda", "pv"), IgnoreMy)
    ZV_PROP(int,                nItemNfe,                                            Campo("nitemnfe", "", "pv"), IgnoreMy)
    ZV_PROP(double,             QtdConferido,                                        Campo("qtdconferido", "", "pv"), IgnoreMy)
    ZV_PROP(int,                CodProducao,                                         Campo("codproducao", "", "pv"), FKPg | IgnoreMy)
    ZV_PROP(bool,               VoltouEstoque,                                       Campo("voltouestoque", "", "pv"), BooleanFalseNull)
    ZV_PROP(Nullable<double>,   Scanntech_Unitario_Anterior,                         Campo("scanntech_unitario_anterior", "", "pv"))
    ZV_PROP(Nullable<double>,   Scanntech_Valor_Total_Anterior,                      Campo("scanntech_valor_total_anterior", "", "pv"))
    ZV_PROP(Nullable<double>,   Scanntech_Desconto_Item_Anterior,                    Campo("scanntech_desconto_item_anterior", "", "pv"))
    ZV_PROP(double,             QuantidadeProduto,                                   Campo("quantidadeproduto", "", ""), DoubleZeroNull)
    ZV_PROP(int,                CodBaixarNoEstoque,                                  Campo("codbaixarnoestoque", "", ""), FKPg)
    ZV_PROP(QString,            TipoProduto,                                         Campo("tipoproduto", "", ""), VazioNull)
    ZV_PROP(QString,            VersaoApp,                                           Campo("versaoapp", "", ""))
    ZV_PROP(Nullable<QString>,  Imei,                                                Campo("imei", "imei", "pv"))
    ZV_PROP(Nullable<int>,      Sequenciaapp,                                        Campo("sequenciaapp", "sequenciaapp", "pv"))
    ZV_PROP(QString,            Nomeimagemapi,                                       Campo("nomeimagemapi", "imagem", "p"), CampoJoinPg | IgnoreMy)
    ZV_PROP(double,             QTrib,                                               Campo("qtrib", "", "pv"), IgnoreMy)
    ZV_PROP(double,             adremicms,                                           Campo("adremicms", "", "pv"), IgnoreMy)
    ZV_PROP(double,             vicmsmono,                                           Campo("vicmsmono", "", "pv"), IgnoreMy)
    ZV_PROP(double,             adremicmsreten,                                      Campo("adremicmsreten", "", "pv"), IgnoreMy)
    ZV_PROP(double,             vicmsmonoreten,                                      Campo("vicmsmonoreten", "", "pv"), IgnoreMy)
    ZV_PROP(double,             adremicmsdif,                                        Campo("adremicmsdif", "", "pv"), IgnoreMy)
    ZV_PROP(double,             vicmsmonodif,                                        Campo("vicmsmonodif", "", "pv"), IgnoreMy)
    ZV_PROP(double,             adremicmsret,                                        Campo("adremicmsret", "", "pv"), IgnoreMy)
    ZV_PROP(double,             vicmsmonoret,                                        Campo("vicmsmonoret", "", "pv"), IgnoreMy)
    ZV_PROP(double,             qbcmono,                                             Campo("qbcmono", "", "pv"), IgnoreMy)
    ZV_PROP(double,             qbcmonoret,                                          Campo("qbcmonoret", "", "pv"), IgnoreMy)
    ZV_PROP(double,             OutrasDespesas,                                      Campo("outrasdespesas", "", "pv"), IgnoreMy)
    ZV_PROP(int,                SequenciaPedido,                                     Campo("sequenciapedido", "sequenciapedido", "pv"), IgnoreMy | FKPg)
    ZV_PROP(int,                SequenciaEntrega,                                    Campo("sequenciaentrega", "sequenciaentrega", "pv"), IgnoreMy | FKPg)
    ZV_PROP(Nullable<double>,   FUST_vBc,                                            Campo("fust_vbc", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   FUST_pFUST,                                          Campo("fust_pfust", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   FUST_vFUST,                                          Campo("fust_vfust", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   FUNTTEL_vBC,                                         Campo("FUNTTEL_vBC", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   FUNTTEL_pFUNTTEL,                                    Campo("FUNTTEL_pFUNTTEL", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   FUNTTEL_vFUNTTEL,                                    Campo("FUNTTEL_vFUNTTEL", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   retTrib_vRetPIS,                                     Campo("retTrib_vRetPIS", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   retTrib_vRetCOFINS,                                  Campo("retTrib_vRetCOFINS", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   retTrib_vRetCSLL,                                    Campo("retTrib_vRetCSLL", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   retTrib_vBCIRRF,                                     Campo("retTrib_vBCIRRF", "", "pv"), IgnoreMy)
    ZV_PROP(Nullable<double>,   retTrib_vIRRF,                                       Campo("retTrib_vIRRF", "", "pv"), IgnoreMy)
    ZV_PROP(QString,            Ibscbs_cst,                                          Campo("ibscbs_cst", "", ""))
    ZV_PROP(QString,            Ibscbs_cclasstrib,                                   Campo("ibscbs_cclasstrib", "", ""))
    ZV_PROP(Nullable<int>,      Ibscbs_inddoacao,                                    Campo("ibscbs_inddoacao", "", ""))
    ZV_PROP(Nullable<int>,      Indbemmovelusado,                                    Campo("indbemmovelusado", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_vbc,                                  Campo("ibscbs_gibscbs_vbc", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_pibsuf,                        Campo("ibscbs_gibscbs_gibsuf_pibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_gdif_pdif,                     Campo("ibscbs_gibscbs_gibsuf_gdif_pdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_gdif_vdif,                     Campo("ibscbs_gibscbs_gibsuf_gdif_vdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_gdevtrib_vdevtrib,             Campo("ibscbs_gibscbs_gibsuf_gdevtrib_vdevtrib", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_gred_predaliq,                 Campo("ibscbs_gibscbs_gibsuf_gred_predaliq", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_gred_paliqefet,                Campo("ibscbs_gibscbs_gibsuf_gred_paliqefet", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsuf_vibsuf,                        Campo("ibscbs_gibscbs_gibsuf_vibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_pibsmun,                      Campo("ibscbs_gibscbs_gibsmun_pibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_gdif_pdif,                    Campo("ibscbs_gibscbs_gibsmun_gdif_pdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_gdif_vdif,                    Campo("ibscbs_gibscbs_gibsmun_gdif_vdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_gdevtrib_vdevtrib,            Campo("ibscbs_gibscbs_gibsmun_gdevtrib_vdevtrib", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_gred_predaliq,                Campo("ibscbs_gibscbs_gibsmun_gred_predaliq", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_gred_paliqefet,               Campo("ibscbs_gibscbs_gibsmun_gred_paliqefet", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gibsmun_vibsmun,                      Campo("ibscbs_gibscbs_gibsmun_vibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_vibs,                                 Campo("ibscbs_gibscbs_vibs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_pcbs,                            Campo("ibscbs_gibscbs_gcbs_pcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_gdif_pdif,                       Campo("ibscbs_gibscbs_gcbs_gdif_pdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_gdif_vdif,                       Campo("ibscbs_gibscbs_gcbs_gdif_vdif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_gdevtrib_vdevtrib,               Campo("ibscbs_gibscbs_gcbs_gdevtrib_vdevtrib", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_gred_predaliq,                   Campo("ibscbs_gibscbs_gcbs_gred_predaliq", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_gred_paliqefet,                  Campo("ibscbs_gibscbs_gcbs_gred_paliqefet", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gcbs_vcbs,                            Campo("ibscbs_gibscbs_gcbs_vcbs", "", ""))
    ZV_PROP(Nullable<QString>,  Ibscbs_gibscbs_gtribregular_cstreg,                  Campo("ibscbs_gibscbs_gtribregular_cstreg", "", ""))
    ZV_PROP(Nullable<QString>,  Ibscbs_gibscbs_gtribregular_cclasstribreg,           Campo("ibscbs_gibscbs_gtribregular_cclasstribreg", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_paliqefetregibsuf,       Campo("ibscbs_gibscbs_gtribregular_paliqefetregibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_vtribregibsuf,           Campo("ibscbs_gibscbs_gtribregular_vtribregibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_paliqefetregibsmun,      Campo("ibscbs_gibscbs_gtribregular_paliqefetregibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_vtribregibsmun,          Campo("ibscbs_gibscbs_gtribregular_vtribregibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_paliqefetregcbs,         Campo("ibscbs_gibscbs_gtribregular_paliqefetregcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribregular_vtribregcbs,             Campo("ibscbs_gibscbs_gtribregular_vtribregcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_paliqibsuf,            Campo("ibscbs_gibscbs_gtribcompragov_paliqibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_vtribibsuf,            Campo("ibscbs_gibscbs_gtribcompragov_vtribibsuf", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_paliqibsmun,           Campo("ibscbs_gibscbs_gtribcompragov_paliqibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_vtribibsmun,           Campo("ibscbs_gibscbs_gtribcompragov_vtribibsmun", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_paliqcbs,              Campo("ibscbs_gibscbs_gtribcompragov_paliqcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbs_gtribcompragov_vtribcbs,              Campo("ibscbs_gibscbs_gtribcompragov_vtribcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonopadrao_qbcmono,              Campo("ibscbs_gibscbsmono_gmonopadrao_qbcmono", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonopadrao_adremibs,             Campo("ibscbs_gibscbsmono_gmonopadrao_adremibs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonopadrao_adremcbs,             Campo("ibscbs_gibscbsmono_gmonopadrao_adremcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonopadrao_vibsmono,             Campo("ibscbs_gibscbsmono_gmonopadrao_vibsmono", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonopadrao_vcbsmono,             Campo("ibscbs_gibscbsmono_gmonopadrao_vcbsmono", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoreten_qbcmonoreten,          Campo("ibscbs_gibscbsmono_gmonoreten_qbcmonoreten", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoreten_adremibsreten,         Campo("ibscbs_gibscbsmono_gmonoreten_adremibsreten", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoreten_vibsmonoreten,         Campo("ibscbs_gibscbsmono_gmonoreten_vibsmonoreten", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoreten_adremcbsreten,         Campo("ibscbs_gibscbsmono_gmonoreten_adremcbsreten", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoreten_vcbsmonoreten,         Campo("ibscbs_gibscbsmono_gmonoreten_vcbsmonoreten", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoret_qbcmonoret,              Campo("ibscbs_gibscbsmono_gmonoret_qbcmonoret", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoret_adremibsret,             Campo("ibscbs_gibscbsmono_gmonoret_adremibsret", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoret_vibsmonoret,             Campo("ibscbs_gibscbsmono_gmonoret_vibsmonoret", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoret_adremcbsret,             Campo("ibscbs_gibscbsmono_gmonoret_adremcbsret", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonoret_vcbsmonoret,             Campo("ibscbs_gibscbsmono_gmonoret_vcbsmonoret", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonodif_pdifibs,                 Campo("ibscbs_gibscbsmono_gmonodif_pdifibs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonodif_vibsmonodif,             Campo("ibscbs_gibscbsmono_gmonodif_vibsmonodif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonodif_pdifcbs,                 Campo("ibscbs_gibscbsmono_gmonodif_pdifcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_gmonodif_vcbsmonodif,             Campo("ibscbs_gibscbsmono_gmonodif_vcbsmonodif", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_vtotibsmonoitem,                  Campo("ibscbs_gibscbsmono_vtotibsmonoitem", "", ""))
    ZV_PROP(double,             Ibscbs_gibscbsmono_vtotcbsmonoitem,                  Campo("ibscbs_gibscbsmono_vtotcbsmonoitem", "", ""))
    ZV_PROP(double,             Ibscbs_gtransfcred_vibs,                             Campo("ibscbs_gtransfcred_vibs", "", ""))
    ZV_PROP(double,             Ibscbs_gtransfcred_vcbs,                             Campo("ibscbs_gtransfcred_vcbs", "", ""))
    ZV_PROP(Nullable<TDate>,    Ibscbs_gajustecompet_competapur,                     Campo("ibscbs_gajustecompet_competapur", "", ""))
    ZV_PROP(double,             Ibscbs_gajustecompet_vibs,                           Campo("ibscbs_gajustecompet_vibs", "", ""))
    ZV_PROP(double,             Ibscbs_gajustecompet_vcbs,                           Campo("ibscbs_gajustecompet_vcbs", "", ""))
    ZV_PROP(double,             Ibscbs_gestornocred_vibsestcred,                     Campo("ibscbs_gestornocred_vibsestcred", "", ""))
    ZV_PROP(double,             Ibscbs_gestornocred_vcbsestcred,                     Campo("ibscbs_gestornocred_vcbsestcred", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_vbccredpres,                    Campo("ibscbs_gcredpresoper_vbccredpres", "", ""))
    ZV_PROP(Nullable<int>,      Ibscbs_gcredpresoper_ccredpres,                      Campo("ibscbs_gcredpresoper_ccredpres", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gibscredpres_pcredpres,         Campo("ibscbs_gcredpresoper_gibscredpres_pcredpres", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gibscredpres_vcredpres,         Campo("ibscbs_gcredpresoper_gibscredpres_vcredpres", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gibscredpres_vcredprescondsus,  Campo("ibscbs_gcredpresoper_gibscredpres_vcredprescondsus", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gcbscredpres_pcredpres,         Campo("ibscbs_gcredpresoper_gcbscredpres_pcredpres", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gcbscredpres_vcredpres,         Campo("ibscbs_gcredpresoper_gcbscredpres_vcredpres", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresoper_gcbscredpres_vcredprescondsus,  Campo("ibscbs_gcredpresoper_gcbscredpres_vcredprescondsus", "", ""))
    ZV_PROP(Nullable<TDate>,    Ibscbs_gcredpresibszfm_competapur,                   Campo("ibscbs_gcredpresibszfm_competapur", "", ""))
    ZV_PROP(Nullable<int>,      Ibscbs_gcredpresibszfm_tpcredpresibszfm,             Campo("ibscbs_gcredpresibszfm_tpcredpresibszfm", "", ""))
    ZV_PROP(double,             Ibscbs_gcredpresibszfm_vcredpresibszfm,              Campo("ibscbs_gcredpresibszfm_vcredpresibszfm", "", ""))
    ZV_PROP(double,             Vitem,                                               Campo("vitem", "", ""))
    ZV_PROP(Nullable<QString>,  Dfereferenciado_chaveacesso,                         Campo("dfereferenciado_chaveacesso", "", ""))
    ZV_PROP(Nullable<int>,      Dfereferenciado_nitem,                               Campo("dfereferenciado_nitem", "", ""))
    ZV_PROP(int,                SequenciaPrincipal,                                  Campo("sequenciaprincipal", "", ""), FKPg)
    ZV_PROP(Nullable<int>,      Codprodutogrupoadicionais,                           Campo("codprodutogrupoadicionais", "", ""), FKPg | IgnoreMy)
    ZV_PROP(Nullable<QString>,  statusvisor,                                         Campo("statusvisor", "", ""), IgnoreMy)
    ZV_PROP(Nullable<int>,      Codpedidocomanda,                                    Campo("codpedidocomanda", "", ""), IgnoreMy)

    // Acrescimo + Acrescimoitem.
    double AcrescimoTotal() const;
    // Desconto + Descontoitem.
    double DescontoTotal() const;
    // The line's gross value for the invoice: Valortotal + Descontoitem - Acrescimoitem.
    double TotalNFE() const;
    // The unit value for the invoice: with an item discount or surcharge above 0, the gross value
    // (Descontoitem + Valortotal - Acrescimoitem) over Quantidade, else Valorunitario as stored. Raises
    // EZeroDivide when that division would be by a zero quantity.
    double UnitarioNFE() const;
    // Copies the product's point-of-sale taxation onto the line: CST/CSOSN, ICMS rate and base and value
    // (value rounded to 2 decimals), IBS/CBS classification and CST, CFOP row, NCM, CTI, CEST and the
    // approximate tax of the line total (a database look-up, whose error is raised after the rest changed).
    void SetTributacao(const TVTribProdutoPdv& aTrib);
    // Ibscbs_cst := the first three characters of Ibscbs_cclasstrib; empty when that is blank.
    void AjustaIbsCbs_CSTbyCclassTrib();
    // Loads the computed IBS/CBS group: its 70 values, the regular taxation's CST and classification
    // (texts, empty included) and the two competence dates (no value when the group's is 0).
    void CarregaTributosRtCalculado(const TIBSCBS& IBSCBS);
    // Undoes exactly what CarregaTributosRtCalculado loads: values 0, texts empty, dates without value.
    void LimparDadosRT();
    // The eight stock marks back to "never moved" (in memory; nothing is saved).
    void LimpaDadosEstoque();
};
