#include "orders/ControllerEntrega.h"

#include "config/ControllerConfiguracao.h"
#include "config/uControllerComum.h"
#include "orders/ControllerProdutoEntrega.h"
#include "persistence/database/dmDM1.h"
#include "persistence/sql/zvRTTI.h"
#include "persistence/sql/zvSQLTexto.h"
#include "persistence/database/zvTransacao.h"
#include "registers/ControllerCliente.h"
#include "stock/zvEstoque.h"

#include <mutex>

namespace controller::entrega {

namespace {
const QString StatusFechada = QStringLiteral("Fechada");
const QString StatusCancelada = QStringLiteral("Cancelada");

// Every item of the order that left stock and has not come back yet goes back (the engine skips the
// ones already returned); the items' other stock marks stay.
void VoltaEstoqueEntrega(int CodEntrega) { NovoEstoque()->Saida()->VoltaOperacao(zv::tmEntrega, CodEntrega, false); }
} // namespace

QString ChaveTravaSequenciaDiaria() { return QStringLiteral("entrega/sequenciadiaria"); }

std::shared_ptr<izvDAO<TEntrega>> GetDao() { return zv::NovoDAO<TEntrega>(); }
std::shared_ptr<izvDAO<TPagamentoParcial>> GetDaoPagamentoParcial() { return zv::NovoDAO<TPagamentoParcial>(); }
std::shared_ptr<izvDAO<TProdutoEntrega>> GetDaoProdutoEntrega() { return zv::NovoDAO<TProdutoEntrega>(); }

std::unique_ptr<TEntrega> ObterEntrega(int CodEntrega)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codentrega"), CodEntrega, twIgual).Find(0);
    return dao->First();
}

TObjectList<TProdutoEntrega> ItensDaEntrega(int CodEntrega, bool IncluirCancelados, bool IncluirAcrescimos)
{
    auto dao = GetDaoProdutoEntrega();
    dao->AddWhere(QStringLiteral("codentrega"), CodEntrega, twIgual);
    if (!IncluirAcrescimos)
        dao->AddWhere(QStringLiteral("sequenciaacrescimo"), 0, twIgual);
    if (!IncluirCancelados)
        dao->AddWhere(CampoValor(QStringLiteral("cancelado"), false, twIgual));
    dao->Order(CampoOrder(QStringLiteral("sequencia"), tcoCrescente)).Find(0);
    return dao->ItensCopia();
}

TObjectList<TPagamentoParcial> PagamentosParciaisDaEntrega(int CodEntrega, bool IncluirCancelados)
{
    auto dao = GetDaoPagamentoParcial();
    dao->AddWhere(CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual));
    if (!IncluirCancelados)
        dao->AddWhere(CampoValor(QStringLiteral("cancelado"), false, twIgual));
    dao->Find(0);
    return dao->ItensCopia();
}

void AtualizarTroco(int CodEntrega, double Troco)
{
    GetDao()->Update({CampoValor(QStringLiteral("troco"), Troco, twIgual)},
                     {CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)});
}

// ---- daily numbers ----

namespace {

const QString TipoEntrega = QStringLiteral("ENTREGA");
const QString TipoBalcao = QStringLiteral("BALCAO");

// Held until the outermost transaction ends: the reading of the last daily number and the store of the
// order that takes the next one happen under it.
void TravaSequenciaDiaria(TzvConexao& aConexao)
{
    if (aConexao.IsMySQL())
        return;
    aConexao.Executa(QStringLiteral("select 1 from (select pg_advisory_xact_lock(hashtextextended('%1', 0))) t")
                         .arg(ChaveTravaSequenciaDiaria()));
}

std::unique_ptr<TEntrega> UltimaEntrega(const QString* aTipo, int CodEntrega)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("sequenciadiariaentrega"), QStringLiteral("sequenciadiariabalcao")});
    if (aTipo)
        dao->AddWhere(QStringLiteral("tipo"), *aTipo, twIgual);
    if (CodEntrega > 0)
        dao->AddWhere(QStringLiteral("codentrega"), CodEntrega, twDiferente);
    dao->Order(CampoOrder(QStringLiteral("codentrega"), tcoDecrescente)).Find(1);
    return dao->First();
}

