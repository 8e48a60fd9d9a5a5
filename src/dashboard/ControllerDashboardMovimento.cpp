#include "dashboard/ControllerDashboardMovimento.h"

#include "persistence/database/dmDM1.h"
#include "persistence/sql/zvCampoValor.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/database/zvTransacao.h"

namespace controller::dashboardmovimento {

namespace {

const QString CamposResumo = QStringLiteral(
    "select id, created_at, updated_at, data_snapshot, chave_integracao, imei   from dashboard_movimento ");

bool EhPostgres(const QString& provedor) { return provedor.toUpper().contains(QLatin1String("POSTGRE")); }

// Opens a summary query and reads its first row.
std::unique_ptr<TDashboardMovimento> LeResumo(TzvConexao& aConexao, const QString& aSql,
                                              const std::function<void(TzvDataSet&)>& aParametros)
{
    TzvDataSet q(&aConexao);
    q.SetSQL(aSql);
    aParametros(q);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TDashboardMovimento>();
    r->Id = q.FieldByName(QStringLiteral("id")).AsInteger();
    r->Created_at = q.FieldByName(QStringLiteral("created_at")).AsDateTime();
    r->Updated_at = q.FieldByName(QStringLiteral("updated_at")).AsDateTime();
    const TField& snapshot = q.FieldByName(QStringLiteral("data_snapshot"));
    if (!snapshot.IsNull())
        r->Data_snapshot = snapshot.AsDateTime();
    r->Chave_integracao = q.FieldByName(QStringLiteral("chave_integracao")).AsString();
    r->Imei = q.FieldByName(QStringLiteral("imei")).AsString();
    return r;
}

// The end of a summary query: its order, its limit, and on PostgreSQL the row lock that keeps a
// concurrent store of the same movement from deciding on a picture about to change.
QString FimResumo(const TzvConexao& aConexao)
{
    QString s = QStringLiteral(" order by id  limit 1");
    if (IsPostgres(aConexao))
        s += QStringLiteral(" for update");
    return s;
}

QString TrimControle(const QString& t)
{
    qsizetype i = 0, f = t.size();
    while (i < f && t.at(i).unicode() <= 32)
        ++i;
    while (f > i && t.at(f - 1).unicode() <= 32)
        --f;
    return t.mid(i, f - i);
}

void Grava(TDashboardMovimentoPayload& Payload, int EmpresaId, TzvConexao& aConexao)
{
    TDashboardMovimento& mov = *Payload.Movimento;
    const bool pg = IsPostgres(aConexao);
    TzvTransacao transacao(aConexao, TzvTransacao::Participante);
    NormalizarSnapshot(mov);
    // Two stores of one movement at once: the second waits here until the first has committed, and
    // then sees its row, so the keep-newer rule decides between the two pictures.
    const QString chave = TrimControle(mov.Chave_integracao);
    if (pg && !chave.isEmpty()) {
        TzvDataSet trava(&aConexao);
        trava.SetSQL(QStringLiteral("select pg_advisory_xact_lock(hashtext(:chave)::bigint)"));
        trava.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        trava.Open();
    }
    const std::unique_ptr<TDashboardMovimento> armazenado = LocalizarMovimentoExistente(aConexao, EmpresaId, mov);
    if (!DeveGravar(armazenado.get(), mov)) {
        transacao.Commit();
        return;
    }
    PreservarIdentidade(Payload, armazenado.get());
    const QString json = pg ? Payload.ToJSON() : QString();
    PrepararCabecalho(&mov, armazenado.get(), EmpresaId, json);
    NovoDAOMovimento(&aConexao)->InsertOrUpdate(mov, EmpresaId);
    const int movimentoId = mov.Id;
    if (armazenado && armazenado->Id > 0)
        ExcluirFilhos(aConexao, movimentoId, EmpresaId);
    PrepararItens(&Payload.Itens, movimentoId, EmpresaId);
    if (!Payload.Itens.empty())
        NovoDAOMovimentoItem(&aConexao)->Insert(true, Payload.Itens, EmpresaId);
    PrepararPagamentos(&Payload.Pagamentos, movimentoId, EmpresaId);
    if (!Payload.Pagamentos.empty())
        NovoDAOMovimentoPgto(&aConexao)->Insert(true, Payload.Pagamentos, EmpresaId);
    transacao.Commit();
}

[[noreturn]] void Relanca(const std::exception& e)
{
    if (const auto* g = dynamic_cast<const EDashboardGravacao*>(&e))
        throw *g;
    const auto* ex = dynamic_cast<const Exception*>(&e);
    throw EDashboardGravacao(ex ? ex->Message() : QString::fromUtf8(e.what()), ErroDefinitivo(e));
}

} // namespace

bool ErroDefinitivo(const std::exception& e)
{
    if (const auto* g = dynamic_cast<const EDashboardGravacao*>(&e))
        return g->Definitiva();
    if (const auto* b = dynamic_cast<const EzvErroBanco*>(&e)) {
        if (b->FalhaDeConexao())
            return false;
        const QString s = b->SqlState();
        // Conflicts with concurrent writers, lack of resources, a server shutting down or cancelling.
        for (const char* passageiro : {"40", "53", "55P03", "57", "58", "23505"})
            if (s.startsWith(QLatin1String(passageiro)))
                return false;
        return true;
    }
    // Our own refusals of the payload are for good; anything else (out of memory) may pass.
    return dynamic_cast<const Exception*>(&e) != nullptr;
}

void SalvarPayload(TDashboardMovimentoPayload* Payload, int EmpresaId)
{
    if (!Payload)
        throw EDashboardGravacao(QStringLiteral("Payload do dashboard nao informado"), true);
    if (!Payload->Movimento)
        throw EDashboardGravacao(QStringLiteral("Cabecalho do movimento nao informado"), true);
    TzvConexao* principal = ConexaoPrincipal();
    if (!principal)
        throw EDashboardGravacao(QStringLiteral("Conexão principal indisponível para o dashboard"), false);
    const QString provedor = principal->ProviderName.toUpper();
    if (!provedor.contains(QLatin1String("MYSQL")) && !provedor.contains(QLatin1String("POSTGRE"))) {
        SalvarPayload(Payload, EmpresaId, *principal);
        return;
    }
    std::unique_ptr<TzvConexao> copia;
    try {
        copia = ClonarConexao(*principal);
    } catch (const std::exception& e) {
        Relanca(e);
    }
    struct Libera {
        std::unique_ptr<TzvConexao>& c;
        ~Libera()
        {
            TzvPoolQuery::RemoverConexao(c.get());
            c->Disconnect();
        }
    } libera{copia};
    SalvarPayload(Payload, EmpresaId, *copia);
}

void SalvarPayload(TDashboardMovimentoPayload* Payload, int EmpresaId, TzvConexao& aConexao)
{
    if (!Payload)
        throw EDashboardGravacao(QStringLiteral("Payload do dashboard nao informado"), true);
    if (!Payload->Movimento)
        throw EDashboardGravacao(QStringLiteral("Cabecalho do movimento nao informado"), true);
    try {
        Grava(*Payload, EmpresaId, aConexao);
    } catch (const std::exception& e) {
        Relanca(e);
    }
}

std::unique_ptr<TzvConexao> ClonarConexao(const TzvConexao& aConexao) { return aConexao.Copia(); }

std::shared_ptr<izvDAO<TDashboardMovimento>> NovoDAOMovimento(TzvConexao* aConexao)
{
    return TzvDAO<TDashboardMovimento>::New(aConexao, false);
}
std::shared_ptr<izvDAO<TDashboardMovimentoItem>> NovoDAOMovimentoItem(TzvConexao* aConexao)
{
    return TzvDAO<TDashboardMovimentoItem>::New(aConexao, false);
}
std::shared_ptr<izvDAO<TDashboardMovimentoPgto>> NovoDAOMovimentoPgto(TzvConexao* aConexao)
{
    return TzvDAO<TDashboardMovimentoPgto>::New(aConexao, false);
}

bool IsPostgres(const TzvConexao& aConexao) { return EhPostgres(aConexao.ProviderName); }

bool FiltraEmpresa(const TzvConexao& aConexao, int EmpresaId) { return EmpresaId >= 1 && !IsPostgres(aConexao); }

std::unique_ptr<TDashboardMovimento> LocalizarPorChave(TzvConexao& aConexao, int EmpresaId, const QString& aChave)
{
    if (TrimControle(aChave).isEmpty())
        return nullptr;
    const bool filtra = FiltraEmpresa(aConexao, EmpresaId);
    QString sql = CamposResumo + QStringLiteral(" where chave_integracao = :chave_integracao ");
    if (filtra)
        sql += QStringLiteral("   and empresa_id = :empresa_id ");
    sql += FimResumo(aConexao);
    return LeResumo(aConexao, sql, [&](TzvDataSet& q) {
        q.ParamByName(QStringLiteral("chave_integracao")).SetAsString(aChave);
        if (filtra)
            q.ParamByName(QStringLiteral("empresa_id")).SetAsInteger(EmpresaId);
    });
}

std::unique_ptr<TDashboardMovimento> LocalizarPorOrigem(TzvConexao& aConexao, int EmpresaId, const TDashboardMovimento& aMovimento)
{
    if (aMovimento.Cnpj_emitente.trimmed().isEmpty() || aMovimento.Origem.trimmed().isEmpty())
        return nullptr;
    const bool filtra = FiltraEmpresa(aConexao, EmpresaId);
    QString sql = CamposResumo
        + QStringLiteral(" where origem = :origem    and cnpj_emitente = :cnpj_emitente ");
    if (filtra)
        sql += QStringLiteral("   and empresa_id = :empresa_id ");
    std::function<void(TzvDataSet&)> codigo;
    if (aMovimento.Origem.trimmed().compare(QLatin1String("MESA"), Qt::CaseInsensitive) == 0) {
        if (!aMovimento.Cod_pedido.HasValue())
            return nullptr;
        sql += QStringLiteral("   and cod_pedido = :cod_pedido ");
        const int pedido = aMovimento.Cod_pedido.Value();
        codigo = [pedido](TzvDataSet& q) { q.ParamByName(QStringLiteral("cod_pedido")).SetAsInteger(pedido); };
    } else {
        const QString servidor = aMovimento.Cod_movimento_servidor.trimmed();
        const int app = aMovimento.Cod_movimento_app.GetValueOrDefault();
        if (!servidor.isEmpty() && servidor != QLatin1String("0")) {
            sql += QStringLiteral("   and cod_movimento_servidor = :cod_movimento_servidor ");
            codigo = [servidor](TzvDataSet& q) { q.ParamByName(QStringLiteral("cod_movimento_servidor")).SetAsString(servidor); };
        } else if (app < 1) {
            return nullptr;
        } else {
            sql += QStringLiteral("   and cod_movimento_app = :cod_movimento_app ");
            codigo = [app](TzvDataSet& q) { q.ParamByName(QStringLiteral("cod_movimento_app")).SetAsInteger(app); };
        }
    }
    sql += FimResumo(aConexao);
    return LeResumo(aConexao, sql, [&](TzvDataSet& q) {
        q.ParamByName(QStringLiteral("origem")).SetAsString(aMovimento.Origem);
        q.ParamByName(QStringLiteral("cnpj_emitente")).SetAsString(aMovimento.Cnpj_emitente);
        if (filtra)
            q.ParamByName(QStringLiteral("empresa_id")).SetAsInteger(EmpresaId);
        codigo(q);
    });
}

std::unique_ptr<TDashboardMovimento> LocalizarMovimentoExistente(TzvConexao& aConexao, int EmpresaId, const TDashboardMovimento& aMovimento)
{
    if (auto r = LocalizarPorChave(aConexao, EmpresaId, aMovimento.Chave_integracao))
        return r;
    return LocalizarPorOrigem(aConexao, EmpresaId, aMovimento);
}

TDateTime DataReferencia(const TDashboardMovimento* aMovimento)
{
    if (!aMovimento)
        return TDateTime();
    for (const Nullable<TDateTime>* d : {&aMovimento->Data_snapshot, &aMovimento->Data_cancelamento,
                                         &aMovimento->Data_fechamento, &aMovimento->Data_abertura})
        if (d->HasValue() && d->Value().Valor > 0)
            return d->Value();
    if (aMovimento->Updated_at.Valor > 0)
        return aMovimento->Updated_at;
    if (aMovimento->Created_at.Valor > 0)
        return aMovimento->Created_at;
    return TDateTime();
}

bool DeveGravar(const TDashboardMovimento* aArmazenado, const TDashboardMovimento& aEntrada)
{
    if (!aArmazenado || aArmazenado->Id <= 0)
        return true;
    const TDateTime s = DataReferencia(aArmazenado);
    if (!(s.Valor > 0))
        return true;
    const TDateTime i = DataReferencia(&aEntrada);
    if (!(i.Valor > 0))
        return false;
    return !(s > i);
}

void NormalizarSnapshot(TDashboardMovimento& aMovimento)
{
    const TDateTime r = DataReferencia(&aMovimento);
    aMovimento.Data_snapshot = r.Valor > 0 ? r : Now();
}

void PreservarIdentidade(TDashboardMovimentoPayload& aPayload, const TDashboardMovimento* aArmazenado)
{
    if (!aPayload.Movimento || !aArmazenado || aArmazenado->Id <= 0)
        return;
    TDashboardMovimento& mov = *aPayload.Movimento;
    const QString antigo = mov.Imei.trimmed();
    const QString armazenado = aArmazenado->Imei.trimmed();
    if (!armazenado.isEmpty()) {
        mov.Imei = armazenado;
        const auto troca = [&](QString& imei) {
            const QString t = imei.trimmed();
            if (t.isEmpty() || t.compare(antigo, Qt::CaseInsensitive) == 0)
                imei = mov.Imei;
        };
        for (auto& i : aPayload.Itens)
            troca(i->Imei);
        for (auto& p : aPayload.Pagamentos)
            troca(p->Imei);
    }
    if (!aArmazenado->Chave_integracao.trimmed().isEmpty())
        mov.Chave_integracao = aArmazenado->Chave_integracao;
}

void PrepararCabecalho(TDashboardMovimento* aMovimento, const TDashboardMovimento* aArmazenado, int EmpresaId,
                       const QString& aJson)
{
    if (!aMovimento)
        throw Exception(QStringLiteral("Movimento do dashboard nao informado"));
    if (aMovimento->Chave_integracao.trimmed().isEmpty())
        throw Exception(QStringLiteral("Chave de integracao do dashboard nao informada"));
    NormalizarSnapshot(*aMovimento);
    aMovimento->Empresa_id = EmpresaId;
    aMovimento->Payload_json = aJson;
    aMovimento->Status_fila = QStringLiteral("PENDENTE");
    aMovimento->Tentativas = 0;
    aMovimento->Ultima_tentativa_em.Clear();
    aMovimento->Proxima_tentativa_em.Clear();
    aMovimento->Enviado_em.Clear();
    aMovimento->Ultimo_erro.clear();
    const TDateTime agora = Now();
    if (aArmazenado && aArmazenado->Id > 0) {
        aMovimento->Id = aArmazenado->Id;
        aMovimento->Created_at = aArmazenado->Created_at;
    } else {
        aMovimento->Id = 0;
        if (aMovimento->Created_at.IsZero())
            aMovimento->Created_at = agora;
    }
    aMovimento->Updated_at = agora;
}

namespace {
template <class L> void PreparaLinhas(L* aLista, int aMovimentoId, int EmpresaId)
{
    if (!aLista)
        return;
    const TDateTime agora = Now();
    for (auto& l : *aLista) {
        l->Id = 0;
        l->Empresa_id = EmpresaId;
        l->Dashboard_movimento_id = aMovimentoId;
        if (l->Created_at.IsZero())
            l->Created_at = agora;
        l->Updated_at = agora;
    }
}
} // namespace

void PrepararItens(TObjectList<TDashboardMovimentoItem>* aLista, int aMovimentoId, int EmpresaId)
{
    PreparaLinhas(aLista, aMovimentoId, EmpresaId);
}

void PrepararPagamentos(TObjectList<TDashboardMovimentoPgto>* aLista, int aMovimentoId, int EmpresaId)
{
    PreparaLinhas(aLista, aMovimentoId, EmpresaId);
}

void ExcluirFilhos(TzvConexao& aConexao, int aMovimentoId, int EmpresaId)
{
    NovoDAOMovimentoItem(&aConexao)->Delete({CampoValor(QStringLiteral("dashboard_movimento_id"), aMovimentoId, twIgual)}, EmpresaId);
    NovoDAOMovimentoPgto(&aConexao)->Delete({CampoValor(QStringLiteral("dashboard_movimento_id"), aMovimentoId, twIgual)}, EmpresaId);
}

} // namespace controller::dashboardmovimento
