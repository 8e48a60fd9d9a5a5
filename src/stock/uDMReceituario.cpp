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

namespace {

// VoltaQuantidadeLote with the reason of a failure in aErro. The statement runs in a savepoint of its
// own: a failed one leaves the enclosing transaction usable, so the batch row can still be written.
bool DevolveAoLote(int CodLoteProduto, double Quantidade, QString& aErro)
{
    try {
        TDMReceituario* dm = DMReceituario();
        if (!dm)
            throw Exception(QStringLiteral("O módulo de lotes não foi criado."));
        TzvTransacao passo(*zv::ConexaoObrigatoria(), TzvTransacao::PontoDeSalvamento);
        TzvDataSet& q = dm->QVoltaQTDLote;
        q.Close();
        q.ParamByName(QStringLiteral("quantidade")).SetAsFloat(Quantidade);
        q.ParamByName(QStringLiteral("codloteproduto")).SetAsInteger(CodLoteProduto);
        q.ExecSQL();
        passo.Commit();
        return true;
    } catch (const std::exception& e) {
        aErro = QString::fromUtf8(e.what());
    } catch (...) {
        aErro = QStringLiteral("erro desconhecido");
    }
    return false;
}

} // namespace

bool VoltaQuantidadeLote(int CodLoteProduto, double Quantidade)
{
    QString erro;
    return DevolveAoLote(CodLoteProduto, Quantidade, erro);
}

void CancelaLote(int CodLoteProdutoVendaNF)
{
    try {
        CriaDMReceituario();
        TDMReceituario* dm = DMReceituario();
        if (!dm)
            return;
        TzvDataSet& tab = dm->TabLoteProdutovenda;
        // The savepoint keeps a failed write of the row from spoiling the enclosing transaction, and
        // takes the batch's quantity back with it: a quantity is never returned without the row saying so.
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
        // A quantity that could not go back leaves the row cancelled with voltouestoque as it was: the
        // back office sees the row no longer counts and that its quantity is still owed to the batch.
        QString erro;
        if (DevolveAoLote(lote, quantidade, erro))
            tab.FieldByName(QStringLiteral("voltouestoque")).SetAsBoolean(true);
        else
            zv::GravaLogFuncao(QStringLiteral("CancelaLote"),
                               QStringLiteral("Lote de venda %1: não foi possível devolver a quantidade ao lote %2: %3")
                                   .arg(CodLoteProdutoVendaNF)
                                   .arg(lote)
                                   .arg(erro),
                               false, false);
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
