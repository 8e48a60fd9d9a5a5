#include "integrations/anotaai/ControllerAnotaAiPedido.h"

#include "persistence/database/zvDataSet.h"
#include "persistence/sql/zvSQLTexto.h"
#include "platform/Relogio.h"

namespace controller::anotaaipedido {

namespace {
const QString ColunaId = QStringLiteral("id");

void AtualizaColuna(const QString& Id, TCampoValor aValor)
{
    GetDao()->Update({std::move(aValor)}, {CampoValor(ColunaId, Id, twIgual)});
}
} // namespace

std::shared_ptr<izvDAO<TAnotaAiPedido>> GetDao() { return zv::NovoDAO<TAnotaAiPedido>(); }

std::unique_ptr<TAnotaAiPedido> ObterPedidoAnotaAi(const QString& Id)
{
    auto dao = GetDao();
    dao->AddWhere(ColunaId, Id, twIgual).Find(1);
    return dao->First();
}

void GravarPedidoAnotaAi(TAnotaAiPedido& Pedido)
{
    // A row read before has its key: one update of it, without the look-up and the read back an
    // insert-or-update costs (nothing of the row is computed by the database).
    if (Pedido.Codanotaaipedido > 0)
        GetDao()->Update(Pedido);
    else
        GetDao()->InsertOrUpdate(Pedido, 0);
}

void AtualizarCheckAnotaAi(const QString& Id, const QString& Check)
{
    AtualizaColuna(Id, CampoValor(QStringLiteral("_check"), Check, twIgual));
}

void GravarErroImportacao(const QString& Id, const QString& Erro)
{
    AtualizaColuna(Id, CampoValor(QStringLiteral("erroimportacao"), Erro, twIgual));
}

void GravarErroImportacao(const QString& Id, const QString& Erro, const QString& Check)
{
    std::vector<TCampoValor> campos{CampoValor(QStringLiteral("erroimportacao"), Erro, twIgual)};
    if (!Check.isEmpty())
        campos.push_back(CampoValor(QStringLiteral("_check"), Check, twIgual));
    GetDao()->Update(campos, {CampoValor(ColunaId, Id, twIgual)});
}

void GravarJsonPedido(const QString& Id, const QString& Json)
{
    AtualizaColuna(Id, CampoValor(QStringLiteral("pedido"), Json, twIgual));
}

void MarcarPedidoImportado(const QString& Id, int CodEntrega)
{
    GetDao()->Update({CampoValor(QStringLiteral("dataaceito"), TDateTime::FromQDateTime(zv::Agora()), twIgual),
                      CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)},
                     {CampoValor(ColunaId, Id, twIgual)});
}

void FecharImportacao(const QString& Id, int CodEntrega, const QString& Check)
{
    std::vector<TCampoValor> campos{CampoValor(QStringLiteral("dataaceito"), TDateTime::FromQDateTime(zv::Agora()), twIgual),
                                    CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual),
                                    CampoValor(QStringLiteral("erroimportacao"), QString(), twIgual)};
    if (!Check.isEmpty())
        campos.push_back(CampoValor(QStringLiteral("_check"), Check, twIgual));
    GetDao()->Update(campos, {CampoValor(ColunaId, Id, twIgual)});
}

bool FecharImportacaoPendente(const QString& Id, int CodEntrega, const QString& Check)
{
    // Written by hand: the data-access object does not tell how many rows an update changed.
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("update anotaaipedido set dataaceito = :dataaceito, codentrega = :codentrega, erroimportacao = ''")
             + (Check.isEmpty() ? QString() : QStringLiteral(", _check = :check"))
             + QStringLiteral(" where id = :id and codentrega is null"));
    q.ParamByName(QStringLiteral("dataaceito")).SetAsDateTime(zv::sql::SemMilissegundos(TDateTime::FromQDateTime(zv::Agora())));
    q.ParamByName(QStringLiteral("codentrega")).SetAsInteger(CodEntrega);
    if (!Check.isEmpty())
        q.ParamByName(QStringLiteral("check")).SetAsString(Check);
    q.ParamByName(QStringLiteral("id")).SetAsString(Id);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

void MarcarAceiteEGravarJson(const QString& Id, bool Aceito, const QString& Json, const QString& Erro)
{
    std::vector<TCampoValor> campos{CampoValor(QStringLiteral("pedido"), Json, twIgual)};
    if (Aceito)
        campos.push_back(CampoValor(QStringLiteral("aceito"), true, twIgual));
    if (!Erro.isNull())
        campos.push_back(CampoValor(QStringLiteral("erroimportacao"), Erro, twIgual));
    GetDao()->Update(campos, {CampoValor(ColunaId, Id, twIgual)});
}

void MarcarAceiteSolicitado(const QString& Id) { AtualizaColuna(Id, CampoValor(QStringLiteral("aceito"), true, twIgual)); }

int UltimoCodAnotaAiPedidoAdvertido(const QString& CabecalhoAdvertencias)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codanotaaipedido")})
        .AddWhereIn(QStringLiteral("_check"), std::vector<QString>{QStringLiteral("0"), QStringLiteral("1")})
        .AddWhereIsNull(QStringLiteral("codentrega"))
        .AddWhere(QStringLiteral("erroimportacao"), CabecalhoAdvertencias, twLikeEnd)
        .Order(CampoOrder(QStringLiteral("codanotaaipedido"), tcoDecrescente))
        .Find(1);
    return dao->Itens().empty() ? 0 : dao->Itens().front()->Codanotaaipedido;
}

int UltimoCodAnotaAiPedido()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codanotaaipedido")})
        .AddWhereIn(QStringLiteral("_check"), std::vector<QString>{QStringLiteral("0"), QStringLiteral("1")})
        .Order(CampoOrder(QStringLiteral("codanotaaipedido"), tcoDecrescente))
        .Find(1);
    return dao->Itens().empty() ? 0 : dao->Itens().front()->Codanotaaipedido;
}

} // namespace controller::anotaaipedido
