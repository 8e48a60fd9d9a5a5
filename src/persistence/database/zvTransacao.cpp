#include "persistence/database/zvTransacao.h"

#include "persistence/database/zvConexao.h"

namespace {
QString pontoDeSalvamento(int nivel)
{
    return QStringLiteral("zv_sp_%1").arg(nivel);
}
} // namespace

TzvTransacao::TzvTransacao(TzvConexao& conexao) : FConexao(conexao)
{
    const int nivel = FConexao.FNivel + 1;
    FConexao.Executa(nivel == 1 ? QStringLiteral("begin") : QStringLiteral("savepoint ") + pontoDeSalvamento(nivel));
    FConexao.FNivel = nivel;
    FNivel = nivel;
    FAtiva = true;
}

TzvTransacao::~TzvTransacao()
{
    if (!FAtiva)
        return;
    try {
        Encerra(false);
    } catch (...) {
        // the connection may be gone; the server drops the transaction with the session
    }
}

void TzvTransacao::Commit()
{
    Encerra(true);
}

void TzvTransacao::Rollback()
{
    Encerra(false);
}

void TzvTransacao::Encerra(bool confirma)
{
    if (!FAtiva)
        throw EzvErroBanco(QStringLiteral("A transação já foi encerrada"));
    if (FConexao.FNivel != FNivel) {
        // an inner scope is still open, or the connection was reset under us
        if (FConexao.FNivel < FNivel) {
            FAtiva = false;
            throw EzvErroBanco(QStringLiteral("A conexão foi reiniciada durante a transação"), QStringLiteral("08003"));
        }
        throw EzvErroBanco(QStringLiteral("Uma transação interna ainda está aberta"));
    }
    FAtiva = false;
    FConexao.FNivel = FNivel - 1;
    if (!FConexao.Connected()) {
        FConexao.FNivel = 0;
        FConexao.FAoConfirmar.clear();
        if (confirma)
            throw EzvErroBanco(QStringLiteral("A conexão com o banco de dados foi perdida durante a transação"),
                               QStringLiteral("08003"));
        return;
    }
    if (FNivel == 1) {
        // the server answers COMMIT of a broken transaction by rolling it back without an error
        const bool quebrada = FConexao.TransacaoAbortada();
        auto acoes = std::move(FConexao.FAoConfirmar);
        FConexao.FAoConfirmar.clear();
        FConexao.Executa(confirma && !quebrada ? QStringLiteral("commit") : QStringLiteral("rollback"));
        if (confirma && quebrada)
            throw EzvErroBanco(QStringLiteral("A transação foi desfeita: um comando dentro dela falhou"), QStringLiteral("25P02"));
        if (confirma)
            for (auto& acao : acoes) {
                try {
                    acao.second();
                } catch (...) {
                    // the changes are committed; the action reports its own failure
                }
            }
    } else if (confirma) {
        FConexao.Executa(QStringLiteral("release savepoint ") + pontoDeSalvamento(FNivel));
        for (auto& acao : FConexao.FAoConfirmar)
            if (acao.first >= FNivel)
                acao.first = FNivel - 1;
    } else {
        std::erase_if(FConexao.FAoConfirmar, [this](const auto& acao) { return acao.first >= FNivel; });
        const QString sp = pontoDeSalvamento(FNivel);
        FConexao.Executa(QStringLiteral("rollback to savepoint ") + sp + QStringLiteral("; release savepoint ") + sp);
    }
}
