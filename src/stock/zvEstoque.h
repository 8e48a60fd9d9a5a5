#pragma once
// The stock engine: one object with four parts, each used through an interface of its own, all held by
// std::shared_ptr. NovoEstoque makes a complete engine; its parts share one production part.
//
// Each movement step of the engine (one item taken out or back, one production made or undone, one
// production-order item, one purchase item) is one transaction on the main connection: inside a
// caller's transaction scope (an order import) it becomes part of it, and a failed step keeps that
// transaction from committing. A step either moves the stock and writes the item's marks, or nothing
// of it is kept.
#include "platform/uTipos.h"
#include "stock/DTOOperacaoEntrada.h"
#include "stock/DTOOperacaoSaida.h"

#include <functional>
#include <memory>
#include <optional>

using zv::TTipoMovimentacao;

// Stores the row of a new exit item from it (the stock marks included) and returns the row's key.
using TGravaItemNovo = std::function<int(const TOperacaoSaida&)>;

class izvEstoqueSaida {
public:
    virtual ~izvEstoqueSaida() = default;
    // Whether Quantidade of the product may leave stock (writes nothing).
    virtual bool VerificarQuantidade(TTipoMovimentacao Tipo, int CodProduto, double Quantidade) = 0;
    // Takes one item out of stock.
    virtual void BaixaItem(TTipoMovimentacao Tipo, int Sequencia) = 0;
    // Takes a new item out of stock as its row is first written, in one step: the stock moves first and
    // aGrava stores the row once, with the marks of what moved. Nobody else can see a row the caller's
    // transaction has not committed, so no lock or re-read of it is needed; the item's marks are the ones
    // handed in. A composite that leaves through its recipe needs the row's key for its production, so
    // that row is stored first and its marks written after. Movimenta is the configuration's switch for
    // table orders and deliveries when the caller has read it for the whole operation (empty: read here).
    // Item comes back with the key and the marks; unchanged when the step fails.
    virtual void BaixaItemNovo(TTipoMovimentacao Tipo, TOperacaoSaida& Item, const TGravaItemNovo& aGrava,
                               std::optional<bool> Movimenta) = 0;
    // Gives one item back; LimpaDadosEstoque then clears its marks so it reads as never moved.
    virtual void VoltaItem(TTipoMovimentacao Tipo, int Sequencia, bool LimpaDadosEstoque) = 0;
    // Gives every item of an operation back (an item per step).
    virtual void VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao, bool LimpaDadosEstoque) = 0;
    // Takes the returned items of an operation out again.
    virtual void BaixaOperacaoQueJaVoltouEstoque(TTipoMovimentacao Tipo, int CodOperacao, bool LimpaDadosEstoque) = 0;
};

class izvEstoqueEntrada {
public:
    virtual ~izvEstoqueEntrada() = default;
    virtual void SobeItem(TTipoMovimentacao Tipo, int Sequencia) = 0;
    virtual void VoltaItem(TTipoMovimentacao Tipo, int Sequencia) = 0;
    virtual void SobeOperacao(TTipoMovimentacao Tipo, int CodOperacao) = 0;
    virtual void VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao) = 0;
};

class izvEstoqueProducao {
public:
    virtual ~izvEstoqueProducao() = default;
    // Records the production of a purchased composite item and adds its ingredients; the new code goes
    // into Operacao.CodProducao too.
    virtual int CriarProducaoEntrada(TTipoMovimentacao Tipo, TOperacaoEntrada& Operacao) = 0;
    // Records the production of a composite item that leaves stock and takes its ingredients out; the
    // caller keeps the code.
    virtual int CriarProducaoSaida(TTipoMovimentacao Tipo, const TOperacaoSaida& Operacao) = 0;
    virtual void VoltaProducaoEntrada(int CodProducao) = 0;
    virtual void VoltaProducaoSaida(int CodProducao) = 0;
    virtual bool VerificaQuantidade(int CodprodutoFinal, double Quantidade) = 0;
    virtual bool PossuiReceita(int CodProdutoFinal) = 0;
    virtual int CriarProducaoAvulsa(int CodprodutoFinal, double Quantidade) = 0;
};

class izvEstoqueOrdemProducao {
public:
    virtual ~izvEstoqueOrdemProducao() = default;
    virtual void ProduzirItem(int Sequencia) = 0;
    virtual void VoltaItem(int Sequencia) = 0;
    virtual void VoltaOperacao(int CodOperacao) = 0;
    virtual void ProduzirOperacao(int CodOperacao) = 0;
};

class izvEstoque {
public:
    virtual ~izvEstoque() = default;
    // The engine's parts: the same object on every call.
    virtual std::shared_ptr<izvEstoqueEntrada> Entrada() = 0;
    virtual std::shared_ptr<izvEstoqueSaida> Saida() = 0;
    virtual std::shared_ptr<izvEstoqueOrdemProducao> OrdemProducao() = 0;
    virtual std::shared_ptr<izvEstoqueProducao> Producao() = 0;
};

// A new engine; the caller's reference is its only one.
std::shared_ptr<izvEstoque> NovoEstoque();
