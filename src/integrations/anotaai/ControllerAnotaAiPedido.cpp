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

void GravarJsonPedido(const QString& Id, const QString& Json) { GravarJsonPedido(Id, Json, QString()); }

void GravarJsonPedido(const QString& Id, const QString& Json, const QString& Erro)
{
    std::vector<TCampoValor> campos{CampoValor(QStringLiteral("pedido"), Json, twIgual)};
    if (!Erro.isNull())
        campos.push_back(CampoValor(QStringLiteral("erroimportacao"), Erro, twIgual));
    GetDao()->Update(campos, {CampoValor(ColunaId, Id, twIgual)});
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

void MarcarAceitePorEstePrograma(const QString& Id)
{
    // Under the order's lock no other copy writes the same mark meanwhile.
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("insert into integracao_anotaai_aceite (id) select cast(:id as text) "
                            "where not exists (select 1 from integracao_anotaai_aceite where id = :id)"));
    q.ParamByName(QStringLiteral("id")).SetAsString(Id);
    q.ExecSQL();
}

bool AceitoPorEstePrograma(const QString& Id)
{
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(QStringLiteral("select 1 from integracao_anotaai_aceite where id = :id limit 1"));
    q.ParamByName(QStringLiteral("id")).SetAsString(Id);
    q.Open();
    const bool r = !q.Eof();
    q.Close();
    return r;
}

// The bell's two look-ups run every 5 s on the main thread. Each reads only the rows that can answer it,
// through a partial index whose condition is the statement's own (idx_anotaaipedido_aberto,
// idx_anotaaipedido_nao_importado), never the history of imported and closed orders, each row of which
// holds its order's JSON. The states are written into the text, not bound: a prepared statement's plan
// kept for any value could not use an index that holds only some states.
namespace {
int PrimeiroCodigo(const QString& sql)
{
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(sql);
    q.Open();
    const int r = q.Eof() ? 0 : q.FieldByName(QStringLiteral("codanotaaipedido")).AsInteger();
    q.Close();
    return r;
}
} // namespace

int UltimoCodAnotaAiPedidoNaoImportado()
{
    // Newest first and stopping at the first one accepted here.
    return PrimeiroCodigo(QStringLiteral(
        "select p.codanotaaipedido from anotaaipedido p "
        "where p._check in ('1', '2', '-2') and p.codentrega is null and coalesce(p.erroimportacao, '') <> '' "
        "and exists (select 1 from integracao_anotaai_aceite a where a.id = p.id) "
        "order by p.codanotaaipedido desc limit 1"));
}

int UltimoCodAnotaAiPedido()
{
    return PrimeiroCodigo(QStringLiteral(
        "select codanotaaipedido from anotaaipedido where _check in ('0', '1') order by codanotaaipedido desc limit 1"));
}

} // namespace controller::anotaaipedido