std::mutex GMutexNotificacao;
TNotificacaoDashboard GNotificacao;

void NotificarDashboardEntrega(int CodEntrega, const QString& Operacao)
{
    if (CodEntrega <= 0)
        return;
    TNotificacaoDashboard notificacao;
    {
        std::lock_guard l(GMutexNotificacao);
        notificacao = GNotificacao;
    }
    if (!notificacao)
        return;
    try {
        notificacao(CodEntrega, Operacao);
    } catch (...) {
        // the notice never fails a save; the dashboard records its own failures
    }
}

} // namespace

int UltimaSequenciaDiariaPorTipo(const QString& Tipo, int CodEntrega)
{
    const auto ultima = UltimaEntrega(&Tipo, CodEntrega);
    return Tipo == TipoEntrega ? ultima->Sequenciadiariaentrega : ultima->Sequenciadiariabalcao;
}

int UltimaSequenciaDiariaUnificada(int CodEntrega) { return UltimaEntrega(nullptr, CodEntrega)->Sequenciadiariabalcao; }

namespace {

// What the numbering reads under its lock: the switches and the last number the order continues from
// (0 after a reset).
struct TLeituraNumeracao {
    bool Unificada = false;
    bool Zerar = false;
    double Taxaentrega = 0;
    int Ultima = 0;
    bool Travada = false;   // the numbering lock was held by this transaction when it was read
};

// The switches and both candidates for the last number in one statement (the one that applies is taken
// from the switches it reads). The candidates read exactly what UltimaSequenciaDiariaUnificada and
// UltimaSequenciaDiariaPorTipo read. An empty configuracao raises "Argument out of range", as its
// single readers do. With aConfigItens the same statement also reads what LeConfigGravacaoItens reads,
// with the same errors. It also tells whether this session holds the numbering lock.
TLeituraNumeracao LeNumeracao(TzvConexao& aConexao, const TEntrega& Entrega,
                              controller::produtoentrega::TConfigGravacaoItens* aConfigItens)
{
    TLeituraNumeracao l;
    if (aConexao.IsMySQL()) {
        if (aConfigItens)
            *aConfigItens = controller::produtoentrega::LeConfigGravacaoItens();
        const auto config = TController_Configuracao::GetConfigEntrega();
        l.Unificada = config->SequenciaUnificada;
        l.Zerar = config->ZerarSequenciaDiaria;
        l.Taxaentrega = config->Taxaentrega;
        if (!l.Zerar)
            l.Ultima = l.Unificada ? UltimaSequenciaDiariaUnificada(Entrega.Codentrega)
                                   : UltimaSequenciaDiariaPorTipo(Entrega.Tipo, Entrega.Codentrega);
        return l;
    }
    const QByteArray codigo = QByteArray::number(Entrega.Codentrega > 0 ? Entrega.Codentrega : 0);
    const QByteArray tipo = Entrega.Tipo.toUtf8();
    const QByteArray chave = ChaveTravaSequenciaDiaria().toUtf8();
    const char* valores[] = {codigo.constData(), tipo.constData(), chave.constData()};
    // The last order of the type must come from the (tipo, codentrega) index, read backwards from the
    // type's newest row. Read from the primary key backwards with the type as a filter, it costs the whole
    // run of other orders since the type's last one (for a counter order in a delivery shop, the history),
    // and the server takes that way whenever its statistics call the type common. So the type is written
    // into the text, not bound (a plan kept for any type could not choose by it), and matched as the range
    // from itself to itself, ordered by both columns of the index: with an equality the server drops the
    // type from the order as a constant, and the primary key gives the order again. In the database's
    // collation, which is deterministic, the range holds exactly the rows the equality holds.
    const QByteArray tipoSql = zv::sql::Aspas(Entrega.Tipo, true).toUtf8();
    const QByteArray sql = QByteArrayLiteral(
        "select c.sequenciaunificada, c.zerarsequenciadiaria, c.taxaentrega,"
        " (select e.sequenciadiariabalcao from entrega e where e.codentrega <> $1::integer"
        "   order by e.codentrega desc limit 1),"
        " (select case when $2::text = 'ENTREGA' then e.sequenciadiariaentrega else e.sequenciadiariabalcao end"
        "   from entrega e where e.tipo >= ") + tipoSql + QByteArrayLiteral(" and e.tipo <= ") + tipoSql
        + QByteArrayLiteral(" and e.codentrega <> $1::integer order by e.tipo desc, e.codentrega desc limit 1), ")
        + controller::produtoentrega::ColunasConfigGravacaoItens
        + QByteArrayLiteral(
            ", exists (select 1 from pg_locks l, (select hashtextextended($3::text, 0) as k) t where l.locktype = 'advisory'"
            "   and l.pid = pg_backend_pid() and l.granted and l.objsubid = 1"
            "   and l.classid::bigint = (t.k >> 32) & 4294967295 and l.objid::bigint = t.k & 4294967295)"
            " from configuracao c")
        + controller::produtoentrega::JuncaoConfigGravacaoItens + QByteArrayLiteral(" limit 1");
    const TzvResultado r = aConexao.ExecutaParametros(sql, 3, valores, nullptr, nullptr);
    if (r.Linhas() == 0)
        throw EArgumentOutOfRangeException();
    const auto booleano = [&r](int coluna) { return !r.EhNulo(0, coluna) && r.Texto(0, coluna)[0] == 't'; };
    const auto inteiro = [&r](int coluna) { return r.EhNulo(0, coluna) ? 0 : QByteArray(r.Texto(0, coluna)).toInt(); };
    if (aConfigItens)
        *aConfigItens = controller::produtoentrega::ConfigGravacaoItensDaLinha(r, 5);
    l.Travada = booleano(9);
    l.Unificada = booleano(0);
    l.Zerar = booleano(1);
    l.Taxaentrega = r.EhNulo(0, 2) ? 0.0 : QByteArray(r.Texto(0, 2)).toDouble();
    if (!l.Zerar)
        l.Ultima = inteiro(l.Unificada ? 3 : 4);
    return l;
}

// Numbers the order under the numbering lock (held until the outermost transaction ends), reading under
// it, so another copy's number or reset committed meanwhile is seen; returns what it read. A caller that
// may have taken the lock already with its own (aTalvezTravada) gets the reading first: when the lock
// was held, it stands; else the lock is taken now and the reading done again.
TLeituraNumeracao NumeraEntrega(TzvConexao& aConexao, TEntrega& Entrega,
                                controller::produtoentrega::TConfigGravacaoItens* aConfigItens = nullptr,
                                bool aTalvezTravada = false)
{
    TLeituraNumeracao lido;
    if (aTalvezTravada && !aConexao.IsMySQL())
        lido = LeNumeracao(aConexao, Entrega, aConfigItens);
    if (!lido.Travada) {
        TravaSequenciaDiaria(aConexao);
        lido = LeNumeracao(aConexao, Entrega, aConfigItens);
    }
    const bool unificada = lido.Unificada;
    const int ultima = lido.Ultima;
    if (lido.Zerar)
        TController_Configuracao::setZerarSequenciaDiaria(false);
    const int nova = ultima + 1;
    if (unificada) {
        Entrega.Sequenciadiariaentrega = nova;
        Entrega.Sequenciadiariabalcao = nova;
    } else if (Entrega.Tipo == TipoEntrega) {
        Entrega.Sequenciadiariaentrega = nova;
    } else {
        Entrega.Sequenciadiariabalcao = nova;
    }
    return lido;
}

} // namespace

