#pragma once
// The iFood client: activation by device code and the tokens that follow (kept in the integration row,
// never in memory), the stores the token can see and the ones this installation reads, the store status,
// the event polling with its acknowledgement, and the order actions. One instance serves the whole run
// (ClienteIfood); everything runs on the main thread.
//
// Events come at least once, possibly repeated and out of order. Each one is handled on its own: what it
// brought is committed before it is acknowledged, an order that could not be fetched is left for the next
// cycle, an event that can never be stored (malformed, over-long) is logged and acknowledged so it does not
// come back for ever, and a late event never moves an order back to an earlier state.
#include "integrations/ifood/uDMIfood.h"
#include "integrations/ifood/uServicosIfood.h"
#include "persistence/values/zvTipos.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

class TCIfood : public IServicosIfood {
public:
    // The most store ids one events request may name.
    static constexpr int MaximoLojasPorRequisicao = 100;
    // A token is renewed when it expires within this many seconds.
    static constexpr int AntecedenciaRenovacao = 600;

    TCIfood();
    ~TCIfood() override;

    static TDateTime FormataData(const QString& aDate);

    QString ProblemaConfiguracao() override;
    void CriaDM() override;
    bool GetToken() override;
    bool GetUserCode() override;
    bool VerificaAtivo() override;
    void GetMerchantId();
    bool PollingAtivo() const;
    void AtivaPolling() override;
    void DesativaPolling();
    bool GetStatusLoja() override;
    void AtualizaLojas() override;
    void CarregaLojasSelecionadas() override;
    // The selected store ids joined by "," (at most MaximoLojasPorRequisicao, from the lote-th group of
    // that size); empty when none is selected.
    QString MerchantsHeader(int lote = 0) const;
    bool LojaSelecionada(const QString& MerchantId) const;
    int TotalLojasSelecionadas() override;
    int TotalLojasDisponiveis() override;
    void SelecionarLojas() override;
    void AtualizaToken() override;
    void ExecutaPolling();
    QString GetDetalhesdoPedido(const QString& OrderId);
    void EnviarAK(const QString& aValue);
    bool ConfirmarPedido(const QString& OrderId);
    bool Despachar(const QString& OrderId);
    bool Pronto(const QString& OrderId);
    bool Cancelar(const QString& OrderId, int CodCancelamenteo, const QString& Motivo);

    static bool StatusValido(const QString& fullCode);
    // The acknowledgement body of the given event ids: [{"id": "a1"},{"id": "b2"}].
    static QString CorpoAK(const QStringList& ids);
    QString UrlStatusLoja() const;
    static QString UrlConfirmarPedido(const QString& OrderId);
    static QString UrlDespacharPedido(const QString& OrderId);
    static QString UrlPedidoPronto(const QString& OrderId);
    static QString UrlCancelarPedido(const QString& OrderId);

    // The data module (nullptr before CriaDM).
    TDMIfood* DM() const { return FDM.data(); }
    const QStringList& LojasSelecionadas() const { return FLojasSelecionadas; }

private:
    enum class TDesfecho { Reconhecer, Aguardar, PararCiclo };
    TDMIfood& GaranteDM();
    bool Polling(const QString& header);   // false: the cycle stops (the database is gone)
    TDesfecho TrataEvento(const nlohmann::ordered_json& evento, const QString& merchantId);
    void GravaLoja(const QString& MerchantId, const QString& Nome, const QString& RazaoSocial);
    void DefineLojaPrincipal();
    bool Acao(const QString& funcao, const QString& OrderId, const QString& url, const QByteArray& corpo);

    QStringList FLojasSelecionadas;
    QPointer<TDMIfood> FDM;
    bool FObtendoToken = false;
};

// The program's one client, and its installation as the main window's iFood services.
std::shared_ptr<TCIfood> ClienteIfood();
void InstalaClienteIfood();

// The store-selection window as the client shows it (modal; it saves the ticks itself). Installed by the
// window layer; without one, SelecionarLojas refreshes the stores and reloads the selection only.
void DefineJanelaLojasIfood(std::function<void(TDMIfood&)> janela);

// Opens an address in the user's browser; only https addresses are opened. Tests install a recorder.
bool AbreNavegador(const QString& endereco);
void DefineAbridorEndereco(std::function<bool(const QString&)> abridor);   // empty: the system's
