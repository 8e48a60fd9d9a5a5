#pragma once
// The outbox store: one dashboard payload becomes one row of dashboard_movimento with its item and
// payment lines, in one transaction. One row per movement: a payload for a stored movement (found by its
// key, else by its origin) rewrites that row, keeps its id, key and creation time, replaces its lines
// and puts it back in the queue as "PENDENTE", unless the stored picture is newer than the incoming one.
//
// Stores of one movement from several connections at once are serialised on the movement's key, so the
// newer picture wins whichever commits first. Every failure raises EDashboardGravacao, which tells the
// caller whether trying again later can succeed.
#include "dashboard/DTODashboardMovimento.h"
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDAO.h"

#include <QString>

#include <memory>

// A payload that was not stored. Definitiva: it can never be stored as it is (no header, no key, a
// value the table refuses); otherwise the failure is passing (the database unreachable or restarting,
// a conflict with a concurrent writer) and the same payload may be stored later.
class EDashboardGravacao : public Exception {
public:
    EDashboardGravacao(const QString& mensagem, bool definitiva) : Exception(mensagem), FDefinitiva(definitiva) {}
    bool Definitiva() const noexcept { return FDefinitiva; }

private:
    bool FDefinitiva;
};

namespace controller::dashboardmovimento {

// Stores the payload on a private copy of the main connection (TDM1). The payload's objects are changed
// in place (ids, company, key, device identifiers, dates, queue columns); the caller keeps them.
void SalvarPayload(TDashboardMovimentoPayload* Payload, int EmpresaId);
// The same on a connection the caller owns (a worker's own connection). Inside an open transaction of
// that connection the store is a savepoint of it.
void SalvarPayload(TDashboardMovimentoPayload* Payload, int EmpresaId, TzvConexao& aConexao);

// Whether an error of a store is for good (see EDashboardGravacao).
bool ErroDefinitivo(const std::exception& e);

std::unique_ptr<TzvConexao> ClonarConexao(const TzvConexao& aConexao);
std::shared_ptr<izvDAO<TDashboardMovimento>> NovoDAOMovimento(TzvConexao* aConexao);
std::shared_ptr<izvDAO<TDashboardMovimentoItem>> NovoDAOMovimentoItem(TzvConexao* aConexao);
std::shared_ptr<izvDAO<TDashboardMovimentoPgto>> NovoDAOMovimentoPgto(TzvConexao* aConexao);
bool IsPostgres(const TzvConexao& aConexao);
bool FiltraEmpresa(const TzvConexao& aConexao, int EmpresaId);

// Stored-row summaries (Id, Created_at, Updated_at, Data_snapshot, Chave_integracao, Imei), or nullptr.
// On PostgreSQL the row found is locked until the end of the caller's transaction.
std::unique_ptr<TDashboardMovimento> LocalizarPorChave(TzvConexao& aConexao, int EmpresaId, const QString& aChave);
std::unique_ptr<TDashboardMovimento> LocalizarPorOrigem(TzvConexao& aConexao, int EmpresaId, const TDashboardMovimento& aMovimento);
std::unique_ptr<TDashboardMovimento> LocalizarMovimentoExistente(TzvConexao& aConexao, int EmpresaId, const TDashboardMovimento& aMovimento);

// The picture's date: snapshot, else cancellation, completion, opening, else the row times; 0 for none.
TDateTime DataReferencia(const TDashboardMovimento* aMovimento);
// The keep-newer rule: true when the incoming picture is not older than the stored one.
bool DeveGravar(const TDashboardMovimento* aArmazenado, const TDashboardMovimento& aEntrada);
void NormalizarSnapshot(TDashboardMovimento& aMovimento);
void PreservarIdentidade(TDashboardMovimentoPayload& aPayload, const TDashboardMovimento* aArmazenado);
void PrepararCabecalho(TDashboardMovimento* aMovimento, const TDashboardMovimento* aArmazenado, int EmpresaId,
                       const QString& aJson);
void PrepararItens(TObjectList<TDashboardMovimentoItem>* aLista, int aMovimentoId, int EmpresaId);
void PrepararPagamentos(TObjectList<TDashboardMovimentoPgto>* aLista, int aMovimentoId, int EmpresaId);
void ExcluirFilhos(TzvConexao& aConexao, int aMovimentoId, int EmpresaId);

} // namespace controller::dashboardmovimento
