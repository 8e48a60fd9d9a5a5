#include "sales/DTOProdutoVenda.h"

#include "config/dmUteis.h"
#include "platform/Arredondamento.h"

#include <array>

namespace {

// The item's IBS/CBS values and where each comes from in the computed group. The load and the clearing
// both walk this one table, so the clearing undoes exactly what the load sets.
struct TValorIBSCBS {
    double TProdutoVenda::*Propriedade;
    double (*Valor)(const TIBSCBS&);
};

const std::array<TValorIBSCBS, 70> ValoresIBSCBS = {{
    {&TProdutoVenda::Ibscbs_gibscbs_vbc, [](const TIBSCBS& g) { return g.gIBSCBS.vBC; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_pibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.pIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_gdif_pdif, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.gDif.pDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_gdif_vdif, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.gDif.vDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_gdevtrib_vdevtrib, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.gDevTrib.vDevTrib; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_gred_predaliq, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.gRed.pRedAliq; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_gred_paliqefet, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.gRed.pAliqEfet; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsuf_vibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSUF.vIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_pibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.pIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_gdif_pdif, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.gDif.pDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_gdif_vdif, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.gDif.vDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_gdevtrib_vdevtrib, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.gDevTrib.vDevTrib; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_gred_predaliq, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.gRed.pRedAliq; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_gred_paliqefet, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.gRed.pAliqEfet; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gibsmun_vibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gIBSMun.vIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_vibs, [](const TIBSCBS& g) { return g.gIBSCBS.vIBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_pcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.pCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_gdif_pdif, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.gDif.pDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_gdif_vdif, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.gDif.vDif; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_gdevtrib_vdevtrib, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.gDevTrib.vDevTrib; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_gred_predaliq, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.gRed.pRedAliq; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_gred_paliqefet, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.gRed.pAliqEfet; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gcbs_vcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gCBS.vCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_paliqefetregibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.pAliqEfetRegIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_vtribregibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.vTribRegIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_paliqefetregibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.pAliqEfetRegIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_vtribregibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.vTribRegIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_paliqefetregcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.pAliqEfetRegCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribregular_vtribregcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gTribRegular.vTribRegCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_paliqibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.pAliqIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_vtribibsuf, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.vTribIBSUF; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_paliqibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.pAliqIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_vtribibsmun, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.vTribIBSMun; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_paliqcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.pAliqCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbs_gtribcompragov_vtribcbs, [](const TIBSCBS& g) { return g.gIBSCBS.gTribCompraGov.vTribCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonopadrao_qbcmono, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoPadrao.qBCMono; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonopadrao_adremibs, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoPadrao.adRemIBS; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonopadrao_adremcbs, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoPadrao.adRemCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonopadrao_vibsmono, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoPadrao.vIBSMono; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonopadrao_vcbsmono, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoPadrao.vCBSMono; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoreten_qbcmonoreten, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoReten.qBCMonoReten; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoreten_adremibsreten, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoReten.adRemIBSReten; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoreten_vibsmonoreten, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoReten.vIBSMonoReten; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoreten_adremcbsreten, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoReten.adRemCBSReten; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoreten_vcbsmonoreten, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoReten.vCBSMonoReten; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoret_qbcmonoret, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoRet.qBCMonoRet; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoret_adremibsret, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoRet.adRemIBSRet; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoret_vibsmonoret, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoRet.vIBSMonoRet; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoret_adremcbsret, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoRet.adRemCBSRet; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonoret_vcbsmonoret, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoRet.vCBSMonoRet; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonodif_pdifibs, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoDif.pDifIBS; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonodif_vibsmonodif, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoDif.vIBSMonoDif; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonodif_pdifcbs, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoDif.pDifCBS; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_gmonodif_vcbsmonodif, [](const TIBSCBS& g) { return g.gIBSCBSMono.gMonoDif.vCBSMonoDif; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_vtotibsmonoitem, [](const TIBSCBS& g) { return g.gIBSCBSMono.vTotIBSMonoItem; }},
    {&TProdutoVenda::Ibscbs_gibscbsmono_vtotcbsmonoitem, [](const TIBSCBS& g) { return g.gIBSCBSMono.vTotCBSMonoItem; }},
    {&TProdutoVenda::Ibscbs_gtransfcred_vibs, [](const TIBSCBS& g) { return g.gTransfCred.vIBS; }},
    {&TProdutoVenda::Ibscbs_gtransfcred_vcbs, [](const TIBSCBS& g) { return g.gTransfCred.vCBS; }},
    {&TProdutoVenda::Ibscbs_gajustecompet_vibs, [](const TIBSCBS& g) { return g.gAjusteCompet.vIBS; }},
    {&TProdutoVenda::Ibscbs_gajustecompet_vcbs, [](const TIBSCBS& g) { return g.gAjusteCompet.vCBS; }},
    {&TProdutoVenda::Ibscbs_gestornocred_vibsestcred, [](const TIBSCBS& g) { return g.gEstornoCred.vIBSEstCred; }},
    {&TProdutoVenda::Ibscbs_gestornocred_vcbsestcred, [](const TIBSCBS& g) { return g.gEstornoCred.vCBSEstCred; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_vbccredpres, [](const TIBSCBS& g) { return g.gCredPresOper.vBCCredPres; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gibscredpres_pcredpres, [](const TIBSCBS& g) { return g.gCredPresOper.gIBSCredPres.pCredPres; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gibscredpres_vcredpres, [](const TIBSCBS& g) { return g.gCredPresOper.gIBSCredPres.vCredPres; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gibscredpres_vcredprescondsus, [](const TIBSCBS& g) { return g.gCredPresOper.gIBSCredPres.vCredPresCondSus; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gcbscredpres_pcredpres, [](const TIBSCBS& g) { return g.gCredPresOper.gCBSCredPres.pCredPres; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gcbscredpres_vcredpres, [](const TIBSCBS& g) { return g.gCredPresOper.gCBSCredPres.vCredPres; }},
    {&TProdutoVenda::Ibscbs_gcredpresoper_gcbscredpres_vcredprescondsus, [](const TIBSCBS& g) { return g.gCredPresOper.gCBSCredPres.vCredPresCondSus; }},
    {&TProdutoVenda::Ibscbs_gcredpresibszfm_vcredpresibszfm, [](const TIBSCBS& g) { return g.gCredPresIBSZFM.vCredPresIBSZFM; }},
}};

Nullable<TDate> DataCompetencia(TDateTime aData)
{
    if (aData.Dias() > 0)
        return TDate(aData);
    return Nullable<TDate>();
}

} // namespace

QString CSTIBSCBSToStr(TCSTIBSCBS aCST)
{
    if (aCST == cstNenhum)
        return QString();
    return QStringLiteral("%1").arg(static_cast<int>(aCST), 3, 10, QLatin1Char('0'));
}

double TProdutoVenda::AcrescimoTotal() const { return Acrescimo + Acrescimoitem; }

double TProdutoVenda::DescontoTotal() const { return Desconto + Descontoitem; }

double TProdutoVenda::TotalNFE() const { return Valortotal + Descontoitem - Acrescimoitem; }

double TProdutoVenda::UnitarioNFE() const
{
    if (Descontoitem > 0 || Acrescimoitem > 0) {
        // A zero divisor would give infinity or NaN as a unit price on the invoice.
        if (Quantidade == 0)
            throw EZeroDivide(QStringLiteral("Divisão por zero: o item %1 tem quantidade 0 com desconto ou acréscimo no item.")
                                  .arg(Sequencia));
        return (Descontoitem + Valortotal - Acrescimoitem) / Quantidade;
    }
    return Valorunitario;
}

void TProdutoVenda::SetTributacao(const TVTribProdutoPdv& aTrib)
{
    Cst = aTrib.Cstcsosn;
    Aliquotaicms = aTrib.Aliquotaicms;
    Ibscbs_cclasstrib = aTrib.CClassTrib_Nfce;
    AjustaIbsCbs_CSTbyCclassTrib();
    if (Aliquotaicms > 0) {
        Baseicms = Valortotal;
        Valoricms = zv::ArredondaABNT(Valortotal * Aliquotaicms / 100, 2);
    } else {
        Baseicms = 0;
        Valoricms = 0;
    }
    Codcfop = aTrib.Codcfopsaida;
    NcmVenda = aTrib.Ncm;
    Cti = aTrib.Cti;
    CestVenda = aTrib.Cest;
    ValorImpostoIbpt = CalculaValorIBPT(aTrib.Ncm, Valortotal);
}

void TProdutoVenda::AjustaIbsCbs_CSTbyCclassTrib()
{
    // Blanks and control characters both count as empty, as the platform's Trim removes them.
    bool vazio = true;
    for (const QChar c : Ibscbs_cclasstrib)
        if (c.unicode() > 0x20) {
            vazio = false;
            break;
        }
    Ibscbs_cst = vazio ? QString() : Ibscbs_cclasstrib.left(3);
}

void TProdutoVenda::CarregaTributosRtCalculado(const TIBSCBS& IBSCBS)
{
    for (const TValorIBSCBS& v : ValoresIBSCBS)
        this->*v.Propriedade = v.Valor(IBSCBS);
    Ibscbs_gibscbs_gtribregular_cstreg = CSTIBSCBSToStr(IBSCBS.gIBSCBS.gTribRegular.CSTReg);
    Ibscbs_gibscbs_gtribregular_cclasstribreg = IBSCBS.gIBSCBS.gTribRegular.cClassTribReg;
    Ibscbs_gajustecompet_competapur = DataCompetencia(IBSCBS.gAjusteCompet.competApur);
    Ibscbs_gcredpresibszfm_competapur = DataCompetencia(IBSCBS.gCredPresIBSZFM.competApur);
}

void TProdutoVenda::LimparDadosRT()
{
    for (const TValorIBSCBS& v : ValoresIBSCBS)
        this->*v.Propriedade = 0;
    Ibscbs_gibscbs_gtribregular_cstreg = QString();
    Ibscbs_gibscbs_gtribregular_cclasstribreg = QString();
    Ibscbs_gajustecompet_competapur.Clear();
    Ibscbs_gcredpresibszfm_competapur.Clear();
}

void TProdutoVenda::LimpaDadosEstoque()
{
    BaixouEstoque = false;
    CodProducao = 0;
    QuantidadeBaixar = 0;
    CodBaixar = 0;
    VoltouEstoque = false;
    QuantidadeProduto = 0;
    CodBaixarNoEstoque = 0;
    TipoProduto.clear();
}
