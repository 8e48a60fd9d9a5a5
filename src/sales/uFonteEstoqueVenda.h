#pragma once
// Plugs the sale items (tmVenda) into the stock engine as its item source, with the batches each item
// consumed, which the engine cancels when it returns the item. The program calls it once at start-up,
// with the other item sources; tests that move sale items call it too.
namespace zv::sales {

void RegistraFonteEstoqueVenda();

} // namespace zv::sales