void DefinirSequenciaDiaria(TEntrega& Entrega, bool Gravar)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    TzvTransacao transacao(conexao, TzvTransacao::Participante);
    NumeraEntrega(conexao, Entrega);
    if (Gravar)
        GravarEntrega(Entrega, 0, false, true);
    transacao.Commit();
}

// ---- creation and save ----

namespace {

std::unique_ptr<TEntrega> PreencheNovaEntrega(TzvConexao& aConexao, int CodCliente, const QString& Tipo,
                                              controller::produtoentrega::TConfigGravacaoItens* aConfigItens,
                                              bool aTalvezTravada)
{
    auto entrega = std::make_unique<TEntrega>();
    const TDateTime agora = Now();
    entrega->Created_at = agora;
    entrega->Updated_at = agora;
    entrega->DataUtilizacao = DateOf(agora);
    entrega->Tipo = Tipo;
    entrega->Codcliente = CodCliente;
    const TLeituraNumeracao lido = NumeraEntrega(aConexao, *entrega, aConfigItens, aTalvezTravada);
    if (Tipo == TipoEntrega)
        entrega->Taxaentrega = lido.Taxaentrega;
    if (Tipo == TipoBalcao && entrega->Codcliente == 0)
        entrega->Codcliente = controller::cliente::GetConsumidorFinal();
    return entrega;
}

} // namespace

