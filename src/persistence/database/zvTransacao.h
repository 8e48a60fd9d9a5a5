#pragma once
// The transaction scope of a connection. The outermost scope opens a transaction; a scope opened inside
// another one opens a savepoint. Commit() makes the scope's work part of the enclosing one (or commits it
// at the outermost level); a scope that ends without Commit() - an exception unwinding through it, or an
// early return - rolls back exactly what it covered and nothing more.
//
//     TzvTransacao t(*TDM1::DM1->GetConn());
//     ... writes through data-access objects (none of them commits by itself inside the scope) ...
//     t.Commit();
//
// Scopes of one connection nest strictly (last opened, first closed). A failed statement inside a scope
// spoils the whole transaction on the server until the scope that covers it rolls back.
class TzvConexao;

class TzvTransacao {
public:
    explicit TzvTransacao(TzvConexao& conexao);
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
};
