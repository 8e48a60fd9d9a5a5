#pragma once
// The transaction scope of a connection. The outermost scope opens the transaction ("begin") and ends it
// ("commit", or "rollback" when anything inside failed). A scope opened inside another one nests with a
// savepoint: "savepoint" on entry, "release savepoint" on Commit(), and when it ends without Commit() - an
// exception unwinding through it, Rollback(), an early return - it rolls back exactly what it covered
// (inner scopes' failures included) and leaves the enclosing transaction usable.
//
//     TzvTransacao t(*TDM1::DM1->GetConn());
//     ... writes through data-access objects (none of them commits by itself inside the scope) ...
//     t.Commit();
//
// A savepoint costs two round trips, paid again for every row of a long import. Code whose failure always
// reaches the enclosing operation - it rethrows, and nobody above catches it and goes on inside the same
// transaction - opens its scope as a part of the enclosing one, TzvTransacao(conexao,
// TzvTransacao::Participante): it sends nothing when it opens nor when it commits and its work becomes
// part of the enclosing transaction. It cannot undo only its own part, so when it ends without Commit()
// it spoils the transaction up to the nearest savepoint scope: every enclosing Commit() then raises
// EzvErroBanco "A transação foi desfeita: um comando dentro dela falhou" (SQLSTATE 25P02), the nearest
// savepoint scope undoes it, or the outermost sends "rollback". A statement that failed inside the
// transaction spoils it the same way (the server refuses everything after it). Nothing partial is ever
// committed. As the outermost scope, either kind opens and ends the transaction itself.
//
// Actions queued with TzvConexao::AoConfirmar run only after the outermost scope commits; those queued
// inside a scope that ends without Commit() are dropped.
//
// Scopes of one connection nest strictly (last opened, first closed).
class TzvConexao;

class TzvTransacao {
public:
    enum TModo {
        PontoDeSalvamento,   // nested: a savepoint that can undo only its own part
        Participante,        // nested: no statement of its own; failing spoils the enclosing transaction
    };
    explicit TzvTransacao(TzvConexao& conexao, TModo modo = PontoDeSalvamento);
    ~TzvTransacao();
    TzvTransacao(const TzvTransacao&) = delete;
    TzvTransacao& operator=(const TzvTransacao&) = delete;

    void Commit();
    void Rollback();
    bool Ativa() const noexcept { return FAtiva; }
    int Nivel() const noexcept { return FNivel; }   // 1 for the outermost scope

private:
    void Encerra(bool confirma);
    TzvConexao& FConexao;
    int FNivel = 0;
    bool FAtiva = false;
    bool FPontoDeSalvamento = false;   // a nested scope that sent "savepoint"
};
