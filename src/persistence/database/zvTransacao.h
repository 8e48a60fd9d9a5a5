#pragma once
// The transaction scope of a connection. The outermost scope opens the transaction ("begin") and ends it
// ("commit", or "rollback" when anything inside failed). A scope opened inside another one costs no round
// trip: it sends nothing when it opens nor when it commits, and its work becomes part of the enclosing
// one. It cannot undo only its own part, so a nested scope that ends without Commit() - an exception
// unwinding through it, Rollback(), an early return - spoils the whole transaction: every enclosing
// scope's Commit() then raises EzvErroBanco "A transação foi desfeita: um comando dentro dela falhou"
// (SQLSTATE 25P02) and the outermost sends "rollback". A statement that failed inside the transaction
// spoils it the same way (the server refuses everything after it). Nothing partial is ever committed.
//
//     TzvTransacao t(*TDM1::DM1->GetConn());
//     ... writes through data-access objects (none of them commits by itself inside the scope) ...
//     t.Commit();
//
// Code that catches a failure inside an enclosing transaction and goes on with it must open its scope
// as a savepoint, TzvTransacao(conexao, TzvTransacao::PontoDeSalvamento): "savepoint" on entry,
// "release savepoint" on Commit(), and when it ends without Commit() it rolls back exactly what it
// covered (inner scopes' failures included) and leaves the enclosing transaction usable.
//
// Actions queued with TzvConexao::AoConfirmar run only after the outermost scope commits; those queued
// inside a scope that ends without Commit() are dropped.
//
// Scopes of one connection nest strictly (last opened, first closed).
class TzvConexao;

class TzvTransacao {
public:
    enum TModo {
        Aninhada,            // nested: no statement of its own; failing spoils the enclosing transaction
        PontoDeSalvamento,   // nested: a savepoint that can undo only its own part
    };
    explicit TzvTransacao(TzvConexao& conexao, TModo modo = Aninhada);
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
