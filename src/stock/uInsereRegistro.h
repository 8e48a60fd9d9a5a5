#pragma once
// A new row of a record class whose PostgreSQL key is a serial column, in one statement: every insert
// column of the mapping but the key, FKPg zeros as NULL, and the key the sequence gave read back into the
// record. The stock engine writes a production and its lines on the hot path of every composite item;
// the generic insert-or-update costs a key look-up, a sequence call, the insert and a read-back each.
// Serves the plain column kinds of those records (integer, floating, Boolean, text, date).
class TzvEntidade;

namespace zv::estoque {

void InsereComChaveSerial(TzvEntidade& aRegistro);

} // namespace zv::estoque
