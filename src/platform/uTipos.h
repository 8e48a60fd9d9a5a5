#pragma once
// Enumerations shared by every layer: stock movement, product kinds, message windows and value prompts.
// Members keep their declaration order: the ordinal values (from 0) are stored and compared elsewhere.

namespace zv {

// The kind of document that moves stock.
enum TTipoMovimentacao : int { tmVenda, tmPedido, tmEntrega, tmPedidoVenda, tmCompra, tmOrdemProducao };

// The product kinds that the stock movement rules tell apart.
enum TTipoProduto : int { pNormal, pGrade, pBaixar, pComposto, pAcrescimo };

// The kind of message window: which buttons it has and which one holds the focus.
enum TTipoAlerta : int { TAConfirmaCancela, TASimNao, TAPressioneESC, TANaoSim, TAPersonalizado };

// The kind of value that the value prompt accepts.
enum TCOperacaoCampo : int { tcString, tcDouble, tcInteger, tcSenha };

// Argument of Carregando: show or close the loading window.
enum TAcaoCarregando : int { TCInicio = 0, TCFim = 1 };

} // namespace zv
