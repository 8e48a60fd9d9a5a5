#pragma once
// The production part of the stock engine: a composite item made into a production (a producao row with
// one ingredient line per recipe line) whose ingredients leave stock (an exit), enter it (a purchase) or
// leave it while the product itself enters (a stand-alone production); and the undoing of either.
//
// Each recording and each undo is one step (uPassoEstoque.h): the row, every line and every stock change
// are kept together or not at all. Ingredients are moved in the order of their product codes, so two
// engines lock the same rows in the same order and cannot deadlock each other.
#include "stock/zvEstoque.h"

class TzvEstoqueProducao final : public izvEstoqueProducao {
public:
    int CriarProducaoEntrada(TTipoMovimentacao Tipo, TOperacaoEntrada& Operacao) override;
    int CriarProducaoSaida(TTipoMovimentacao Tipo, const TOperacaoSaida& Operacao) override;
    // Undoes an entry production: ingredients out again, then its lines and row deleted. A code whose
    // production is gone finds no lines and changes nothing.
    void VoltaProducaoEntrada(int CodProducao) override;
    // Undoes an exit production: ingredients back, status "Desfeito"; a production already undone is
    // left alone, so a repeated undo cannot give the ingredients back twice.
    void VoltaProducaoSaida(int CodProducao) override;
    bool VerificaQuantidade(int CodprodutoFinal, double Quantidade) override;
    bool PossuiReceita(int CodProdutoFinal) override;
    int CriarProducaoAvulsa(int CodprodutoFinal, double Quantidade) override;
};
