#include "stock/uPassoEstoque.h"

#include "config/uControllerComum.h"
#include "persistence/database/zvTransacao.h"

namespace zv::estoque {

namespace {
thread_local int tProfundidade = 0;

struct Profundidade {
    Profundidade() { ++tProfundidade; }
    ~Profundidade() { --tProfundidade; }
};
} // namespace

void ExecutaPasso(const std::function<void()>& aPasso)
{
    if (tProfundidade > 0) {
        aPasso();
        return;
    }
    Profundidade dentro;
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    const bool propria = !conexao.InTransaction();
    for (int tentativa = 1;; ++tentativa) {
        try {
            TzvTransacao transacao(conexao, TzvTransacao::Participante);
            aPasso();
            transacao.Commit();
            return;
        } catch (const EzvErroBanco& e) {
            const bool repete = e.SqlState() == QLatin1String("40P01") || e.SqlState() == QLatin1String("40001");
            if (!propria || !repete || tentativa >= TentativasPasso)
                throw;
        }
    }
}

void BloqueiaItem(const QString& aTabela, const QString& aColuna, int aChave)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    if (conexao.IsMySQL())
        return;
    const QByteArray chave = QByteArray::number(aChave);
    const char* valores[] = {chave.constData()};
    conexao.ExecutaParametros("select 1 from " + aTabela.toUtf8() + " where " + aColuna.toUtf8() + " = $1 for update", 1, valores,
                              nullptr, nullptr);
}

} // namespace zv::estoque
