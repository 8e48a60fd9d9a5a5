#include "config/ControllerDispositivos.h"

#include "config/uControllerComum.h"

namespace controller::dispositivos {

namespace {
const QString terminalRecebimento = QStringLiteral("Terminal Recebimento");
}

std::shared_ptr<izvDAO<TDispositivos>> GetDao() { return zv::NovoDAO<TDispositivos>(); }

QString ImeiPorDispositivo(int CodDispositivos)
{
    if (CodDispositivos <= 0)
        return QString();
    auto dao = GetDao();
    dao->Campos({QStringLiteral("imei"), QStringLiteral("ativo")})
        .AddWhere(QStringLiteral("coddispositivos"), CodDispositivos, twIgual)
        .AddWhere(QStringLiteral("ativo"), true, twIgual)
        .Find(1);
    return dao->First()->Imei;
}

QString ImeiPorCaixa(int CodCaixa)
{
    int terminal = 0;
    {
        auto dao = GetDao();
        dao->Campos({QStringLiteral("coddispositivos"), QStringLiteral("coddispositivotr")})
            .AddWhere(QStringLiteral("codcaixa"), CodCaixa, twIgual)
            .AddWhere(QStringLiteral("modalidadeapp"), terminalRecebimento, twDiferente)
            .Find(1);
        terminal = dao->First()->CodDispositivoTr;
    }
    if (terminal > 0) {
        const QString imei = ImeiPorDispositivo(terminal);
        if (!imei.isEmpty())
            return imei;
    }
    auto dao = GetDao();
    dao->Campos({QStringLiteral("imei")})
        .AddWhere(QStringLiteral("codcaixa"), CodCaixa, twIgual)
        .AddWhere(QStringLiteral("modalidadeapp"), terminalRecebimento, twIgual)
        .AddWhere(QStringLiteral("ativo"), true, twIgual)
        .Find(1);
    return dao->First()->Imei;
}

} // namespace controller::dispositivos
