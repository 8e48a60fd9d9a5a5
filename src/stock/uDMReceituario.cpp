#include "stock/uDMReceituario.h"

#include "config/uControllerComum.h"
#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/Log.h"

namespace {
std::unique_ptr<TDMReceituario> gDMReceituario;
}

TDMReceituario::TDMReceituario()
    : TabLoteProdutovenda(zv::ConexaoObrigatoria()), QVoltaQTDLote(zv::ConexaoObrigatoria())
{
    TabLoteProdutovenda.CachedUpdates = true;
    TabLoteProdutovenda.DefaultValues = true;
    TabLoteProdutovenda.KeyFields = QStringLiteral("codloteprodutovendanf");
    TabLoteProdutovenda.SetSQL(QStringLiteral("SELECT lpv.codloteprodutovendanf, \n"
                                              "       lpv.sequenciaprodutovenda, \n"
                                              "       lpv.codproduto, \n"
                                              "       lpv.codloteproduto, \n"
                                              "       lpv.qlote,\n"
                                              "       lpv.codvenda,\n"
                                              "       lpv.cancelado,\n"
                                              "       lpv.voltouestoque,\n"
                                              "       lpv.codpedidovenda\n"
                                              "\n"
                                              "FROM loteprodutovendanf lpv\n"
                                              "\n"
                                              "where lpv.codloteprodutovendanf=:codloteprodutovendanf"));
    QVoltaQTDLote.CachedUpdates = true;
    QVoltaQTDLote.DefaultValues = true;
    QVoltaQTDLote.SetSQL(QStringLiteral(
        "update loteproduto set quantidadelote = quantidadelote +:quantidade where codloteproduto=:codloteproduto"));
}

TDMReceituario* DMReceituario() { return gDMReceituario.get(); }

void CriaDMReceituario()
{
    if (gDMReceituario)
        return;
    try {
        gDMReceituario = std::make_unique<TDMReceituario>();
    } catch (const Exception& e) {
        zv::ExibeMensagem(e.Message(), zv::TAPressioneESC, QString(), QString());
    }
}

void LiberaDMReceituario() { gDMReceituario.reset(); }

bool VoltaQuantidadeLote(int CodLoteProduto, double Quantidade)
{
    try {
        TDMReceituario* dm = DMReceituario();
        if (!dm)
            return false;
        TzvDataSet& q = dm->QVoltaQTDLote;
        q.Close();
        q.ParamByName(QStringLiteral("quantidade")).SetAsFloat(Quantidade);
        q.ParamByName(QStringLiteral("codloteproduto")).SetAsInteger(CodLoteProduto);
        q.ExecSQL();
        return true;
    } catch (...) {
        return false;
    }
}

void CancelaLote(int CodLoteProdutoVendaNF)
{
    try {
        CriaDMReceituario();
        TDMReceituario* dm = DMReceituario();
        if (!dm)
            return;
        TzvDataSet& tab = dm->TabLoteProdutovenda;
        // The savepoint keeps a failed statement from spoiling the enclosing transaction, and keeps the
        // two writes together.
        TzvTransacao passo(*zv::ConexaoObrigatoria(), TzvTransacao::PontoDeSalvamento);
        tab.Close();
        tab.ParamByName(QStringLiteral("codloteprodutovendanf")).SetAsInteger(CodLoteProdutoVendaNF);
        tab.Open();
        if (tab.IsEmpty())
            return;
        tab.Edit();
        tab.FieldByName(QStringLiteral("cancelado")).SetAsBoolean(true);
        const int lote = tab.FieldByName(QStringLiteral("codloteproduto")).AsInteger();
        const double quantidade = tab.FieldByName(QStringLiteral("qlote")).AsFloat();
        if (!VoltaQuantidadeLote(lote, quantidade))
            throw Exception(QStringLiteral("Não foi possível devolver a quantidade ao lote %1").arg(lote));
        tab.FieldByName(QStringLiteral("voltouestoque")).SetAsBoolean(true);
        tab.ApplyUpdates();
        passo.Commit();
    } catch (const std::exception& e) {
        try {
            if (DMReceituario())
                DMReceituario()->TabLoteProdutovenda.CancelUpdates();
        } catch (...) {
        }
        zv::GravaLogFuncao(QStringLiteral("CancelaLote"),
                           QStringLiteral("Lote de venda %1: %2").arg(CodLoteProdutoVendaNF).arg(QString::fromUtf8(e.what())),
                           false, false);
    } catch (...) {
        zv::GravaLogFuncao(QStringLiteral("CancelaLote"), QStringLiteral("Lote de venda %1").arg(CodLoteProdutoVendaNF),
                           false, false);
    }
}
