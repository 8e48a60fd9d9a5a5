#include "persistence/database/zvTransacao.h"

#include "persistence/database/zvConexao.h"

#include <algorithm>

namespace {
QString pontoDeSalvamento(int nivel)
{
    return QStringLiteral("zv_sp_%1").arg(nivel);
}

[[noreturn]] void desfeita()
{
    throw EzvErroBanco(QStringLiteral("A transação foi desfeita: um comando dentro dela falhou"), QStringLiteral("25P02"));
}
} // namespace

TzvTransacao::TzvTransacao(TzvConexao& conexao, TModo modo) : FConexao(conexao)
{
    const int nivel = FConexao.FNivel + 1;
    if (nivel == 1)
        FConexao.Executa(QStringLiteral("begin"));
    else if (modo == PontoDeSalvamento)
        FConexao.Executa(QStringLiteral("savepoint ") + pontoDeSalvamento(nivel));
    FPontoDeSalvamento = nivel > 1 && modo == PontoDeSalvamento;
    if (FPontoDeSalvamento)
        FConexao.FPontos.push_back(nivel);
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
    if (FPontoDeSalvamento && !FConexao.FPontos.empty() && FConexao.FPontos.back() == FNivel)
        FConexao.FPontos.pop_back();
    if (!FConexao.Connected()) {
        FConexao.FNivel = 0;
        FConexao.FAoConfirmar.clear();
        FConexao.FPontos.clear();
        FConexao.FDesfeitaAte = 0;
        if (confirma)
            throw EzvErroBanco(QStringLiteral("A conexão com o banco de dados foi perdida durante a transação"),
                               QStringLiteral("08003"));
        return;
    }
    auto largaAcoes = [this] {
        std::erase_if(FConexao.FAoConfirmar, [this](const auto& acao) { return acao.first >= FNivel; });
    };
    // the server answers COMMIT of a broken transaction by rolling it back without an error
    const bool quebrada = FConexao.TransacaoAbortada() || FConexao.FDesfeitaAte > 0;

    if (FNivel == 1) {
        auto acoes = std::move(FConexao.FAoConfirmar);
        FConexao.FAoConfirmar.clear();
        FConexao.FPontos.clear();
        FConexao.FDesfeitaAte = 0;
        FConexao.Executa(confirma && !quebrada ? QStringLiteral("commit") : QStringLiteral("rollback"));
        if (confirma && quebrada)
            desfeita();
        if (confirma)
            for (auto& acao : acoes) {
                try {
                    acao.second();
                } catch (...) {
                    // the changes are committed; the action reports its own failure
                }
            }
        return;
    }

    if (FPontoDeSalvamento) {
        if (confirma && !quebrada) {
            FConexao.Executa(QStringLiteral("release savepoint ") + pontoDeSalvamento(FNivel));
            for (auto& acao : FConexao.FAoConfirmar)
                if (acao.first >= FNivel)
                    acao.first = FNivel - 1;
            return;
        }
        // undo exactly this part: a failure inside it is gone with it and the transaction goes on
        largaAcoes();
        if (FConexao.FDesfeitaAte >= FNivel)
            FConexao.FDesfeitaAte = 0;
        const QString sp = pontoDeSalvamento(FNivel);
        FConexao.Executa(QStringLiteral("rollback to savepoint ") + sp + QStringLiteral("; release savepoint ") + sp);
        if (confirma)
            desfeita();
        return;
    }

    // A nested scope without a savepoint: nothing to send. Ending it without Commit(), or committing
    // what already failed, spoils everything up to the nearest scope that can undo it.
    if (confirma && !quebrada) {
        for (auto& acao : FConexao.FAoConfirmar)
            if (acao.first >= FNivel)
                acao.first = FNivel - 1;
        return;
    }
    largaAcoes();
    const int desfaz = FConexao.FPontos.empty() ? 1 : FConexao.FPontos.back();
    FConexao.FDesfeitaAte = FConexao.FDesfeitaAte > 0 ? std::min(FConexao.FDesfeitaAte, desfaz) : desfaz;
    if (confirma)
        desfeita();
}
