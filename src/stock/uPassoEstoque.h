#pragma once
// One step of the stock engine as one transaction of the main connection.
#include <QString>

#include <functional>

namespace zv::estoque {

// How many times a step that opened the transaction itself runs again after a deadlock or a
// serialisation failure before the error reaches the caller.
inline constexpr int TentativasPasso = 3;

// Runs aPasso inside a transaction scope: its own transaction when none is open, else part of the
// caller's (no savepoint: a step costs no statement of its own). Everything aPasso writes is kept when it
// returns; when it raises, its own transaction is undone, and a caller's transaction can no longer
// commit (its commit raises and nothing of it stays), so no half of a step is ever kept. A step that
// opened the transaction itself runs again after a deadlock (40P01) or a serialisation failure (40001);
// inside a caller's transaction the error goes up, since the locks in the cycle belong to the caller's
// transaction and only its end frees them. aPasso must start from what it reads itself, so running it
// again is the same as running it once. A step run inside another step of the engine (a production made
// by an exit) is simply part of it: the outer step keeps or undoes both.
void ExecutaPasso(const std::function<void()>& aPasso);

// Locks the item row of aTabela whose integer key column aColuna holds aChave (FOR UPDATE) until the
// enclosing transaction ends. An item's stock marks decide whether stock moves, so every item source
// reads them after this, inside the step: another program moving the same item is waited for and its
// marks are seen, instead of both moving the stock. A key without row locks nothing; nothing on MySQL.
void BloqueiaItem(const QString& aTabela, const QString& aColuna, int aChave);

} // namespace zv::estoque