std::unique_ptr<TEntrega> NovaEntrega(int CodCliente, const QString& Tipo)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    TzvTransacao transacao(conexao, TzvTransacao::Participante);
    auto entrega = PreencheNovaEntrega(conexao, CodCliente, Tipo, nullptr, false);
    GetDao()->InsertOrUpdate(*entrega, 0);
    transacao.Commit();
    return entrega;
}

std::unique_ptr<TEntrega> PreparaNovaEntrega(int CodCliente, const QString& Tipo,
                                             controller::produtoentrega::TConfigGravacaoItens* ConfigItens)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    // Outside a transaction the numbering lock would end with the reading, and two copies could take
    // the same number before either stores its order.
    if (!conexao.InTransaction())
        throw Exception(QStringLiteral("A nova entrega precisa de uma transação aberta: o número diário só fica reservado até o fim dela."));
    return PreencheNovaEntrega(conexao, CodCliente, Tipo, ConfigItens, true);
}

void GravarEntrega(TEntrega& Entrega, int EmpresaId, bool Notificar, bool AtualizaImpressao)
{
    TEntrega original;
    zv::CopyObject(Entrega, original);
    try {
        TzvConexao& conexao = *zv::ConexaoObrigatoria();
        TzvTransacao transacao(conexao, TzvTransacao::Participante);
        auto dao = GetDao();
        if (Entrega.Codcliente == 0)
            Entrega.Codcliente = controller::cliente::GetConsumidorFinal();
        dao->InsertOrUpdate(Entrega, EmpresaId);

        if (AtualizaImpressao && !TDM1::BancoUnificado()) {
            if (Entrega.Fichaapp && !Entrega.IngressoApp && Entrega.Status == StatusFechada)
                controller::produtoentrega::LimpaImpressaoItens(Entrega.Codentrega);
            else if (Notificar && !Entrega.IngressoApp && Entrega.Status != StatusCancelada)
                controller::produtoentrega::LimpaImpressaoItens(Entrega.Codentrega);
        }

        if (Entrega.Status == StatusCancelada && !TDM1::BancoUnificado())
            VoltaEstoqueEntrega(Entrega.Codentrega);

        if (Notificar) {
            const int codigo = Entrega.Codentrega;
            if (Entrega.Status == StatusFechada)
                conexao.AoConfirmar([codigo] { NotificarDashboardEntrega(codigo, QStringLiteral("FINALIZACAO")); });
            else if (Entrega.Status == StatusCancelada)
                conexao.AoConfirmar([codigo] { NotificarDashboardEntrega(codigo, QStringLiteral("CANCELAMENTO")); });
        }
        transacao.Commit();
    } catch (...) {
        // the rows went back with the transaction; so does the record (a new key, the default customer)
        zv::CopyObject(original, Entrega);
        throw;
    }
}

void DefineNotificacaoDashboard(TNotificacaoDashboard aNotificacao)
{
    std::lock_guard l(GMutexNotificacao);
    GNotificacao = std::move(aNotificacao);
}

} // namespace controller::entrega
